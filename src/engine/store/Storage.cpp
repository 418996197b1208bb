/*
 * Locates the data folder and reads, replaces and sets aside files in it. An override wins over
 * the environment lookup, and both are consulted again on each DataPath call. Writes fill a
 * temporary file, sync it and rename it over the target, so an interrupted write leaves the old
 * content in place.
 */
#include "engine/store/Storage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Debug.h"

namespace engine {
namespace fs = std::filesystem;

bool Storage::simulateCrashBeforeRename = false;

namespace {
std::string& Override() {
    static std::string path;
    return path;
}

std::string DefaultDataPath() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* env = std::getenv("HEXFALL_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hexfall";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hexfall";
    return "./hexfall-data";
}
}  // namespace

const std::string& Storage::DataPath() {
    static std::string resolved;
    // Overwrites the one string that earlier callers hold a reference to, so copy the result to
    // keep it.
    resolved = Override().empty() ? DefaultDataPath() : Override();
    std::error_code ec;
    fs::create_directories(resolved, ec);
    return resolved;
}

void Storage::SetDataPath(std::string path) { Override() = std::move(path); }

std::string Storage::PathOf(const std::string& fileName) { return (fs::path(DataPath()) / fileName).string(); }

bool Storage::WriteFileAtomic(const std::string& path, const std::string& bytes) {
    // Sits beside the target so the rename stays within one file system.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Debug::LogError("Cannot write " + path + ": cannot open temporary file");
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Each step stands left of "&& ok" so it runs even after a failure; fclose must, to release
    // the handle. fflush hands the data to the system and fsync puts it on disk, both before the
    // rename exposes it.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        Debug::LogError("Cannot write " + path + ": write failed");
        std::remove(tmp.c_str());
        return false;
    }
    if (simulateCrashBeforeRename) return false;
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        Debug::LogError("Cannot write " + path + ": " + ec.message());
        std::remove(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with its folder.
    std::string dir = fs::path(path).parent_path().string();
    // Best effort: the new file is already in place, so a failure here still returns true.
    if (int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

std::optional<std::string> Storage::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail bit only on ss, so it comes back as an empty string, not
    // nullopt.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Storage::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void Storage::KeepAsBackup(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    fs::rename(path, path + ".bak", ec);
    if (ec) Debug::LogWarning("Cannot keep a backup of " + path + ": " + ec.message());
}

}  // namespace engine
