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
    const auto showNext = [this] {
        pending_.removeFirst();
        if (!pending_.isEmpty()) {
            openFirst();
        }
    };
    // A double click on the button finishes the box twice.
    connect(box, &QDialog::finished, this, showNext, Qt::SingleShotConnection);
    box->open();
}

} // namespace vek
