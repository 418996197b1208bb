#pragma once
// A scripted file dialog for headless tests: every request is recorded; it is answered from the queued
// answers when one is there (inside the call, like a dialog closed at once), otherwise it stays pending
// until the test answers it (like a dialog still open over later frames).

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/FileDialog.h"

namespace engine {

class FileDialogScript final {
public:
    enum class Kind { Open, Save };
    struct Asked {
        Kind kind;
        FileDialogRequest request;
    };

    // Queues the answer of a later request: a path, or nullopt for cancel.
    void QueueAnswer(std::optional<std::string> path) { answers_.push_back(std::move(path)); }
    // Answers the oldest pending request; false when none is pending.
    bool AnswerPending(const std::optional<std::string>& path);
    // Requests not answered yet.
    std::size_t PendingCount() const { return pending_.size(); }
    // Every request so far, in order.
    const std::vector<Asked>& asked() const { return asked_; }

    // Records the request and answers it now or keeps it pending (called by the dialogs).
    void Request(Kind kind, const FileDialogRequest& request, FileDialogDone done);

private:
    std::deque<std::optional<std::string>> answers_;
    std::deque<FileDialogDone> pending_;
    std::vector<Asked> asked_;
};

// Installs a factory whose dialogs all follow script. Returns script for chaining.
std::shared_ptr<FileDialogScript> InstallScriptedFileDialog(
    std::shared_ptr<FileDialogScript> script = std::make_shared<FileDialogScript>());

}  // namespace engine
