/*
 * Rows wait in the model's queue until a single-shot timer moves them into the table as one batch,
 * so a burst of addRow calls costs one insertion. The model drops the oldest rows beyond maxRows
 * and reports how many went, which the view needs to correct its scroll position. following_
 * records whether the scroll bar stands at its end; the bar's signals update it, and showNewRows
 * restores it after its own scrolling.
 */
#include "platform/listbox.h"

#include <QAbstractListModel>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <deque>

namespace vek {
namespace {

constexpr std::chrono::milliseconds batchPeriod{40};
constexpr int rowSpacing = 4;
constexpr TextStyle noteStyle{.size = 11, .bold = false};

} // namespace

class Listbox::Rows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole && index.isValid() ? QVariant(shown_[index.row()]) : QVariant();
    }

    QVariant headerData(int, Qt::Orientation orientation, int role) const override {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? QVariant(note_) : QVariant();
    }

    void add(const QString& text) {
        // A full queue gives up its oldest row, so waiting_ never exceeds maxRows. showWaiting
        // relies on this: it can then never have to drop more rows than shown_ holds.
        if (waiting_.size() == maxRows) {
            waiting_.pop_front();
        }
        waiting_.push_back(text);
    }

    // Returns how many of the oldest rows had to go.
    int showWaiting() {
        const int added = static_cast<int>(waiting_.size());
        // With 99,990 rows shown and 25 waiting, 99,990 + 25 - 100,000 = 15 rows go. While there
        // is room the sum is negative, hence the lower bound of 0.
        const int dropped = std::max(0, rowCount({}) + added - maxRows);
        if (dropped > 0) {
            beginRemoveRows({}, 0, dropped - 1);
            shown_.erase(shown_.begin(), shown_.begin() + dropped);
            endRemoveRows();
        }
        if (added > 0) {
            beginInsertRows({}, rowCount({}), rowCount({}) + added - 1);
            std::move(waiting_.begin(), waiting_.end(), std::back_inserter(shown_));
            waiting_.clear();
            endInsertRows();
        }
        return dropped;
    }

    void setNote(const QString& note) {
        note_ = note;
        emit headerDataChanged(Qt::Horizontal, 0, 0);
    }

    void clear() {
        beginResetModel();
        shown_.clear();
        // A batch timer that is still running then finds nothing to insert.
        waiting_.clear();
        note_.clear();
        endResetModel();
    }

private:
    std::deque<QString> shown_;
    std::deque<QString> waiting_;
    QString note_;
};

Listbox::Listbox(TextStyle style) : rows_(new Rows(this)) {
    setFont(fontFor(style));
    setModel(rows_);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setVerticalScrollMode(ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Keeps the style's own minimum from overriding the row height set next, 13 + 4 = 17 pixels
    // for the default style.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(style.size + rowSpacing);

    // The column heading is where a note shows.
    horizontalHeader()->hide();
    horizontalHeader()->setFont(fontFor(noteStyle));
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);

    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { following_ = value == bar->maximum(); });
    // A longer range alone doesn't move the bar, so following_ still tells whether it stood at the
    // end before the rows came.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (following_) {
            bar->setValue(maximum);
        }
    });

    batchTimer_.setSingleShot(true);
    connect(&batchTimer_, &QTimer::timeout, this, [this] { showNewRows(); });
}

void Listbox::addRow(const QString& text) {
    rows_->add(text);
    // Later rows don't restart the timer, or a steady stream could put off its own display for
    // ever.
    if (!batchTimer_.isActive()) {
        batchTimer_.start(batchPeriod);
    }
}

void Listbox::deleteAllRows() {
    rows_->clear();
    horizontalHeader()->hide();
    following_ = true;
}

void Listbox::setText(const QString& text) {
    rows_->setNote(text);
    horizontalHeader()->show();
}

void Listbox::showNewRows() {
    QScrollBar* bar = verticalScrollBar();
    // Taken first, because the changes of range and value below run the handlers that overwrite
    // following_.
    const bool wasFollowing = following_;
    // Scrolling per item makes this a row number: at row 500, with 15 rows dropped, the bar goes
    // to 485. The bar itself stops a negative result at 0.
    const int topRow = bar->value();
    const int dropped = rows_->showWaiting();
    // Brings the scroll bar's range up to date now, since maximum() is read next.
    updateGeometries();
    // A reader keeps the same rows in view while older ones drop out above them.
    bar->setValue(wasFollowing ? bar->maximum() : topRow - dropped);
    following_ = wasFollowing;
}

} // namespace vek
