#include "simulator/faulty_line.h"

#include <utility>

namespace vek::sim {
namespace {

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
    faults_[command].insert(faults_[command].end(), times, fault);
}

void FaultyLine::hangUp() {
    silent_ = hungUp_ = true;
    output_.clear();
}

void FaultyLine::send(const Datagram& answer) {
    std::deque<Fault>& faults = faults_[answer.command];
    if (faults.empty()) {
        put(frame(answer));
    } else {
        strike(faults.front(), answer);
        faults.pop_front();
    }
}

Bytes FaultyLine::takeOutput() {
    return std::exchange(output_, {});
}

void FaultyLine::strike(Fault fault, const Datagram& answer) {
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
