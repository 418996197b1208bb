#pragma once
// Test harness: a fresh App per test, a temporary data folder, a seeded random source, captured logs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Debug.h"

namespace testing_support {

struct LogLine {
    engine::LogType type;
    std::string text;
};

// Captures every log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    // Texts only, in order.
    std::vector<std::string> Texts() const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    engine::Debug::Sink previous_;
};

// Base fixture: statics reset, a fresh data folder, a new App, seed 1234, logs captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Steps n frames of dt seconds each.
    void Step(int n = 1, float dt = 0.125f);
    engine::App& app() { return *app_; }
    const std::string& dataDir() const { return dataDir_; }
    // Destroys the App (OnApplicationQuit, prefs saved) and makes a new one over the same data folder.
    void Restart();

    LogCapture logs;
    std::unique_ptr<engine::App> app_;
    std::string dataDir_;
};

}  // namespace testing_support
