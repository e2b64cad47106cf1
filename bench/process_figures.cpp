#include "bench/figures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <fstream>
#include <stdexcept>

namespace vek::bench {
namespace {

// Past the first two ticks of the port list, which load and ask the system's device library.
constexpr int startUpMs = 1200;

// The virtual screen is black until a window has been painted on it.
void awaitScreen(bool painted) {
    QElapsedTimer timer;
    timer.start();
    while ((QGuiApplication::primaryScreen()->grabWindow(0, 300, 680, 1, 1).toImage().pixel(0, 0) !=
            qRgb(0, 0, 0)) != painted) {
        if (timer.hasExpired(30'000)) {
            throw std::runtime_error("the window did not come or go");
        }
        QThread::usleep(500);
    }
}

class Launch {
public:
    explicit Launch(const char* program, const QStringList& arguments = {}) {
        awaitScreen(false);
        QElapsedTimer timer;
        timer.start();
        process_.start(QGuiApplication::applicationDirPath() + '/' + program, arguments);
        awaitScreen(true);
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
    Launches own;
    Launches empty;
    Launches oneWord;
    for (int count = 0; count < extent.launches; ++count) {
        empty.add(Launch("bare-window"));
        oneWord.add(Launch("bare-window", {"word"}));
        own.add(Launch("vek-config"));
    }
    // Any window with text pays for the fonts, so the program is judged against one with a word. What the
    // first word costs shows against the empty one.
    reportRatio("start, against one with a word", own.startMs, oneWord.startMs, "ms", 1.4);
    reportRatio("memory, against one with a word", own.megabytes, oneWord.megabytes, "MB", 1.2);
    inform("start, against an empty window", ratioText(own.startMs, empty.startMs, "ms"));
    inform("memory, against an empty window", ratioText(own.megabytes, empty.megabytes, "MB"));

    const Launch idle("vek-config");
    const double before = idle.processorMs();
    QThread::msleep(extent.idleMs);
    const double percent = 100 * (idle.processorMs() - before) / extent.idleMs;
    report("idle, port list running", QString("%1 % of a core").arg(percent, 0, 'f', 1), "at most 1 %",
           percent <= 1);
}

} // namespace vek::bench
