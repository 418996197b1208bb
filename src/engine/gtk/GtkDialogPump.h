#pragma once
// GTK start-up and event pump for the native file dialogs. Both are idempotent: GTK is started once per
// process and one pump system runs per App, so they sit beside any other GTK user in the program.

#include "engine/core/App.h"

namespace engine::gtk {

// Starts GTK once per process (gtk_init_check); false when there is no display. Main thread.
bool EnsureGtkForDialogs();

// Runs every ready GTK event once per frame, without blocking, so dialog signals arrive on the main
// thread during BeginFrame.
class GtkDialogPumpSystem final : public EngineSystem {
public:
    void BeginFrame() override;
    // Adds the pump to the running App unless it is there already.
    static void Ensure();
};

}  // namespace engine::gtk
