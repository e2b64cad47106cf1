#pragma once

#include <QString>

#include <cstddef>
#include <vector>

namespace vek::bench {

// How much each figure takes in: in full, or in short, which only shows that every figure still comes.
struct Extent {
    int launches;
    int idleMs;
    int rates;
    long floodBytes;
    const char* floodFigure;
    std::size_t frames;
    int paints;
};

constexpr Extent full{11, 10'000, 9, 5'000'000, "memory over five million bytes", 100, 500};
constexpr Extent brief{3, 2'000, 3, 1'000'000, "memory over a million bytes", 20, 100};

// One line of the table.
void report(const char* what, const QString& measured, const char* target, bool reached);
// A line with a figure that is shown, but not judged.
void inform(const char* what, const QString& measured);

double median(std::vector<double> values);
double residentMegabytes(qint64 processId);

// Of the release program as a process of its own: start, memory and idling.
void measureProcess(const Extent& extent);

// Of a window in this process, on a pseudo-terminal: receiving, sending and drawing.
void measureWindow(const Extent& extent);

} // namespace vek::bench
