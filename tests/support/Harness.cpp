/*
 * Isolates tests from each other by giving each one its own data folder and App over freshly reset
 * statics. SetUp points storage at the folder before prefs are reloaded and the App is made;
 * TearDown takes it apart in reverse, and Restart swaps only the App. LogCapture works separately,
 * by replacing the debug sink for as long as it lives.
 */
#include "support/Harness.h"

#include <filesystem>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Storage.h"

namespace testing_support {

LogCapture::LogCapture() {
    // The sink holds this, so the capture must stay at one address until its destructor puts the
    // previous sink back.
    previous_ = engine::Debug::SetSink(
        [this](engine::LogType t, std::string_view text) { lines_.push_back({t, std::string(text)}); });
}

LogCapture::~LogCapture() { engine::Debug::SetSink(previous_); }

bool LogCapture::Contains(const std::string& text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

void EngineTest::SetUp() {
    namespace fs = std::filesystem;
    static std::mt19937_64 names(std::random_device{}());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = (fs::temp_directory_path() /
                ("hexfall-test-" + std::string(info->name()) + "-" + std::to_string(names() % 1000000000)))
                   .string();
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    engine::Storage::SetDataPath(dataDir_);
    engine::ResetStatics();
    engine::PlayerPrefs::Reload();
    engine::Random::InitState(1234);
    app_ = std::make_unique<engine::App>();
}

void EngineTest::TearDown() {
    // The App goes first, while the storage path still names this test's folder, because quitting
    // saves prefs.
    app_.reset();
    engine::ResetStatics();
    engine::PlayerPrefs::Reload();
    engine::Storage::simulateCrashBeforeRename = false;
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing out of the teardown.
    std::filesystem::remove_all(dataDir_, ec);
    engine::Storage::SetDataPath("");
}

void EngineTest::Step(int n, float dt) {
    for (int i = 0; i < n; ++i) app_->Step(dt);
}

void EngineTest::Restart() {
    app_.reset();
    engine::ResetStatics();
    engine::PlayerPrefs::Reload();
    app_ = std::make_unique<engine::App>();
}

}  // namespace testing_support
