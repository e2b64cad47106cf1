#include "app/app.h"

#include "app/main_menu_bar.h"
#include "platform/display.h"
#include "platform/qt_serial_driver.h"

#include <QThreadPool>

#include <cstdlib>
#include <iostream>

namespace vek {
namespace {

// QApplication keeps referring to these.
char programName[] = "vek-config";
char* argumentVector[] = {programName, nullptr};
int argumentCount = 1;

} // namespace

App::App() : QApplication(argumentCount, argumentVector) {
    applyApplicationLook();
    // Qt would start a thread on every core to fill the larger shapes, which costs more than it saves.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

bool App::canShowWindows() {
    chooseX11UnlessTold();
    if (const auto missing = missingDisplay()) {
        std::cerr << *missing << '\n';
        return false;
    }
    return true;
}

QString App::resourcesFolder() {
    return applicationDirPath() + "/../Resources";
}

std::unique_ptr<WinHoofd> App::openMainWindow(Services services) {
    auto window = std::make_unique<WinHoofd>(std::move(services));
    window->setMenuBar(new MainMenuBar);
    window->open();
    return window;
}

int App::run(PortList ports) {
    try {
        QtClock clock;
        QtSerialDriver serial(std::move(ports));
        const auto window = openMainWindow({clock, serial, beep, resourcesFolder()});
        return exec();
    } catch (const std::exception& error) {
        reportUnhandledError(error);
        return EXIT_FAILURE;
    }
}

} // namespace vek
