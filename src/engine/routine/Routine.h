#pragma once
// Routines: C++20 coroutines owned by a component and advanced once per frame, after Update.
//
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; Toggle(); } }
//   StartCoroutine(Blink());
//
// A started routine runs synchronously up to its first suspension. It can wait for the next frame,
// scaled or real seconds, a condition, a nested Routine (started at the co_await) or another started
// routine's handle. It ends when its owner is disabled or destroyed, or when stopped.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;  // scaled game seconds
};
struct WaitForSecondsRealtime {
    float seconds;  // real seconds
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Identifies a started routine; default-constructed means none.
struct RoutineHandle {
    unsigned long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};
// Awaitable: waits until the started routine behind handle has ended (or was stopped).
struct WaitForRoutine {
    RoutineHandle handle;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, NextFrame, Scaled, Realtime, Until, While, Child, Started };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float target = 0;          // end time of a Scaled/Realtime wait
        int suspendFrame = 0;      // frame the wait began in; nothing resumes in that same frame
        std::function<bool()> predicate;
        std::unique_ptr<Routine> child;
        RoutineHandle awaited;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Every co_await in a routine body goes through these.
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(WaitForRoutine w);
        struct ChildAwaiter {
            promise_type* parent;
            std::unique_ptr<Routine> child;
            bool await_ready() noexcept { return false; }
            bool await_suspend(Handle) noexcept;  // runs the child now; suspends only if it did not finish
            void await_resume() noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Runs the body until its first suspension (or its end). Returns true when it ended.
    bool Begin();
    // Advances the routine if its wait is over; returns true once it has ended.
    // isRunning tells whether a started routine (for WaitForRoutine) is still alive.
    bool Step(const std::function<bool(RoutineHandle)>& isRunning);

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    bool Ready(const std::function<bool(RoutineHandle)>& isRunning);
    Handle h_{};
};

}  // namespace engine
