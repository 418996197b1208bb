/*
 * Stands in for a native dialog by sending every Open and Save to one shared script. Request logs
 * what was asked, then takes the oldest queued answer or parks the completion until AnswerPending
 * supplies one. Both queues run first in, first out.
 */
#include "engine/device/FileDialogScript.h"

namespace engine {
namespace {

class ScriptedFileDialog final : public FileDialog {
public:
    explicit ScriptedFileDialog(std::shared_ptr<FileDialogScript> script) : script_(std::move(script)) {}
    void Open(const FileDialogRequest& request, FileDialogDone done) override {
        script_->Request(FileDialogScript::Kind::Open, request, std::move(done));
    }
    void Save(const FileDialogRequest& request, FileDialogDone done) override {
        script_->Request(FileDialogScript::Kind::Save, request, std::move(done));
    }

private:
    std::shared_ptr<FileDialogScript> script_;
};

}  // namespace

void FileDialogScript::Request(Kind kind, const FileDialogRequest& request, FileDialogDone done) {
    asked_.push_back({kind, request});
    if (answers_.empty()) {
        pending_.push_back(std::move(done));
        return;
    }
    // Taken off the queue before done runs, so a completion that asks again gets the next answer.
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    if (done) done(answer);
}

bool FileDialogScript::AnswerPending(const std::optional<std::string>& path) {
    if (pending_.empty()) return false;
    FileDialogDone done = std::move(pending_.front());
    pending_.pop_front();
    if (done) done(path);
    return true;
}

std::shared_ptr<FileDialogScript> InstallScriptedFileDialog(std::shared_ptr<FileDialogScript> script) {
    // The factory and each dialog share ownership, so the script stays alive without the caller's
    // pointer.
    SetFileDialogFactory(
        [script]() -> std::unique_ptr<FileDialog> { return std::make_unique<ScriptedFileDialog>(script); });
    return script;
}

}  // namespace engine
