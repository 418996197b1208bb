/*
 * Lets GTK live inside the game's own loop instead of gtk_main: one guarded start, then a
 * per-frame drain of the default context.
 */
#include "engine/gtk/GtkRuntime.h"

#include <gtk/gtk.h>

#include "engine/core/Debug.h"

namespace engine::gtk {

bool EnsureGtk() {
    static const bool ok = [] {
        const bool ready = gtk_init_check(nullptr, nullptr);
        if (!ready)
            Debug::LogWarning(
                "GTK could not start (no display): pages open in the system browser, file dialogs report cancel");
        return ready;
    }();
    return ok;
}

void GtkPumpSystem::BeginFrame() {
    // FALSE forbids waiting, so the loop ends once no source is ready.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

void GtkPumpSystem::Ensure() {
    App* app = App::Current();
    if (app && !app->GetSystem<GtkPumpSystem>()) app->AddSystem<GtkPumpSystem>();
}

}  // namespace engine::gtk
