#include "platform/qt_serial_driver.h"

#include <QSerialPort>

#include <chrono>

namespace vek {
namespace {

constexpr std::chrono::milliseconds longestFlush{200};

} // namespace

QtSerialDriver::QtSerialDriver(PortList ports)
    : ports_(std::move(ports)), port_(std::make_unique<QSerialPort>()) {
    QObject::connect(port_.get(), &QSerialPort::readyRead, port_.get(), [this] { dataAvailable.raise(); });
    QObject::connect(port_.get(), &QSerialPort::errorOccurred, port_.get(), [this] { handlePortError(); });
}

QtSerialDriver::~QtSerialDriver() {
    QtSerialDriver::close();
}

bool QtSerialDriver::open(const QString& portName, int baud) {
    port_->setPortName(portName);
    port_->setBaudRate(baud);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) {
        return false;
    }
    // Fails on a device without modem lines, which is none the worse for it.
    port_->setDataTerminalReady(false);
    inUse_ = true;
    return true;
}

// What was written last, a stop perhaps, still gets onto the line, if the device takes it soon.
void QtSerialDriver::close() {
    if (std::exchange(inUse_, false)) {
        if (port_->bytesToWrite() > 0) {
            port_->waitForBytesWritten(static_cast<int>(longestFlush.count()));
        }
        port_->close();
    }
}

bool QtSerialDriver::isOpen() const {
    return inUse_;
}

void QtSerialDriver::discardInput() {
    if (inUse_) {
        port_->clear(QSerialPort::Input);
    }
}

void QtSerialDriver::write(std::span<const std::uint8_t> bytes) {
    if (inUse_) {
        port_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        // Without blocking; what the system can't take yet follows from the event loop.
        port_->flush();
    }
}

std::optional<std::uint8_t> QtSerialDriver::readByte() {
    char byte = 0;
    if (!inUse_ || !port_->getChar(&byte)) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(byte);
}

// Qt also signals errors while it opens and closes a port; those are not the line's.
void QtSerialDriver::handlePortError() {
    const QSerialPort::SerialPortError code = port_->error();
    if (!inUse_ || code == QSerialPort::NoError) {
        return;
    }
    // Left open, a port whose device is gone reports errors as fast as the processor can.
    if (code == QSerialPort::ReadError || code == QSerialPort::WriteError ||
        code == QSerialPort::ResourceError) {
        inUse_ = false;
        port_->close();
    }
    error.raise();
}

} // namespace vek
