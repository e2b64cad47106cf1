#pragma once

#include "platform/clock.h"
#include "platform/event.h"

#include <QObject>

namespace vek {

class Timer : public QObject {
public:
    enum class Mode { Off, Single, Repeating };

    Timer(Clock& clock, Milliseconds period);

    PlainEvent action;

    // Counts from now, except that a timer which repeats already keeps its beat.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }

    // Counts the full period again from now, also after a single shot has fired.
    void restart();

private:
    void tick();

    Milliseconds period_;
    Mode mode_ = Mode::Off;
    std::unique_ptr<Ticker> ticker_;
};

} // namespace vek
