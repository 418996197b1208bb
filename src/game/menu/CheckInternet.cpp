/*
 * Keeps the live panel in a file-level reference that Awake claims and OnDestroy releases. A
 * failed check shows the panel as a side effect, and DisableTab hides it again.
 */
#include "game/menu/CheckInternet.h"

#include "engine/core/Statics.h"
#include "engine/device/Device.h"

namespace hexfall {
namespace {
Ref<CheckInternet> instance;
}  // namespace

CheckInternet* CheckInternet::Instance() { return instance.get(); }

void CheckInternet::Awake() {
    // The static initialiser runs once, so the reset is registered a single time however many
    // panels awake.
    static const bool resetRegistered = (RegisterStaticReset([] { instance = nullptr; }), true);
    (void)resetRegistered;
    if (CheckInternet* live = instance.get(); live && live != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
}

void CheckInternet::Start() { SetPanelShown(false); }

void CheckInternet::OnDestroy() {
    // A rejected duplicate is destroyed too; this test keeps it from clearing the live panel's
    // registration.
    if (instance.get() == this) instance = nullptr;
}

bool CheckInternet::CheckInternetInformation() {
    if (Device::IsNetworkReachable()) return true;
    SetPanelShown(true);
    return false;
}

void CheckInternet::DisableTab() { SetPanelShown(false); }

void CheckInternet::SetPanelShown(bool shown) {
    if (BG) BG->SetActive(shown);
    if (Go) Go->SetActive(shown);
}

}  // namespace hexfall
