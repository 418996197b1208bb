#pragma once
// The file dialog on GTK 3: a GtkFileChooserNative shown without blocking; its answer arrives through
// the "response" signal while GtkPumpSystem pumps GTK each frame.

#include "engine/device/FileDialog.h"

namespace engine::gtk {

class GtkFileDialog final : public FileDialog {
public:
    // Without a display the request reports cancel (with a log line) inside the call.
    void Open(const FileDialogRequest& request, FileDialogDone done) override;
    void Save(const FileDialogRequest& request, FileDialogDone done) override;
};

// Installs GtkFileDialog as the factory of CreateFileDialog. Call once at start-up.
void InstallGtkFileDialog();

}  // namespace engine::gtk
