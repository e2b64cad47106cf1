#include "app/app.h"
#include "bench/figures.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include <unistd.h>

namespace vek::bench {

void report(const char* what, const QString& measured, const char* target, bool reached) {
    std::cout << qPrintable(QString("%1 %2 %3 %4")
                                .arg(what, -34)
                                .arg(measured, -42)
                                .arg(target, -18)
                                .arg(reached ? "ok" : "SHORT"))
              << std::endl;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double residentMegabytes(qint64 processId) {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/" + std::to_string(processId) + "/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1024 * 1024);
}

} // namespace vek::bench

int main() {
    const vek::App app;
    vek::bench::measureProcess();
    vek::bench::measureWindow();
}
