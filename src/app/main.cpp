/*
 * Checks for a display before App exists; the font thread is joined after App has gone.
 */
#include "app/app.h"
#include "platform/look.h"

#include <cstdlib>

int main() {
    if (!vek::App::canShowWindows()) {
        return EXIT_FAILURE;
    }
    const std::jthread fonts = vek::readFontConfigurationAhead();
    return vek::App().run(vek::systemPorts());
}
