#pragma once

#include "platform/look.h"

#include <QTableView>
#include <QTimer>

namespace vek {

// A one-column log that follows its newest row unless the user has scrolled away.
// It is a table view because a list view measures every row anew on each insertion.
class Listbox : public QTableView {
public:
    static constexpr int maxRows = 100'000;

    explicit Listbox(TextStyle style = {});

    // The view takes new rows in batches, so a row costs the same however full the list is.
    void addRow(const QString& text);
    void showNewRows();
    void deleteAllRows();

    // Shows a note above the rows, in place of the note before; no row changes.
    void setText(const QString& text);

private:
    class Rows;

    Rows* rows_;
    QTimer batchTimer_;
    bool following_ = true;
};

} // namespace vek
