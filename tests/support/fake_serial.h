#pragma once

#include "platform/clock.h"
#include "platform/serial.h"
#include "protocol/datagram.h"

#include <deque>

namespace vek::test {

// A serial line whose other end is the test. It delivers whether or not the port is open, so that a test
// can answer without connecting first.
class FakeSerial : public SerialDriver {
public:
    QStringList ports{"ttyA"};
    bool busy = false;
    QString openPort;
    Bytes written; // also what was written while the port was closed
    const Clock* clock = nullptr;
    std::vector<Milliseconds> writeTimes; // of each write, on `clock`

    QStringList portNames() override { return ports; }
    bool open(const QString& portName, int baud) override {
        if (!busy && !isOpen() && baud == 19200) {
            openPort = portName;
            return true;
        }
        return false;
    }
    void close() override { openPort.clear(); }
    bool isOpen() const override { return !openPort.isEmpty(); }
    void discardInput() override { waiting_.clear(); }
    void write(std::span<const Byte> bytes) override {
        written.insert(written.end(), bytes.begin(), bytes.end());
        if (clock != nullptr) {
            writeTimes.push_back(std::chrono::duration_cast<Milliseconds>(clock->now()));
        }
    }
    std::optional<Byte> readByte() override {
        if (waiting_.empty()) {
            return std::nullopt;
        }
        const Byte byte = waiting_.front();
        waiting_.pop_front();
        return byte;
    }

    void deliver(const Bytes& bytes) {
        waiting_.insert(waiting_.end(), bytes.begin(), bytes.end());
        dataAvailable.raise();
    }
    // Arrives while the port is closed and waits for the next open, as on a pseudo-terminal.
    void keepForNextOpen(const Bytes& bytes) { waiting_.insert(waiting_.end(), bytes.begin(), bytes.end()); }
    void unplug() {
        close();
        error.raise();
    }

private:
    std::deque<Byte> waiting_;
};

} // namespace vek::test
