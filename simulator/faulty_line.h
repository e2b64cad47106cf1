#pragma once

#include "protocol/datagram.h"

#include <deque>
#include <map>

namespace vek::sim {

enum class Fault {
    Lose,
    Repeat,
    Shorten,    // a good frame without the last data byte
    Corrupt,    // a wrong checksum
    FallSilent, // from here on, until recover
    HangUp,     // the device is gone, until recover
};

// The controller's end of the line, which can be made to misbehave.
class FaultyLine {
public:
    // Strikes the next answers with this command, one each time.
    void inject(Fault fault, Command command, int times = 1);

    void fallSilent() { silent_ = true; }
    void hangUp();
    void recover() { silent_ = hungUp_ = false; }
    bool hungUp() const { return hungUp_; }

    void send(const Datagram& answer);
    Bytes takeOutput();

private:
    void strike(Fault fault, const Datagram& answer);
    void put(const Bytes& bytes);

    std::map<Command, std::deque<Fault>> faults_;
    bool silent_ = false;
    bool hungUp_ = false;
    Bytes output_;
};

} // namespace vek::sim
