#pragma once
// Lifecycle probe: a component that records each callback it receives as "<label>.<Callback>" into a
// shared list, and runs optional hooks so a test can act from inside a callback.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

using CallList = std::vector<std::string>;

class Probe : public engine::Component {
  public:
    // Records into calls (which must outlive the probe's callbacks) under label.
    Probe(CallList& calls, std::string label) : calls_(&calls), label_(std::move(label)) {}

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void FixedUpdate() override { Record("FixedUpdate", onFixedUpdate); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Record("OnApplicationQuit", onQuit); }

    // Hooks run right after the call is recorded.
    std::function<void()> onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDisable,
        onDestroy, onQuit;
    // When false, FixedUpdate/Update/LateUpdate are not recorded (their hooks still run).
    bool recordFrames = true;

    const std::string& label() const { return label_; }

  private:
    void Record(const char* what, const std::function<void()>& hook);
    CallList* calls_;
    std::string label_;
};

// Number of entries of calls equal to entry.
int CountOf(const CallList& calls, const std::string& entry);
// Index of the first entry equal to entry, or -1.
int IndexOf(const CallList& calls, const std::string& entry);
// The entries that start with prefix, in order.
CallList Only(const CallList& calls, const std::string& prefix);

}  // namespace testing_support
