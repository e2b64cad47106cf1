/*
 * Implements SerialDriver on top of QSerialPort, with the port names supplied by the caller's
 * list.
 */
#pragma once

#include "platform/port_list.h"
#include "platform/serial.h"

#include <memory>

class QSerialPort;

namespace vek {

class QtSerialDriver : public SerialDriver {
public:
    explicit QtSerialDriver(PortList ports);
    ~QtSerialDriver() override;

    QStringList portNames() override { return ports_(); }
    bool open(const QString& portName, int baud) override;
    void close() override;
    bool isOpen() const override;
    void discardInput() override;
    void write(std::span<const std::uint8_t> bytes) override;
    std::optional<std::uint8_t> readByte() override;

private:
    void handlePortError();

    PortList ports_;
    std::unique_ptr<QSerialPort> port_;
    // Set once opening has succeeded and cleared before closing starts, so that handlePortError
    // ignores errors signalled in between.
    bool inUse_ = false;
};

} // namespace vek
