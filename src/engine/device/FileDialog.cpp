/*
 * Keeps one factory for the whole program and asks it for a new dialog on each CreateFileDialog
 * call. When it is empty or yields null, the caller gets a dialog that answers nullopt inside Open
 * or Save, so a completion may run before the request returns.
 */
#include "engine/device/FileDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

FileDialogFactory& Factory() {
    // Built on first use, so the reset registration below can rely on it during static
    // initialisation.
    static FileDialogFactory factory;
    return factory;
}

const bool kResetRegistered = (RegisterStaticReset([] { Factory() = nullptr; }), true);

// Where no dialog can be shown the caller still gets its answer, so its flow ends cleanly.
class NoFileDialog final : public FileDialog {
public:
    void Open(const FileDialogRequest& request, FileDialogDone done) override { Cancel(request, done); }
    void Save(const FileDialogRequest& request, FileDialogDone done) override { Cancel(request, done); }

private:
    static void Cancel(const FileDialogRequest& request, const FileDialogDone& done) {
        Debug::LogWarning("No file dialog on this platform: \"" + request.title + "\" cancelled");
        if (done) done(std::nullopt);
    }
};

}  // namespace

std::unique_ptr<FileDialog> CreateFileDialog() {
    (void)kResetRegistered;
    if (Factory())
        if (auto dialog = Factory()()) return dialog;
    return std::make_unique<NoFileDialog>();
}

void SetFileDialogFactory(FileDialogFactory factory) {
    Factory() = std::move(factory);
}

}  // namespace engine
