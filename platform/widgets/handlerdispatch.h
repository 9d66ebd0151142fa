#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace widgets {

// No exception may cross the Qt event loop. Every event handler of the module
// runs through Dispatch(), which swallows the silent abort and hands any other
// failure to the module's handler of unhandled exceptions.
namespace HandlerDispatch {

using UnhandledHandler = std::function<void(const std::exception &)>;

// The handler of unhandled exceptions while this object lives: the
// application object that runs the module's windows owns one. One exists at
// a time; without one a failure is shown in a plain error message box.
class UnhandledFailures
{
public:
    // Throws std::logic_error when another one exists.
    explicit UnhandledFailures(UnhandledHandler handler);
    ~UnhandledFailures();
    UnhandledFailures(const UnhandledFailures &) = delete;
    UnhandledFailures &operator=(const UnhandledFailures &) = delete;
};

// Runs `handler`; returns false when it failed (silently or not).
bool run(const std::function<void()> &handler);

// Reports a failure caught elsewhere exactly as run() would.
void report(const std::exception &failure);

} // namespace HandlerDispatch

// Connects a signal to a handler that runs through HandlerDispatch::run.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection Dispatch(Sender *sender, Signal signal, QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto &&...args) {
        HandlerDispatch::run([&] {
            if constexpr (std::is_invocable_v<Handler, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    });
}

} // namespace widgets
