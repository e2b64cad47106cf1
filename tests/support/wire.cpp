/*
 * Builds frames from plain numbers and turns written bytes back into text, so that tests can state
 * traffic in a readable form. Reading rebuilds each frame with frameOf() and compares, so both
 * directions share one definition of the format.
 */
#include "tests/support/wire.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vek::test {

// The checksum is the exclusive or of all bytes before it, cut to seven bits: 5[1,29] is 193, 5,
// 2, 1, 29 and then 218 & 127 = 90.
Bytes frameOf(int command, const std::vector<int>& data) {
    Bytes bytes{193, static_cast<Byte>(command), static_cast<Byte>(data.size())};
    for (const int value : data) {
        bytes.push_back(static_cast<Byte>(value));
    }
    int sum = 0;
    for (const Byte byte : bytes) {
        sum ^= byte;
    }
    bytes.push_back(sum & 127);
    return bytes;
}

std::vector<std::string> readFrames(const Bytes& bytes) {
    std::vector<std::string> frames;
    for (auto start = bytes.begin(); start != bytes.end();) {
        const auto left = bytes.end() - start;
        const int count = left >= 4 ? start[2] : 0;
        // Held to the bytes that are left, so that a truncated frame can be printed without
        // reading past them.
        const auto end = start + std::min<long>(left, 4 + count);
        const bool whole = count <= 8 && left >= 4 + count;
        const std::vector<int> data = whole ? std::vector<int>(start + 3, end - 1) : std::vector<int>();
        // `whole` is tested first, since start[1] may not exist otherwise. The comparison covers
        // the leading 193 and the checksum at once; only that first byte may exceed 127.
        if (!whole || Bytes(start, end) != frameOf(start[1], data) ||
            std::any_of(start + 1, end, [](Byte byte) { return byte > 127; })) {
            ADD_FAILURE() << "malformed frame " << testing::PrintToString(std::vector<int>(start, end));
            // After a malformed frame it is unknown where the next one starts. Those read before
            // it are still returned.
            break;
        }
        std::string text = std::to_string(start[1]) + '[';
        for (const int value : data) {
            text += text.ends_with('[') ? "" : ",";
            text += std::to_string(value);
        }
        frames.push_back(text + ']');
        start = end;
    }
    return frames;
}

std::string describeFrames(const Bytes& bytes) {
    std::string joined;
    for (const std::string& text : readFrames(bytes)) {
        joined += joined.empty() ? "" : " ";
        joined += text;
    }
    return joined;
}

} // namespace vek::test
