// The real program, with a simulated controller as its only port.
#include "app/app.h"
#include "platform/look.h"
#include "simulator/simulated_port.h"

#include <cstdlib>

int main() {
    if (!vek::App::canShowWindows()) {
        return EXIT_FAILURE;
    }
    const std::jthread fonts = vek::readFontConfigurationAhead();
    vek::App app;
    vek::sim::SimulatedPort port;
    return app.run([&port] { return port.portNames(); });
}
