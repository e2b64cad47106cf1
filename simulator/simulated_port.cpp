/*
 * On each timer tick, brings the controller up to the present, then trades bytes with the
 * terminal.
 */
#include "simulator/simulated_port.h"

namespace vek::sim {
namespace {

constexpr std::chrono::milliseconds step{10};

} // namespace

SimulatedPort::SimulatedPort() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { exchange(); });
    timer_.start(step);
}

QStringList SimulatedPort::portNames() const {
    return terminal_ ? QStringList{QString::fromStdString(terminal_->portName())} : QStringList{};
}

void SimulatedPort::exchange() {
    // A late tick is caught up in whole steps: after 37 ms three run, and the other 7 ms count
    // towards the next tick.
    for (; now_ + step <= std::chrono::steady_clock::now(); now_ += step) {
        controller.advance(step);
    }
    if (controller.line.hungUp()) {
        terminal_.reset();
        return;
    }
    if (!terminal_) {
        terminal_.emplace();
    }
    controller.receive(terminal_->read());
    terminal_->write(controller.line.takeOutput());
}

} // namespace vek::sim
