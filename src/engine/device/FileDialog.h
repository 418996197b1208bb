#pragma once
// Native open and save dialogs. A request never blocks: the dialog shows and its completion runs later on
// the main thread (during a frame, while the backend's event loop is pumped), or at once when the
// platform has no dialog. Backends: GTK 3 (src/engine/gtk), a scripted stand-in for tests
// (FileDialogScript.h) and a fallback that cancels with a log line.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One filter row of a dialog: a label and shell patterns ("Level texts", {"*.txt"}).
struct FileFilter {
    std::string name;
    std::vector<std::string> patterns;
};

struct FileDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;  // empty: every file
    std::string startFolder;          // empty: the backend's own choice
    std::string defaultName;          // save only: the suggested file name
};

// The chosen path, or nullopt when the dialog was cancelled or could not be shown.
using FileDialogDone = std::function<void(const std::optional<std::string>& path)>;

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // Shows an open dialog for one existing file; done runs exactly once.
    virtual void Open(const FileDialogRequest& request, FileDialogDone done) = 0;
    // Shows a save dialog (it asks before replacing a file); done runs exactly once.
    virtual void Save(const FileDialogRequest& request, FileDialogDone done) = 0;
};

using FileDialogFactory = std::function<std::unique_ptr<FileDialog>()>;

// A dialog from the installed factory; without one (or when it gives none) a dialog that reports
// cancel with a log line. Never nullptr. Main thread.
std::unique_ptr<FileDialog> CreateFileDialog();
// Installs the factory CreateFileDialog uses (the GTK backend at start-up, the script in tests);
// nullptr removes it. ResetStatics removes it too.
void SetFileDialogFactory(FileDialogFactory factory);

}  // namespace engine
