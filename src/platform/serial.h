#pragma once

#include "platform/event.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

namespace vek {

// The seam between the serial port and the machine. A line is always 8N1, without flow control or DTR.
class SerialDriver {
public:
    virtual ~SerialDriver() = default;

    PlainEvent dataAvailable;
    // When the device is gone, the port is closed before this is raised, so it is raised once.
    PlainEvent error;

    virtual QStringList portNames() = 0;
    virtual bool open(const QString& portName, int baud) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Drops what the line holds from before: a pseudo-terminal, for one, keeps it while the port is closed.
    virtual void discardInput() = 0;
    // Hands the bytes to the system before it returns, so that they leave at once, and not whenever the
    // event loop comes round to the port. Does nothing while the port is closed.
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    // Nothing when no byte waits.
    virtual std::optional<std::uint8_t> readByte() = 0;
};

// The serial port as a control of the window; the port closes with it.
class Serial : public QObject {
public:
    Serial(SerialDriver& driver, int baud) : driver_(driver), baud_(baud) {}
    ~Serial() override;

    PlainEvent& dataAvailable() { return driver_.dataAvailable; }
    PlainEvent& error() { return driver_.error; }

    QStringList portNames() { return driver_.portNames(); }
    // A port that is open already stays open, and counts as opened. A port that opens now starts with
    // nothing to read, so that no answer of an earlier connection can act on this one.
    bool open(const QString& portName);
    void close() { driver_.close(); }
    bool isOpen() const { return driver_.isOpen(); }
    void write(std::span<const std::uint8_t> bytes) { driver_.write(bytes); }
    std::optional<std::uint8_t> readByte() { return driver_.readByte(); }

private:
    SerialDriver& driver_;
    int baud_;
};

} // namespace vek
