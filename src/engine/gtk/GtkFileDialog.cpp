/*
 * Turns a request into a GTK native file chooser and returns while it is still open. Show hands a
 * heap record with the chooser and the completion to the "response" signal; OnResponse takes it
 * back, reads the path and calls done. The signal needs a pumped main context, so Show makes sure
 * of the pump first. Without a display, done gets nullopt before Show returns.
 */
#include "engine/gtk/GtkFileDialog.h"

#include <gtk/gtk.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/gtk/GtkRuntime.h"

namespace engine::gtk {
namespace {

// Lives from show to response, independent of the FileDialog object that asked.
struct PendingDialog {
    GtkFileChooserNative* native = nullptr;
    FileDialogDone done;
};

void OnResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
    // Takes back the record Show released, so it is freed when this handler ends.
    std::unique_ptr<PendingDialog> pending(static_cast<PendingDialog*>(data));
    std::optional<std::string> path;
    // Any other response, such as cancel, leaves path empty and so reports nullopt.
    if (response == GTK_RESPONSE_ACCEPT) {
        if (char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
            // GTK hands over an allocated string: it is copied here, then freed with g_free.
            path = name;
            g_free(name);
        }
    }
    // The signal holds its own reference while it runs, so dropping ours here is safe.
    g_object_unref(pending->native);
    // Comes last, with the chooser already released, so done may start another request.
    if (pending->done) pending->done(path);
}

void Show(GtkFileChooserAction action, const FileDialogRequest& request, FileDialogDone done) {
    if (!EnsureGtk()) {
        Debug::LogWarning("No display for the file dialog: \"" + request.title + "\" cancelled");
        if (done) done(std::nullopt);
        return;
    }
    GtkPumpSystem::Ensure();
    const bool save = action == GTK_FILE_CHOOSER_ACTION_SAVE;
    // The reference returned here is ours and is held until OnResponse drops it. An underscore in
    // a label marks the keyboard mnemonic.
    GtkFileChooserNative* native = gtk_file_chooser_native_new(request.title.c_str(), nullptr, action,
                                                               save ? "_Save" : "_Open", "_Cancel");
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
    gtk_file_chooser_set_select_multiple(chooser, FALSE);
    if (save) {
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        if (!request.defaultName.empty())
            gtk_file_chooser_set_current_name(chooser, request.defaultName.c_str());
    }
    if (!request.startFolder.empty())
        gtk_file_chooser_set_current_folder(chooser, request.startFolder.c_str());
    for (const FileFilter& f : request.filters) {
        GtkFileFilter* filter = gtk_file_filter_new();  // floating: the chooser takes it
        gtk_file_filter_set_name(filter, f.name.c_str());
        for (const std::string& pattern : f.patterns) gtk_file_filter_add_pattern(filter, pattern.c_str());
        gtk_file_chooser_add_filter(chooser, filter);
    }
    auto pending = std::make_unique<PendingDialog>(PendingDialog{native, std::move(done)});
    // From here the signal owns the record. Connecting before the show means no response can be
    // missed.
    g_signal_connect(native, "response", G_CALLBACK(OnResponse), pending.release());
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

}  // namespace

void GtkFileDialog::Open(const FileDialogRequest& request, FileDialogDone done) {
    Show(GTK_FILE_CHOOSER_ACTION_OPEN, request, std::move(done));
}

void GtkFileDialog::Save(const FileDialogRequest& request, FileDialogDone done) {
    Show(GTK_FILE_CHOOSER_ACTION_SAVE, request, std::move(done));
}

void InstallGtkFileDialog() {
    SetFileDialogFactory([]() -> std::unique_ptr<FileDialog> { return std::make_unique<GtkFileDialog>(); });
}

}  // namespace engine::gtk
