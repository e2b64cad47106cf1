#include "app/app.h"
#include "bench/figures.h"
#include "platform/qt_serial_driver.h"
#include "simulator/controller.h"
#include "simulator/pseudo_terminal.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace vek::bench {
namespace {

using namespace std::chrono_literals;

constexpr double lineRate = 1920;
// Far longer than any figure takes on a machine that works.
constexpr qint64 longestWaitMs = 60'000;

// Lets the window work until `done`, or throws.
void await(const std::function<bool()>& done, const char* what) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.hasExpired(longestWaitMs)) {
            throw std::runtime_error(std::string("waited in vain for ") + what);
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The driver of the real program, counting what passes.
class CountingDriver : public QtSerialDriver {
public:
    using QtSerialDriver::QtSerialDriver;

    long received = 0;

    std::optional<std::uint8_t> readByte() override {
        const auto byte = QtSerialDriver::readByte();
        received += byte ? 1 : 0;
        return byte;
    }

    // The program writes each frame at once.
    void write(std::span<const std::uint8_t> bytes) override {
        writeTimes.push_back(std::chrono::steady_clock::now());
        QtSerialDriver::write(bytes);
    }

    std::vector<std::chrono::steady_clock::time_point> writeTimes;
};

class Rig {
public:
    Rig() {
        window->TabPanel1().tabBar().setCurrentIndex(2);
        window->vekCheckBoxCommunicatieScherm().setValue(true);
        window->state.afrit = sim::Memory::inUse().exits;
        window->comSerial().open(QString::fromStdString(terminal_.portName()));
        QApplication::processEvents();
    }

    // The controller's answer to a connect request, after which the window gives orders.
    void connect() {
        // After the rest of the flood, whose last frame would otherwise swallow the answer.
        const Bytes answer = frame({Command::Connect});
        unsent_.insert(unsent_.end(), answer.begin(), answer.end());
        await(
            [this] {
                writeSome();
                return window->state.KWPopen;
            },
            "the connection");
    }

    // Sends position answers as fast as they are taken, until `enough`.
    void flood(const std::function<bool()>& enough, const char* what) {
        const std::jthread device([this](const std::stop_token& stop) { playDevice(stop); });
        await(enough, what);
    }

    double bytesPerSecond(long count) {
        const long start = serial_.received;
        QElapsedTimer timer;
        timer.start();
        flood([&] { return serial_.received - start >= count; }, "the bytes to be read");
        return (serial_.received - start) * 1e9 / timer.nsecsElapsed();
    }

private:
    void playDevice(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (int count = 0; unsent_.size() < 4096; ++count) {
                const Bytes answer = frame({Command::Position, {ValueTriple::of(count)}});
                unsent_.insert(unsent_.end(), answer.begin(), answer.end());
            }
            if (writeSome() == 0) {
                std::this_thread::sleep_for(200us);
            }
        }
    }

    // As much of what is unsent as the line takes now.
    std::size_t writeSome() {
        const std::size_t written = terminal_.write(unsent_);
        unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(written));
        terminal_.read(); // the program's frames, timed where they are written
        return written;
    }

    sim::PseudoTerminal terminal_;
    Bytes unsent_;
    QtClock clock_;
    CountingDriver serial_{[] { return QStringList(); }};

public:
    CountingDriver& serial() { return serial_; }
    std::unique_ptr<WinHoofd> window = App::openMainWindow({clock_, serial_, [] {}, App::resourcesFolder()});
};

void measureReceiving(Rig& rig, const Extent& extent) {
    // Few enough bytes to leave the log short of full.
    constexpr long batch = 70'000;
    const auto reportRate = [&](const char* what, bool emptied) {
        std::vector<double> rates;
        while (std::ssize(rates) < extent.rates) {
            if (emptied) {
                rig.window->vekListboxCommunicatie().deleteAllRows();
            }
            rates.push_back(rig.bytesPerSecond(batch));
        }
        const double rate = median(rates);
        report(
            what,
            QString("%1 x the line (%2 bytes a second)").arg(rate / lineRate, 0, 'f', 0).arg(rate, 0, 'f', 0),
            "at least 50 x", rate >= 50 * lineRate);
    };
    reportRate("received and logged, empty log", true);
    rig.bytesPerSecond(2L * Listbox::maxRows);
    reportRate("received and logged, full log", false);

    const double before = residentMegabytes(QApplication::applicationPid());
    rig.bytesPerSecond(extent.floodBytes);
    const double after = residentMegabytes(QApplication::applicationPid());
    report(extent.floodFigure, QString("%1 to %2 MB").arg(before, 0, 'f', 1).arg(after, 0, 'f', 1),
           "flat (within 2 %)", after <= before * 1.02);
}

void measureSending(Rig& rig, const Extent& extent) {
    rig.connect();
    // Kept full while the frames are timed.
    rig.serial().writeTimes.clear();
    rig.flood(
        [&] {
            // Orders, since a request that waits in the queue already is not queued again.
            while (rig.window->state.outBufferTeller < queueCapacity &&
                   rig.window->queueDatagram(Command::RelayOrder, {RelayAction::Switch, 0})) {
            }
            return rig.serial().writeTimes.size() >= extent.frames;
        },
        "the frames to be sent");
    std::vector<double> gaps;
    const auto& times = rig.serial().writeTimes;
    for (std::size_t index = 1; index < times.size(); ++index) {
        gaps.push_back(std::chrono::duration<double, std::milli>(times[index] - times[index - 1]).count());
    }
    const auto [shortest, longest] = std::ranges::minmax(gaps);
    const double typical = median(gaps);
    // Judged by the median and the shortest gap; the longest is shown, not judged.
    report("sender on a saturated line",
           QString("median gap %1 ms, smallest %2, longest %3 (not judged)")
               .arg(typical, 0, 'f', 1)
               .arg(shortest, 0, 'f', 1)
               .arg(longest, 0, 'f', 1),
           "median 100 +- 2 ms, none below 95", std::abs(typical - 100) <= 2 && shortest >= 95);
}

void measurePainting(Rig& rig, const Extent& extent) {
    constexpr double limitMs = 1000.0 / 60 / 8;
    for (ExitEntry& entry : rig.window->state.afrit) {
        entry.state = ExitState::Taught;
    }
    Canvas& canvas = rig.window->canvasInStelling();
    QImage image(canvas.size(), QImage::Format_RGB32);
    std::vector<double> times;
    while (std::ssize(times) < extent.paints) {
        QElapsedTimer timer;
        timer.start();
        canvas.render(&image);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    report("one paint with 48 exits", QString("%1 ms").arg(median(times), 0, 'f', 2), "at most 2.08 ms",
           median(times) <= limitMs);
}

} // namespace

void measureWindow(const Extent& extent) {
    Rig rig;
    measureReceiving(rig, extent);
    measureSending(rig, extent);
    measurePainting(rig, extent);
}

} // namespace vek::bench
