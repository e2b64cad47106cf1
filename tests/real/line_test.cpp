// The sender on Qt's serial port and a pseudo-terminal, timed at the device's end in real time.
#include "app/app.h"
#include "platform/qt_serial_driver.h"
#include "simulator/pseudo_terminal.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

namespace vek::test {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;

// Holds the event loop up right after every other write, as a long handler that is due then does.
class StallingDriver : public QtSerialDriver {
public:
    using QtSerialDriver::QtSerialDriver;

    void write(std::span<const std::uint8_t> bytes) override {
        QtSerialDriver::write(bytes);
        if (writes_++ % 2 == 0) {
            QTimer::singleShot(0, [] { std::this_thread::sleep_for(80ms); });
        }
    }

private:
    int writes_ = 0;
};

// Where each frame starts, as the device reads it.
std::vector<Moment> frameStarts(const sim::PseudoTerminal& terminal, std::size_t frames,
                                const std::stop_token& stop) {
    std::vector<Moment> starts;
    while (starts.size() < frames && !stop.stop_requested()) {
        const Bytes bytes = terminal.read();
        const Moment now = std::chrono::steady_clock::now();
        starts.insert(starts.end(), std::ranges::count(bytes, startByte), now);
        std::this_thread::sleep_for(100us);
    }
    return starts;
}

TEST(Line, AHeldUpLoopKeepsFramesAGapApart) {
    constexpr std::size_t frames = 8;
    const sim::PseudoTerminal terminal;
    QtClock clock;
    StallingDriver serial{[] { return QStringList(); }};
    const auto window = App::openMainWindow({clock, serial, [] {}, App::resourcesFolder()});
    ASSERT_TRUE(window->comSerial().open(QString::fromStdString(terminal.portName())));

    std::vector<Moment> starts;
    {
        const std::jthread device(
            [&](const std::stop_token& stop) { starts = frameStarts(terminal, frames, stop); });
        // Stops may be queued without a connection.
        for (std::size_t count = 0; count < frames; ++count) {
            window->queueDatagram(Command::StopOrder);
        }
        QTest::qWait(static_cast<int>(frames) * 100 + 500);
    }
    ASSERT_EQ(starts.size(), frames);
    // The sender keeps 95 ms at the line; the margin below that is for a device that reads late on a busy
    // machine.
    for (std::size_t index = 1; index < frames; ++index) {
        const std::chrono::duration<double, std::milli> gap = starts[index] - starts[index - 1];
        EXPECT_GE(gap.count(), 75) << "ms before frame " << index + 1;
    }
}

} // namespace
} // namespace vek::test
