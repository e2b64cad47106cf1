#pragma once

#include "simulator/controller.h"
#include "simulator/pseudo_terminal.h"

#include <QStringList>
#include <QTimer>

namespace vek::sim {

// A controller that runs in real time behind a pseudo-terminal. When it hangs up the port goes away,
// and when it recovers there is a new one.
class SimulatedPort {
public:
    SimulatedPort();

    Controller controller;

    QStringList portNames() const;

private:
    void exchange();

    std::optional<PseudoTerminal> terminal_{std::in_place};
    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
    QTimer timer_;
};

} // namespace vek::sim
