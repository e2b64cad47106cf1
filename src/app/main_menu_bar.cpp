/*
 * Builds the File and Edit menus and carries out their items. The Edit items act on the line edit
 * that field_ points to, which the constructor keeps up to date as the focus moves. The table
 * editItems pairs each action with the test of whether it applies; that test runs when the menu
 * opens, to enable the item, and again when the item is triggered, as a shortcut can do with the
 * menu closed.
 */
#include "app/main_menu_bar.h"

#include <QApplication>

#include <functional>

namespace vek {
namespace {

struct EditItem {
    const char* name;
    const char* caption = nullptr; // none for a separator
    const char* shortcut = "";
    std::function<void(QLineEdit&)> act{};
    // Called without a check for null, so each item with a caption needs one; separators are
    // skipped before it is used.
    bool (*applies)(const QLineEdit&) = nullptr;
};

bool editable(const QLineEdit& field) {
    return !field.isReadOnly();
}

bool canUndo(const QLineEdit& field) {
    return field.isUndoAvailable();
}

bool hasSelection(const QLineEdit& field) {
    return field.hasSelectedText();
}

bool canRemove(const QLineEdit& field) {
    return editable(field) && hasSelection(field);
}

bool hasText(const QLineEdit& field) {
    return !field.text().isEmpty();
}

// The menu's lambdas keep references to these rows, so the table has to outlive the menu bar.
const EditItem editItems[] = {
    {"EditUndo", "&Undo", "Ctrl+Z", &QLineEdit::undo, canUndo},
    {"EditSeparator1"},
    {"EditCut", "Cu&t", "Ctrl+X", &QLineEdit::cut, canRemove},
    {"EditCopy", "&Copy", "Ctrl+C", &QLineEdit::copy, hasSelection},
    {"EditPaste", "&Paste", "Ctrl+V", &QLineEdit::paste, editable},
    {"EditClear", "&Delete", "", &QLineEdit::del, canRemove},
    {"EditSeparator2"},
    {"EditSelectAll", "Select &All", "Ctrl+A", &QLineEdit::selectAll, hasText},
};

} // namespace

MainMenuBar::MainMenuBar() {
    setObjectName("MainMenuBar");
    Untitled0();
    Untitled1();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        // Opening a menu must not lose the field to act on. Focus on anything else that is no line
        // edit, or on nothing, clears field_.
        if (focused != this && qobject_cast<QMenu*>(focused) == nullptr) {
            field_ = qobject_cast<QLineEdit*>(focused);
        }
    });
}

void MainMenuBar::Untitled0() {
    QMenu* menu = addMenu("&File");
    menu->setObjectName("FileMenu");
    // Through the window, which sends the stops that it owes before it closes and so ends the program.
    QAction* quit = menu->addAction("&Quit", QKeySequence("Ctrl+Q"), this, [this] { window()->close(); });
    quit->setObjectName("FileQuit");
    quit->setMenuRole(QAction::QuitRole);
}

void MainMenuBar::Untitled1() {
    QMenu* menu = addMenu("&Edit");
    menu->setObjectName("EditMenu");
    for (const EditItem& item : editItems) {
        QAction* action = item.caption == nullptr ? menu->addSeparator() : menu->addAction(item.caption);
        action->setObjectName(item.name);
        if (action->isSeparator()) {
            continue;
        }
        action->setShortcut(QKeySequence(item.shortcut));
        // field_ turns null by itself when its field is destroyed, so a late trigger does nothing.
        const auto applies = [this, &item] { return field_ && item.applies(*field_); };
        connect(menu, &QMenu::aboutToShow, this, [action, applies] { action->setEnabled(applies()); });
        connect(action, &QAction::triggered, this, [this, &item, applies] {
            if (applies()) {
                item.act(*field_);
            }
        });
    }
}

} // namespace vek
