#include "link/frame_assembly.h"

namespace vek {
namespace {

// The data byte, counted from 1, that a data phase waits for.
int dataIndexOf(ReceivePhase phase) {
    return static_cast<int>(phase) - static_cast<int>(ReceivePhase::FirstData) + 1;
}

// The controller sends the first two data bytes of two answers with all eight bits.
bool allowsEightBits(const ProgramState& state) {
    const auto command = static_cast<Command>(state.inCommando);
    const int index = dataIndexOf(state.inFase);
    return (command == Command::TeachMode || command == Command::JogRange) && (index == 1 || index == 2);
}

// Stores a command, count or data byte, and returns what to wait for next.
ReceivePhase storeByte(ProgramState& state) {
    if (state.inFase == ReceivePhase::Command) {
        state.inCommando = static_cast<std::int8_t>(state.inByte);
        return ReceivePhase::Count;
    }
    if (state.inFase == ReceivePhase::Count) {
        state.inAantalBytes = static_cast<std::int8_t>(state.inByte);
        return state.inByte == 0 ? ReceivePhase::Checksum : ReceivePhase::FirstData;
    }
    const int index = dataIndexOf(state.inFase);
    state.inData.at(index) = state.inByte;
    if (index == state.inAantalBytes) {
        return ReceivePhase::Checksum;
    }
    return index == maxDataBytes ? ReceivePhase::Start
                                 : static_cast<ReceivePhase>(static_cast<int>(state.inFase) + 1);
}

} // namespace

bool assembleFrame(ProgramState& state) {
    if (state.inFase == ReceivePhase::Start) {
        if (state.inByte == startByte) {
            state.inChecksum = startByte;
            state.inFase = ReceivePhase::Command;
        }
    } else if (state.inFase == ReceivePhase::Checksum) {
        state.inFase = ReceivePhase::Start;
        if (state.inChecksum % byteLimit == state.inByte) {
            state.inChecksum = state.inByte;
            return true;
        }
    } else if (state.inByte < byteLimit || allowsEightBits(state)) {
        state.inChecksum ^= state.inByte;
        state.inFase = storeByte(state);
    } else {
        state.inFase = ReceivePhase::Start;
    }
    return false;
}

Datagram receivedDatagram(const ProgramState& state) {
    Datagram datagram{static_cast<Command>(state.inCommando)};
    for (int index = 1; index <= state.inAantalBytes; ++index) {
        datagram.data.append(state.inData.at(index));
    }
    return datagram;
}

} // namespace vek
