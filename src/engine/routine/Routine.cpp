/*
 * Drives coroutines by recording in the promise what a co_await waits for, then testing that
 * record on later steps. Begin runs a body to its first suspension; Step checks the wait through
 * Ready and resumes the body once it is over. A nested routine that does not finish at once is
 * moved into its parent's promise and stepped through the parent, so destroying the parent's frame
 * destroys the child too.
 */
#include "engine/routine/Routine.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// The frame a wait begins in. Between frames (test code, start-up) that is the frame already ended,
// so the very next frame counts as "next".
int SuspendFrame() { return Time::inFrame ? Time::frameCount : Time::frameCount - 1; }
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // A throwing routine ends; the game goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine ended by exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine ended by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    suspendFrame = SuspendFrame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Scaled;
    // The end time is fixed here: at time 10 a wait of 0.5 ends on the first step that sees
    // Time::time at 10.5 or later.
    target = Time::time + w.seconds;
    suspendFrame = SuspendFrame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::Realtime;
    target = Time::unscaledTime + w.seconds;
    suspendFrame = SuspendFrame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    predicate = std::move(w.predicate);
    suspendFrame = SuspendFrame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = WaitKind::While;
    predicate = std::move(w.predicate);
    suspendFrame = SuspendFrame();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForRoutine w) {
    wait = WaitKind::Started;
    awaited = w.handle;
    suspendFrame = SuspendFrame();
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{this, std::make_unique<Routine>(std::move(child))};
}

// Returning false resumes the parent without suspending it. If the child is still waiting,
// ownership moves to the parent's promise, where later Steps can reach it.
bool Routine::promise_type::ChildAwaiter::await_suspend(Handle) noexcept {
    if (!child || child->Begin()) return false;  // finished at once: the parent goes straight on
    parent->wait = WaitKind::Child;
    parent->child = std::move(child);
    return true;
}

bool Routine::Begin() {
    if (!h_ || h_.done()) return true;
    h_.resume();
    return h_.done();
}

bool Routine::Ready(const std::function<bool(RoutineHandle)>& isRunning) {
    auto& p = h_.promise();
    switch (p.wait) {
        case WaitKind::None: return true;
        case WaitKind::Child: return false;  // handled by Step
        default: break;
    }
    // A wait begun during frame 7 is not tested until frameCount reaches 8, so even zero seconds
    // or a condition already true costs a frame.
    if (Time::frameCount <= p.suspendFrame) return false;
    switch (p.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Scaled: return Time::time >= p.target;
        case WaitKind::Realtime: return Time::unscaledTime >= p.target;
        case WaitKind::Until: return !p.predicate || p.predicate();
        case WaitKind::While: return !p.predicate || !p.predicate();
        // Without isRunning the awaited routine counts as ended.
        case WaitKind::Started: return !isRunning || !isRunning(p.awaited);
        default: return true;
    }
}

bool Routine::Step(const std::function<bool(RoutineHandle)>& isRunning) {
    if (!h_ || h_.done()) return true;
    auto& p = h_.promise();
    if (p.wait == WaitKind::Child) {
        // When the child ends, the parent resumes in this same step.
        if (p.child && !p.child->Step(isRunning)) return false;
        p.child.reset();
        p.wait = WaitKind::None;
    } else if (!Ready(isRunning)) {
        return false;
    }
    // Cleared before resuming, because the body may reach its next co_await inside resume and
    // record a new wait there.
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    h_.resume();
    return h_.done();
}

}  // namespace engine
