#pragma once
// GTK inside the game: started once per process, its main context pumped once per frame by an engine
// system, so every signal (web view, file dialog) reaches the game on the main thread during BeginFrame.

#include "engine/core/App.h"

namespace engine::gtk {

// Starts GTK once per process (gtk_init_check); false when there is no display. Main thread.
bool EnsureGtk();

// Runs every ready GTK event once per frame, without blocking.
class GtkPumpSystem final : public EngineSystem {
public:
    void BeginFrame() override;
    // Adds the pump to the running App unless it is there already.
    static void Ensure();
};

}  // namespace engine::gtk
