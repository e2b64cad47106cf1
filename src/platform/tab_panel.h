#pragma once

#include "platform/look.h"

#include <QTabBar>

#include <vector>

namespace vek {

// Pages under a tab bar of fixed height, so that the place of a control doesn't depend on the style.
class TabPanel : public QWidget {
public:
    explicit TabPanel(TextStyle style = {});

    // The panel must have its size by now.
    void addPage(const QString& caption);
    void setPageCaption(int index, const QString& caption) { bar_->setTabText(index, caption); }

    QWidget& page(int index) const { return *pages_.at(index); }
    QTabBar& tabBar() const { return *bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showCurrentPage();

    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

} // namespace vek
