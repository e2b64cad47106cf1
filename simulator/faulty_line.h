#pragma once

#include "protocol/datagram.h"

#include <chrono>
#include <deque>
#include <map>
#include <vector>

namespace vek::sim {

enum class Fault {
    Lose,
    Repeat,
    Shorten,    // a good frame without the last data byte
    Corrupt,    // a wrong checksum
    Delay,      // held back for `delay`, so that what is sent meanwhile overtakes it
    FallSilent, // from here on, until recover
    HangUp,     // the device is gone, until recover
};

// The controller's end of the line, which can be made to misbehave.
class FaultyLine {
public:
    std::chrono::milliseconds delay{500}; // how long Fault::Delay holds an answer back

    // Strikes the next answers with this command, one each time.
    void inject(Fault fault, Command command, int times = 1);
    // The same for the next answers that are this one only, such as the answer to a stop.
    void inject(Fault fault, const Datagram& answer, int times = 1);

    // The program's own frames can be lost too: the next requests that are this one never arrive.
    void loseRequest(const Datagram& request, int times = 1);
    // The same for the next request with this command, whatever its data.
    void loseRequest(Command command, int times = 1);
    bool losesRequests() const { return !requestsLost_.empty() || !commandsLost_.empty(); }
    // Whether this request reaches the controller; one that is lost counts as struck.
    bool arrives(const Datagram& request);

    void fallSilent() { silent_ = true; }
    void hangUp();
    void recover() { silent_ = hungUp_ = false; }
    bool hungUp() const { return hungUp_; }
    bool silent() const { return silent_; }
    // Every answer goes out as sent, now and later: nothing is struck, held back or kept silent.
    bool clean() const;
    // How many answers a fault has struck so far, and whether one of them is still held back.
    int struck() const { return struck_; }
    bool holdsBack() const { return !held_.empty(); }

    void send(const Datagram& answer);
    // Lets the answers that have been held back long enough go.
    void advance(std::chrono::milliseconds time);
    Bytes takeOutput();

private:
    struct Strike {
        Fault fault;
        std::optional<Payload> only; // the data of the answers that it strikes, or any
    };
    struct Held {
        Bytes frame;
        std::chrono::milliseconds left;
    };

    void strike(Fault fault, const Datagram& answer);
    void put(const Bytes& bytes);

    std::map<Command, std::deque<Strike>> faults_;
    std::vector<Datagram> requestsLost_; // once for each time that it is lost
    std::vector<Command> commandsLost_;
    std::deque<Held> held_;
    bool silent_ = false;
    bool hungUp_ = false;
    int struck_ = 0;
    Bytes output_;
};

} // namespace vek::sim
