#pragma once

#include <QString>

#include <vector>

namespace vek::bench {

// One line of the table.
void report(const char* what, const QString& measured, const char* target, bool reached);

double median(std::vector<double> values);
double residentMegabytes(qint64 processId);

// Of the release program as a process of its own: start, memory and idling.
void measureProcess();

// Of a window in this process, on a pseudo-terminal: receiving, sending and drawing.
void measureWindow();

} // namespace vek::bench
