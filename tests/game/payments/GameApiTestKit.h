#pragma once
// Shared set-up of the game-server tests: the kit's components over a stand-in server, and stepping
// frames until something arrives from the real loopback server.

#include <chrono>
#include <memory>
#include <thread>

#include "gameserver/GameServerStandin.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/GameApiManager.h"
#include "game/payments/WaittingUI.h"
#include "support/Harness.h"

namespace hexfall::testkit {

constexpr const char* kSalt = "hexfall-sign-salt";

// Makes FunctionDefine (host, salt, branch), WaittingUI and GameApiManager, and steps once so they start.
inline void MakeKit(testing_support::EngineTest& test, const std::string& host, bool isPayCenter,
                    const std::function<void(int)>& step) {
    (void)test;
    auto& fd = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
    PaymentSettings s;
    s.payCenterUrl = host;
    s.authKey = kSalt;
    s.isPayCenter = isPayCenter;
    fd.Configure(s);
    GameObject& waitRoot = CreateGameObject("WaittingUI");
    WaittingUI::CreateTemplate(waitRoot);
    waitRoot.AddComponent<WaittingUI>();
    CreateGameObject("GameApiManager").AddComponent<NetWork::GameApiManager>();
    step(1);
}

}  // namespace hexfall::testkit
