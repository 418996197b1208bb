/*
 * Appends lifecycle callbacks to a shared call list and offers searches over it, so that tests can
 * check which callbacks ran and in what order.
 */
#include "support/Probe.h"

#include <algorithm>
#include <string_view>

namespace testing_support {

void Probe::Record(const char* what, const std::function<void()>& hook) {
    const std::string_view w(what);
    const bool frameCall = w == "FixedUpdate" || w == "Update" || w == "LateUpdate";
    // Only the recording is filtered; the hook below runs either way. An entry looks like
    // "a.Update" for label "a".
    if (recordFrames || !frameCall) calls_->push_back(label_ + "." + what);
    if (hook) hook();
}

int CountOf(const CallList& calls, const std::string& entry) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
}

int IndexOf(const CallList& calls, const std::string& entry) {
    auto it = std::find(calls.begin(), calls.end(), entry);
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
}

// rfind with position 0 matches at the start only, so the prefix "a." does not pick up "ba.Start".
CallList Only(const CallList& calls, const std::string& prefix) {
    CallList out;
    for (auto& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

}  // namespace testing_support
