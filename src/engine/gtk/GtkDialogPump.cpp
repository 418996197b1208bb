/*
 * Starts GTK and drains its default main context each frame, so dialog signals fire inside
 * BeginFrame.
 */
#include "engine/gtk/GtkDialogPump.h"

#include <gtk/gtk.h>

#include "engine/core/Debug.h"

namespace engine::gtk {

bool EnsureGtkForDialogs() {
    // Keeps the first result: a failed start is not retried and warns once.
    static const bool ready = [] {
        const bool ok = gtk_init_check(nullptr, nullptr);
        if (!ok) Debug::LogWarning("GTK could not start (no display): file dialogs report cancel");
        return ok;
    }();
    return ready;
}

void GtkDialogPumpSystem::BeginFrame() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

void GtkDialogPumpSystem::Ensure() {
    App* app = App::Current();
    if (app && !app->GetSystem<GtkDialogPumpSystem>()) app->AddSystem<GtkDialogPumpSystem>();
}

}  // namespace engine::gtk
