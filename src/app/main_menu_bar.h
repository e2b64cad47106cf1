#pragma once

#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>

namespace vek {

// File and Edit, in English whatever the window's language.
class MainMenuBar : public QMenuBar {
public:
    MainMenuBar();

private:
    void Untitled0(); // builds File
    void Untitled1(); // builds Edit

    // The field that has the focus, or had it before the menus took it.
    QPointer<QLineEdit> field_;
};

} // namespace vek
