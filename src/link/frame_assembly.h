#pragma once

#include "mainwindow/program_state.h"

namespace vek {

// Takes inByte into the frame under way. True when it completes one with a good checksum.
// A byte that doesn't belong drops the frame and is not looked at again, even if it is a start byte.
bool assembleFrame(ProgramState& state);

// The frame just completed, with its own data bytes only.
Datagram receivedDatagram(const ProgramState& state);

} // namespace vek
