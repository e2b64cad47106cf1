/*
 * Builds a window of fixed size from controls that are placed, registered by name and linked into
 * one tab order. Adding a control files it under its container, and opening walks those lists from
 * the central widget down. A parent must therefore be added before its children, which look it up
 * by name, and every control before the window opens.
 */
#include "platform/window.h"

#include "platform/tab_panel.h"

#include <QLayout>

#include <algorithm>
#include <stdexcept>

namespace vek {

Window::Window(Services services) : services_(std::move(services)), arrowKeys_(services_.keyDown) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setCentralWidget(new QWidget);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::setContentSize(QSize size) {
    centralWidget()->setFixedSize(size);
}

void Window::addComponent(QObject* component, std::string_view name) {
    if (component->parent() == nullptr) {
        component->setParent(this);
    }
    component->setObjectName(QString::fromUtf8(name.data(), std::ssize(name)));
    // A name already taken throws here, after the parent is set, so the parent still deletes the
    // rejected component.
    if (!registry_.emplace(name, component).second) {
        throw std::logic_error("two controls are named " + std::string(name));
    }
}

void Window::addControl(QWidget* control, const Placement& placement) {
    QWidget& container = containerFor(placement);
    control->setParent(&container);
    // The box counts from the central widget, the geometry from the container: in a container at
    // (100, 50) a box at (120, 80) lands at (20, 30).
    control->setGeometry(placement.box.translated(-container.mapTo(centralWidget(), QPoint())));
    tabStops_[&container].push_back({placement.tabIndex, control});
    addComponent(control, placement.name);
}

QWidget& Window::containerFor(const Placement& placement) const {
    if (placement.parent.empty()) {
        return *centralWidget();
    }
    if (placement.page > 0) {
        return control<TabPanel>(placement.parent).page(placement.page - 1);
    }
    return control<QWidget>(placement.parent);
}

void Window::open() {
    std::vector<QWidget*> chain;
    collectTabStops(*centralWidget(), chain);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    for (const PlainEvent& event : openEvents_) {
        event.raise();
    }
    show();
}

// Depth first: the controls inside a group take the group's place in the order.
void Window::collectTabStops(QWidget& container, std::vector<QWidget*>& chain) {
    // The recursion below can add entries to this map; the reference survives because an
    // unordered_map does not move its elements.
    std::vector<TabStop>& stops = tabStops_[&container];
    std::ranges::sort(stops, {}, &TabStop::index);
    for (const TabStop& stop : stops) {
        if (const auto* panel = dynamic_cast<TabPanel*>(stop.control)) {
            chain.push_back(&panel->tabBar());
            for (int page = 0; page < panel->tabBar().count(); ++page) {
                collectTabStops(panel->page(page), chain);
            }
        } else if (stop.control->focusPolicy() != Qt::NoFocus) {
            chain.push_back(stop.control);
        }
        // Runs for a tab panel too, to pick up controls that name it as parent with page 0.
        collectTabStops(*stop.control, chain);
    }
}

void Window::retire() {
    // The focus goes first, so that hiding finds no focused control to pass it on from.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    hide();
}

// Qt passes the focus on from a control that is disabled or hidden, so that a second Return would
// press a button which the user never chose.
bool Window::focusNextPrevChild(bool next) {
    QWidget* focused = focusWidget();
    if (focused != nullptr && !(focused->isEnabled() && focused->isVisible())) {
        focused->clearFocus();
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

} // namespace vek
