#pragma once

#include "protocol/datagram.h"

#include <string>

// Frames in plain numbers. None of this uses the program's own framing, which it is here to check.
namespace vek::test {

Bytes frameOf(int command, const std::vector<int>& data = {});

// One text a frame, such as "5[1,29]". Whatever is no well-formed frame fails the test.
std::vector<std::string> readFrames(const Bytes& bytes);

// The same, joined with blanks.
std::string describeFrames(const Bytes& bytes);

} // namespace vek::test
