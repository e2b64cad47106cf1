/*
 * Passes framed answers to an output buffer, unless a queued fault strikes them on the way.
 * Injected faults wait in a queue per command until send spends the first that fits; requests to
 * be lost wait in two lists that arrives spends from. Both add to one count of strikes. Bytes
 * reach the buffer through put, which drops them while the line is silent.
 */
#include "simulator/faulty_line.h"

#include <algorithm>
#include <utility>

namespace vek::sim {
namespace {

// The shorter data is framed anew: three data bytes become two. An answer without data goes out
// unchanged.
Bytes shortened(const Datagram& answer) {
    Datagram shorter{answer.command};
    for (int index = 0; index + 1 < answer.data.count(); ++index) {
        shorter.data.append(answer.data.bytes()[index]);
    }
    return frame(shorter);
}

Bytes corrupted(const Datagram& answer) {
    Bytes bytes = frame(answer);
    bytes.back() ^= 1;
    return bytes;
}

} // namespace

void FaultyLine::inject(Fault fault, Command command, int times) {
    faults_[command].insert(faults_[command].end(), times, {fault, std::nullopt});
}

void FaultyLine::inject(Fault fault, const Datagram& answer, int times) {
    faults_[answer.command].insert(faults_[answer.command].end(), times, {fault, answer.data});
}

void FaultyLine::loseRequest(const Datagram& request, int times) {
    requestsLost_.insert(requestsLost_.end(), times, request);
}

void FaultyLine::loseRequest(Command command, int times) {
    commandsLost_.insert(commandsLost_.end(), times, command);
}

// Spends one entry for each request lost. An exact match goes before one that names just the
// command, so a request that fits both uses up only the first.
bool FaultyLine::arrives(const Datagram& request) {
    if (const auto lost = std::ranges::find(requestsLost_, request); lost != requestsLost_.end()) {
        requestsLost_.erase(lost);
    } else if (const auto any = std::ranges::find(commandsLost_, request.command);
               any != commandsLost_.end()) {
        commandsLost_.erase(any);
    } else {
        return true;
    }
    ++struck_;
    return false;
}

// recover resets only the flags, so what is cleared here never goes out.
void FaultyLine::hangUp() {
    silent_ = hungUp_ = true;
    output_.clear();
    held_.clear();
}

bool FaultyLine::clean() const {
    return !silent_ && held_.empty() && requestsLost_.empty() && commandsLost_.empty() &&
           std::ranges::all_of(faults_, [](const auto& entry) { return entry.second.empty(); });
}

// A strike meant for other data is passed over and stays queued. The lookup can leave an empty
// queue in the map, so clean looks into each queue.
void FaultyLine::send(const Datagram& answer) {
    std::deque<Strike>& faults = faults_[answer.command];
    const auto fits = std::ranges::find_if(
        faults, [&](const Strike& strike) { return !strike.only || strike.only == answer.data; });
    if (fits == faults.end()) {
        put(frame(answer));
    } else {
        const Fault fault = fits->fault;
        faults.erase(fits);
        strike(fault, answer);
    }
}

void FaultyLine::advance(std::chrono::milliseconds time) {
    for (Held& held : held_) {
        held.left -= time;
    }
    // In the order in which they fall due, and of their sending where that is the same.
    while (true) {
        // Of equals, min_element gives the first, which keeps the order of sending. Erasing
        // invalidates the iterator, hence a new search each round.
        const auto due = std::ranges::min_element(held_, {}, &Held::left);
        if (due == held_.end() || due->left > std::chrono::milliseconds{}) {
            break;
        }
        // An answer that falls due during silence is dropped here, not kept for recover.
        put(due->frame);
        held_.erase(due);
    }
}

Bytes FaultyLine::takeOutput() {
    return std::exchange(output_, {});
}

void FaultyLine::strike(Fault fault, const Datagram& answer) {
    ++struck_;
    switch (fault) {
    case Fault::Lose:
        break;
    case Fault::Repeat:
        put(frame(answer));
        put(frame(answer));
        break;
    case Fault::Shorten:
        put(shortened(answer));
        break;
    case Fault::Corrupt:
        put(corrupted(answer));
        break;
    case Fault::Delay:
        held_.push_back({frame(answer), delay});
        break;
    case Fault::FallSilent:
        fallSilent();
        break;
    case Fault::HangUp:
        hangUp();
        break;
    }
}

void FaultyLine::put(const Bytes& bytes) {
    if (!silent_) {
        output_.insert(output_.end(), bytes.begin(), bytes.end());
    }
}

} // namespace vek::sim
