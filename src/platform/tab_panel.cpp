/*
 * Puts a tab bar of fixed height above a set of child widgets and shows the one whose index is the
 * bar's current one. Pages and tabs are added in pairs, which keeps their indices equal.
 */
#include "platform/tab_panel.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include <utility>

namespace vek {
namespace {

constexpr int barHeight = 23;

class LowTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override { return {QTabBar::tabSizeHint(index).width(), barHeight}; }
};

} // namespace

TabPanel::TabPanel(TextStyle style) : bar_(new LowTabBar(this)) {
    bar_->setFont(fontFor(style));
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
    connect(bar_, &QTabBar::currentChanged, this, [this] { showCurrentPage(); });
}

void TabPanel::addPage(const QString& caption) {
    bar_->resize(width(), barHeight);
    // The page comes before its tab, as adding the first tab already signals a current index.
    pages_.push_back(new QWidget(this));
    pages_.back()->setGeometry(rect().adjusted(0, barHeight, 0, 0));
    bar_->addTab(caption);
    // Later tabs leave the current index alone, so the new page must be hidden here.
    showCurrentPage();
}

void TabPanel::showCurrentPage() {
    for (int index = 0; std::cmp_less(index, pages_.size()); ++index) {
        page(index).setVisible(index == bar_->currentIndex());
    }
}

void TabPanel::paintEvent(QPaintEvent*) {
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame reaches up under the tabs by the style's overlap.
    frame.rect.setTop(barHeight - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap));
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace vek
