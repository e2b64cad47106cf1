/*
 * Keeps messages in a queue and shows one box at a time. The front entry belongs to the box on the
 * screen and stays until that box finishes, when its handler removes it and opens the next.
 */
#include "platform/message_boxes.h"

#include <QMessageBox>

#include <algorithm>

namespace vek {
namespace {

// A source that repeats itself must not bury the user in boxes.
constexpr int maxPendingPerText = 2;

} // namespace

std::optional<int> MessageBoxes::show(const QString& text, std::function<void()> closed) {
    // The message on the screen counts too, so a third equal text is refused until one of the two
    // is closed.
    if (std::ranges::count(pending_, text, &Pending::text) >= maxPendingPerText) {
        return std::nullopt;
    }
    pending_.push_back({++lastNumber_, text, std::move(closed)});
    if (pending_.size() == 1) {
        openFirst();
    }
    return lastNumber_;
}

bool MessageBoxes::amend(int number, const QString& text) {
    const auto message = std::ranges::find(pending_, number, &Pending::number);
    if (message == pending_.end()) {
        return false;
    }
    message->text = text;
    if (message == pending_.begin() && shown_) {
        shown_->setText(text);
    }
    return true;
}

void MessageBoxes::openFirst() {
    auto* box = new QMessageBox(QMessageBox::Warning, window_.windowTitle(), pending_.front().text,
                                QMessageBox::Ok, &window_);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    shown_ = box;
    const auto showNext = [this] {
        // Moved out before its entry is erased, and called last, so that a callback which shows
        // another message finds the queue already up to date.
        const std::function<void()> closed = std::move(pending_.front().closed);
        pending_.erase(pending_.begin());
        if (!pending_.empty()) {
            openFirst();
        }
        if (closed) {
            closed();
        }
    };
    // A double click on the button finishes the box twice.
    connect(box, &QDialog::finished, this, showNext, Qt::SingleShotConnection);
    box->open();
}

} // namespace vek
