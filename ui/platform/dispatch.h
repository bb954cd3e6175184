#pragma once
// The boundary where Qt calls into the program's handlers. A failure that escapes a handler
// ends that handler only: it is reported in the error box and the event counts as handled.
// It must never unwind through Qt's own frames, which do not support exceptions.

#include <functional>
#include <type_traits>
#include <utility>

// Runs body; a failure escaping it goes to the application's failure report.
void Dispatch(const std::function<void()>& body);

// Wraps a handler for use as a Qt slot, e.g.
//   connect(BitBtn1, &QPushButton::clicked, this, Dispatched([this] { BitBtn1Click(BitBtn1); }));
// The signal's arguments are passed on when the handler takes them, and dropped when it takes none.
template <class Handler>
auto Dispatched(Handler handler)
{
    return [handler = std::move(handler)](auto&&... args) mutable {
        Dispatch([&] {
            if constexpr (std::is_invocable_v<Handler&, decltype(args)...>)
                std::invoke(handler, std::forward<decltype(args)>(args)...);
            else
                std::invoke(handler);
        });
    };
}
