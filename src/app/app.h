#pragma once

#include "mainwindow/win_hoofd.h"
#include "platform/port_list.h"

#include <QApplication>

#include <memory>

namespace vek {

class App : public QApplication {
public:
    // Takes no command line, so that Qt doesn't read one either.
    App();

    // Whether windows can be shown, on X11 unless QT_QPA_PLATFORM says otherwise; says why not in one line
    // on stderr. Asked before an App is made.
    static bool canShowWindows();

    // The folder beside the one that holds the program.
    static QString resourcesFolder();

    // Builds the main window, gives it the menu bar and opens it.
    static std::unique_ptr<WinHoofd> openMainWindow(Services services);

    // Runs the program on these serial ports until it is quit, and returns the exit status.
    int run(PortList ports);
};

} // namespace vek
