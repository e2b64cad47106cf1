#pragma once

#include <cstdint>

namespace vek {

// A 16-bit value as three 7-bit data bytes: the top bit of the low byte travels as a flag.
struct ValueTriple {
    static constexpr int flagWeight = 128;
    static constexpr int highWeight = 256;

    int high;
    int flag;
    int low;

    static constexpr ValueTriple of(std::uint16_t value) {
        const int lowByte = value % highWeight;
        return {value / highWeight, lowByte / flagWeight, lowByte % flagWeight};
    }

    constexpr int lowByte() const { return low + (flag != 0 ? flagWeight : 0); }
    constexpr std::uint16_t value() const {
        return static_cast<std::uint16_t>(high * highWeight + lowByte());
    }
};

} // namespace vek
