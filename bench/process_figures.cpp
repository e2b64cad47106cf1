#include "bench/figures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace vek::bench {
namespace {

// Past the first two ticks of the port list, which load and ask the system's device library.
constexpr int startUpMs = 1200;

// Both windows stand at the top left of the virtual screen, 1024 by 720 pixels, the program's with its menu
// bar. No pixel at these points is black in either of them once painted.
constexpr int gridColumns[] = {3, 350, 680, 1020};
constexpr int gridRows[] = {3, 240, 470, 716};
constexpr int gridWidth = 1024;

// The points of the grid that are painted. The virtual screen is black, and a window of Qt's has no
// background of the server's, so a point turns only when the program's paint of it reaches the server.
// Asked of the server directly, since the screen's picture through Qt would take longer than the change
// that it looks for.
class Screen {
public:
    Screen() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("the virtual screen can't be reached");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~Screen() { xcb_disconnect(connection_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int paintedPoints() const {
        int painted = 0;
        for (const int row : gridRows) {
            const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> line(
                xcb_get_image_reply(connection_,
                                    xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0,
                                                  static_cast<std::int16_t>(row), gridWidth, 1, ~0U),
                                    nullptr),
                &std::free);
            if (line == nullptr || xcb_get_image_data_length(line.get()) < gridWidth * 4) {
                throw std::runtime_error("the virtual screen gave no picture");
            }
            const std::uint8_t* pixels = xcb_get_image_data(line.get());
            for (const int column : gridColumns) {
                const std::uint8_t* pixel = pixels + 4 * column;
                painted += (pixel[0] | pixel[1] | pixel[2]) != 0 ? 1 : 0;
            }
        }
        return painted;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

constexpr int gridPoints = std::size(gridColumns) * std::size(gridRows);

// Until the window is painted whole, or gone.
void awaitScreen(const Screen& screen, bool painted) {
    QElapsedTimer timer;
    timer.start();
    while (screen.paintedPoints() != (painted ? gridPoints : 0)) {
        if (timer.hasExpired(30'000)) {
            throw std::runtime_error("the window did not come or go");
        }
        if (!painted) {
            QThread::usleep(500);
        }
    }
}

class Launch {
public:
    Launch(const Screen& screen, const char* program, const QStringList& arguments = {}) {
        awaitScreen(screen, false);
        QElapsedTimer timer;
        timer.start();
        process_.start(QGuiApplication::applicationDirPath() + '/' + program, arguments);
        awaitScreen(screen, true);
        startMs = timer.nsecsElapsed() / 1e6;
        QThread::msleep(startUpMs);
        megabytes = residentMegabytes(process_.processId());
    }

    ~Launch() {
        process_.terminate();
        process_.waitForFinished();
    }

    // In clock ticks of 10 ms, over all threads.
    double processorMs() const {
        std::ifstream stat("/proc/" + std::to_string(process_.processId()) + "/stat");
        std::string skipped;
        for (int field = 1; field < 14; ++field) {
            stat >> skipped;
        }
        double user = 0;
        double system = 0;
        stat >> user >> system;
        return (user + system) * 10;
    }

    double startMs;
    double megabytes;

private:
    QProcess process_;
};

struct Launches {
    std::vector<double> startMs;
    std::vector<double> megabytes;

    void add(const Launch& launch) {
        startMs.push_back(launch.startMs);
        megabytes.push_back(launch.megabytes);
    }
};

QString ratioText(const std::vector<double>& own, const std::vector<double>& bare, const char* unit) {
    return QString("%1 x (%2 against %3 %4)")
        .arg(median(own) / median(bare), 0, 'f', 2)
        .arg(median(own), 0, 'f', 1)
        .arg(median(bare), 0, 'f', 1)
        .arg(unit);
}

void reportRatio(const char* what, const std::vector<double>& own, const std::vector<double>& bare,
                 const char* unit, double limit) {
    report(what, ratioText(own, bare, unit), qPrintable(QString("at most %1 x").arg(limit)),
           median(own) / median(bare) <= limit);
}

} // namespace

void measureProcess(const Extent& extent) {
    const Screen screen;
    Launches own;
    Launches empty;
    Launches oneWord;
    for (int count = 0; count < extent.launches; ++count) {
        empty.add(Launch(screen, "bare-window"));
        oneWord.add(Launch(screen, "bare-window", {"word"}));
        own.add(Launch(screen, "vek-config"));
    }
    // Any window with text pays for the fonts, so the program is judged against one with a word. What the
    // first word costs shows against the empty one.
    reportRatio("start until drawn, against one with a word", own.startMs, oneWord.startMs, "ms", 1.4);
    reportRatio("memory, against one with a word", own.megabytes, oneWord.megabytes, "MB", 1.2);
    inform("start until drawn, against an empty window", ratioText(own.startMs, empty.startMs, "ms"));
    inform("memory, against an empty window", ratioText(own.megabytes, empty.megabytes, "MB"));

    const Launch idle(screen, "vek-config");
    const double before = idle.processorMs();
    QThread::msleep(extent.idleMs);
    const double percent = 100 * (idle.processorMs() - before) / extent.idleMs;
    report("idle, port list running", QString("%1 % of a core").arg(percent, 0, 'f', 1), "at most 1 %",
           percent <= 1);
}

} // namespace vek::bench
