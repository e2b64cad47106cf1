#include "platform/message_boxes.h"

#include <QMessageBox>

namespace vek {
namespace {

// A source that repeats itself must not bury the user in boxes.
constexpr int maxPendingPerText = 2;

} // namespace

void MessageBoxes::show(const QString& text) {
    if (pending_.count(text) < maxPendingPerText) {
        pending_.append(text);
        if (pending_.size() == 1) {
            openFirst();
        }
    }
}

void MessageBoxes::openFirst() {
    auto* box = new QMessageBox(QMessageBox::Warning, window_.windowTitle(), pending_.first(),
                                QMessageBox::Ok, &window_);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this] {
        pending_.removeFirst();
        if (!pending_.isEmpty()) {
            openFirst();
        }
    });
    box->open();
}

} // namespace vek
