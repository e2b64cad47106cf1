// The real program, with a simulated controller as its only port.
#include "app/app.h"
#include "simulator/simulated_port.h"

int main() {
    vek::App app;
    vek::sim::SimulatedPort port;
    return app.run([&port] { return port.portNames(); });
}
