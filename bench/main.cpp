/*
 * Runs the benchmark and prints its table. main picks how much to measure and starts the process
 * figures, then the window figures; both send their rows through report or inform to printRow.
 */
#include "app/app.h"
#include "bench/figures.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string_view>

#include <unistd.h>

namespace vek::bench {

namespace {

void printRow(const char* what, const QString& measured, const char* target, const char* verdict) {
    // The negative widths pad on the right, so the columns line up.
    const QString row =
        QString("%1 %2 %3 %4").arg(what, -34).arg(measured, -42).arg(target, -18).arg(verdict);
    std::cout << qPrintable(row.trimmed()) << std::endl;
}

} // namespace

void report(const char* what, const QString& measured, const char* target, bool reached) {
    printRow(what, measured, target, reached ? "ok" : "SHORT");
}

void inform(const char* what, const QString& measured) {
    printRow(what, measured, "not judged", "");
}

double median(std::vector<double> values) {
    // The values are a copy, so the caller's order stays. Of four values the third is taken; none
    // at all makes at() throw.
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double residentMegabytes(qint64 processId) {
    double totalPages = 0;
    double residentPages = 0;
    // Counted in pages. If the file can't be read, the result is 0.
    std::ifstream("/proc/" + std::to_string(processId) + "/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1024 * 1024);
}

} // namespace vek::bench

// With --short, every figure comes, but from fewer samples: too few to judge by, enough to see it run.
int main(int argc, char** argv) {
    const vek::bench::Extent& extent =
        argc > 1 && std::string_view(argv[1]) == "--short" ? vek::bench::brief : vek::bench::full;
    const vek::App app;
    vek::bench::measureProcess(extent);
    vek::bench::measureWindow(extent);
}
