#include "platform/clock.h"

#include <QTimer>

namespace vek {
namespace {

class QtTicker : public Ticker {
public:
    explicit QtTicker(std::function<void()> onTick) {
        // A coarse timer may fire early, and the controller relies on the pause between frames.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(onTick));
    }

    void start(Milliseconds period) override { timer_.start(period); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Ticker> QtClock::makeTicker(std::function<void()> onTick) {
    return std::make_unique<QtTicker>(std::move(onTick));
}

Microseconds QtClock::now() const {
    return std::chrono::duration_cast<Microseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace vek
