#pragma once
// Shared pieces of the achievement and mission tests: coin rewards whose claims land in the wallet at
// once (no fly-in in these scenes), the saved JSON text of a file, and a canvas to build pages on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/ui/Canvas.h"
#include "game/frame/BankSystem.h"
#include "game/frame/SaveSystem.h"
#include "game/rewards/RewardSO.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {

class RewardsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BankSystem::Instance();
    }

    static std::shared_ptr<const RewardSO> Coins(int amount) {
        auto r = std::make_shared<RewardSO>();
        r->id = "COINS_" + std::to_string(amount);
        r->rewardType = RewardType::Coin;
        r->rewardAmount = amount;
        return r;
    }

    int Wallet() { return BankSystem::Instance()->Coin(); }

    // The unscrambled JSON text of a save file.
    std::string SavedText(const std::string& fileName) {
        std::ifstream in(std::filesystem::path(dataDir()) / fileName, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return SaveSystem::XOROperator(bytes.str(), SaveSystem::KEY());
    }
    // Writes a save file holding that JSON text.
    void WriteSaved(const std::string& fileName, const std::string& json) {
        std::ofstream out(std::filesystem::path(dataDir()) / fileName, std::ios::binary);
        out << SaveSystem::XOROperator(json, SaveSystem::KEY());
    }

    // A stretched holder under a fresh canvas, as the menu gives a page.
    Transform& PageHolder() {
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        return scenes::MakeUiObject("Page", canvas.transform(), scenes::Box::Stretch()).transform();
    }
};

}  // namespace hexfall
