#pragma once

#include "platform/clock.h"
#include "platform/serial.h"
#include "protocol/datagram.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace vek::test {

// A serial line whose other end is the test, behind a port that reads as a pseudo-terminal does. What
// arrives while the port is closed is neither read nor announced: it waits in the line until an open, and
// the program's open discards it.
class FakeSerial : public SerialDriver {
public:
    QStringList ports{"ttyA"};
    bool busy = false;
    QString openPort;
    Bytes written; // also what was written while the port was closed
    const Clock* clock = nullptr;
    std::vector<Milliseconds> writeTimes; // of each write, on `clock`, as it reached the line
    // Runs in each write before the bytes reach the line, as when the program is held up there.
    std::function<void()> whileWriting;
    // How many bytes reached the program's end, and how often the port was opened or closed.
    std::size_t bytesDelivered = 0;
    int portChanges = 0;

    QStringList portNames() override { return ports; }
    bool open(const QString& portName, int baud) override {
        if (!busy && !isOpen() && baud == 19200) {
            openPort = portName;
            ++portChanges;
            return true;
        }
        return false;
    }
    void close() override {
        portChanges += isOpen() ? 1 : 0;
        openPort.clear();
    }
    bool isOpen() const override { return !openPort.isEmpty(); }
    void discardInput() override {
        if (isOpen()) {
            waiting_.clear();
        }
    }
    void write(std::span<const Byte> bytes) override {
        if (whileWriting) {
            whileWriting();
        }
        written.insert(written.end(), bytes.begin(), bytes.end());
        if (clock != nullptr) {
            writeTimes.push_back(std::chrono::duration_cast<Milliseconds>(clock->now()));
        }
    }
    std::optional<Byte> readByte() override {
        if (!isOpen() || waiting_.empty()) {
            return std::nullopt;
        }
        const Byte byte = waiting_.front();
        waiting_.pop_front();
        return byte;
    }

    void deliver(const Bytes& bytes) {
        bytesDelivered += bytes.size();
        waiting_.insert(waiting_.end(), bytes.begin(), bytes.end());
        if (isOpen()) {
            dataAvailable.raise();
        }
    }
    // What the other end sent while the port was closed, and what the next open must discard.
    void keepForNextOpen(const Bytes& bytes) {
        EXPECT_FALSE(isOpen()) << "the port is open, so this would be read";
        deliver(bytes);
    }
    void unplug() {
        close();
        error.raise();
    }

private:
    std::deque<Byte> waiting_;
};

} // namespace vek::test
