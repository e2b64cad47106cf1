#include "app/app.h"

#include <cstdlib>

int main() {
    if (!vek::App::canShowWindows()) {
        return EXIT_FAILURE;
    }
    return vek::App().run(vek::systemPorts());
}
