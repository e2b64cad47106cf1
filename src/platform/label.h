#pragma once

#include "platform/look.h"

#include <QLabel>

namespace vek {

class Label : public QLabel {
public:
    explicit Label(TextStyle style = {});

    // A caption that is too long runs on to the right where a one-line transparent label has free
    // room there, and is drawn smaller otherwise.
    void setCaption(const QString& caption);

private:
    int freeRoom(int right) const;

    TextStyle style_;
    int runOn_ = 0;
    CaptionFit fitted_;
};

} // namespace vek
