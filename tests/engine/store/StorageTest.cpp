// Storage: atomic writes that survive a crash before the rename, backups of unreadable files, the data
// folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/store/Storage.h"
#include "support/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using StorageTest = testing_support::EngineTest;

// Runs Storage against real files in the fixture's data folder: replacing a file through a
// temporary, simulating a crash before the rename, moving a bad file to .bak, and choosing the
// data folder. The write tests put known bytes at a path, disturb the next step and read the path
// again to see which content won. The crash flag, the data path and the environment are shared by
// the whole process, so tests that change them put them back.
TEST_F(StorageTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const std::string path = Storage::PathOf("save.dat");
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "first"));
    // The explicit length of 7 keeps the embedded NUL; built from the bare literal, the string
    // would stop after "sec".
    ASSERT_TRUE(Storage::WriteFileAtomic(path, std::string("sec\0ond", 7)));
    EXPECT_EQ(Storage::ReadFile(path), std::string("sec\0ond", 7));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(Storage::ReadFile(Storage::PathOf("missing.dat")).has_value());
}

TEST_F(StorageTest, CrashBeforeRenameLosesNothing) {
    const std::string path = Storage::PathOf("save.dat");
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "kept"));
    Storage::simulateCrashBeforeRename = true;
    EXPECT_FALSE(Storage::WriteFileAtomic(path, "half-written replacement"));
    Storage::simulateCrashBeforeRename = false;
    EXPECT_EQ(Storage::ReadFile(path), "kept");
    // The next write after the "restart" goes through over the leftover temporary.
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "new"));
    EXPECT_EQ(Storage::ReadFile(path), "new");
}

TEST_F(StorageTest, WriteIntoAMissingFolderFailsWithALogLine) {
    // Parent folders are not created by a write, unlike the data folder itself, which DataPath
    // creates.
    EXPECT_FALSE(Storage::WriteFileAtomic(dataDir() + "/no/such/folder/x.dat", "x"));
    EXPECT_TRUE(logs.Contains("Cannot write"));
}

TEST_F(StorageTest, KeepAsBackupMovesTheFileAsideReplacingAnOlderBackup) {
    const std::string path = Storage::PathOf("broken.dat");
    // An older backup is planted first, so the move has to replace an existing file.
    ASSERT_TRUE(Storage::WriteFileAtomic(path + ".bak", "older"));
    ASSERT_TRUE(Storage::WriteFileAtomic(path, "{broken"));
    Storage::KeepAsBackup(path);
    EXPECT_FALSE(Storage::Exists(path));
    EXPECT_EQ(Storage::ReadFile(path + ".bak"), "{broken");
    Storage::KeepAsBackup(path);  // nothing to keep: no-op
    // With no source file left, the second call must not touch the backup made by the first.
    EXPECT_EQ(Storage::ReadFile(path + ".bak"), "{broken");
}

// Restores an environment variable on scope exit.
class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied because later setenv calls may invalidate the pointer from getenv.
        // An unset variable leaves old_ empty, so the destructor unsets it again instead of
        // setting it to an empty string.
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard, as string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(StorageTest, DataFolderFollowsOverrideThenEnvironmentThenXdg) {
    // The guards restore all three variables even if the test leaves early.
    EnvGuard dir("HEXFALL_DATA_DIR"), xdg("XDG_DATA_HOME"), home("HOME");
    Storage::SetDataPath("");
    unsetenv("HEXFALL_DATA_DIR");
    setenv("XDG_DATA_HOME", (dataDir() + "/xdg").c_str(), 1);
    EXPECT_EQ(Storage::DataPath(), dataDir() + "/xdg/hexfall");
    EXPECT_TRUE(fs::is_directory(dataDir() + "/xdg/hexfall"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (dataDir() + "/home").c_str(), 1);
    EXPECT_EQ(Storage::DataPath(), dataDir() + "/home/.local/share/hexfall");
    // HOME is still set here, so this variable wins over it. Its path is used as given, with no
    // hexfall subfolder added.
    setenv("HEXFALL_DATA_DIR", (dataDir() + "/env").c_str(), 1);
    EXPECT_EQ(Storage::DataPath(), dataDir() + "/env");
    // The environment variable also stays set, which shows that the explicit path comes first.
    Storage::SetDataPath(dataDir() + "/flag");
    EXPECT_EQ(Storage::DataPath(), dataDir() + "/flag");
    EXPECT_EQ(Storage::PathOf("prefs.json"), dataDir() + "/flag/prefs.json");
    Storage::SetDataPath(dataDir());
}

}  // namespace
