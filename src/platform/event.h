#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace vek {

void reportUnhandledError(const std::exception& error);

template <class Signature>
class Event;

// One event of one control, bound to at most one handler.
template <class Result, class... Args>
class Event<Result(Args...)> {
public:
    void bind(std::function<Result(Args...)> handler) { handler_ = std::move(handler); }
    bool bound() const { return static_cast<bool>(handler_); }

    // An error stops here: it can't cross Qt's event loop, and the sender must live on.
    Result raise(Args... args) const {
        try {
            if (handler_) {
                return handler_(std::forward<Args>(args)...);
            }
        } catch (const std::exception& error) {
            reportUnhandledError(error);
        }
        return Result();
    }

private:
    std::function<Result(Args...)> handler_;
};

using PlainEvent = Event<void()>;
// A MouseDown handler that returns true takes the press.
using MouseButtonEvent = Event<bool(int x, int y)>;

} // namespace vek
