#pragma once
// A scene that grants through the fly-in: a canvas holding the pool of icon templates, the popup, the
// six counters, the start point and the six landing targets, and the controller wired to them. Every
// change of the wallet is recorded with the scaled time it happened at.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/BankSystem.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/RewardIcons.h"
#include "game/rewards/RewardSO.h"
#include "game/rewards/VFXRewardController.h"
#include "support/Harness.h"

namespace hexfall {

class RewardSceneTest : public testing_support::EngineTest {
protected:
    // Exact binary frame; 0.2 s of icon spacing is about 13 frames.
    static constexpr float kDt = 1.0f / 64;

    struct Options {
        bool controller = true;
        // The pool's templates (nullopt: the game's six icon templates); an empty list gives no pool.
        std::optional<std::vector<Preallocation>> pool;
    };

    void SetUp() override {
        EngineTest::SetUp();
        BankSystem::Instance();
        UIEvent::OnCurrencyChanged().AddListener(nullptr, "record", [this] {
            coinSteps.emplace_back(Time::time, BankSystem::Instance()->Coin());
        });
    }

    // Builds and loads a scene named `name` with the options; the second scene gets an empty one.
    void LoadRewardScene(const std::string& name, Options options) {
        app().world().RegisterScene(name, [this, options](Scene&) { Build(options); });
        app().world().LoadSceneNow(name);
        Step(1, kDt);
    }
    void LoadEmptyScene(const std::string& name) {
        app().world().RegisterScene(name, [](Scene&) { CreateGameObject("Nothing"); });
        app().world().LoadSceneNow(name);
    }

    // Steps until the scaled clock has advanced by `seconds` (rounded up to whole frames).
    void StepSeconds(float seconds) {
        const float end = Time::time + seconds;
        while (Time::time < end - 1e-6f) Step(1, kDt);
    }

    static RewardSO Reward(RewardType type, int amount, BallType helper = BallType::Normal) {
        RewardSO r;
        r.id = "TEST";
        r.rewardType = type;
        r.rewardAmount = amount;
        r.helperReward = helper;
        return r;
    }

    int Coins() { return BankSystem::Instance()->Coin(); }
    int Gems() { return BankSystem::Instance()->Gem(); }
    VFXRewardController& vfx() { return *VFXRewardController::Instance(); }

    Ref<GameObject> popUp;
    Ref<ObjectPool> pool;
    std::vector<Ref<Text>> counters;
    std::vector<Ref<Transform>> targets;
    // (scaled time, coins after the change), one per wallet change.
    std::vector<std::pair<float, int>> coinSteps;

private:
    static GameObject& UiObject(const std::string& name, Transform& parent, Vector2 at) {
        GameObject& go = CreateGameObject(name, &parent);
        RectTransform& rt = RectTransform::Of(go);
        rt.anchoredPosition = at;
        return go;
    }

    void Build(const Options& options) {
        GameObject& canvas = CreateGameObject("RewardCanvas");
        canvas.AddComponent<Canvas>();
        Transform& root = canvas.transform();
        if (!options.pool || !options.pool->empty()) {
            GameObject& poolGo = UiObject("Pool", root, {});
            pool = &poolGo.AddComponent<ObjectPool>();
            pool->preAllocations = options.pool ? *options.pool : RewardIconTemplates();
        }
        GameObject& popup = UiObject("PopUp", root, {});
        popup.SetActive(false);
        popUp = &popup;
        counters.clear();
        targets.clear();
        for (int i = 0; i < kRewardItemCount; ++i) {
            const std::string item = RewardItemName(static_cast<RewardItem>(i));
            GameObject& label = UiObject(item + "Text", popup.transform(), {-300.f + 120 * i, 300});
            counters.emplace_back(&label.AddComponent<Text>());
            targets.emplace_back(&UiObject(item + "Target", root, {-400.f + 160 * i, 800}).transform());
        }
        if (!options.controller) return;
        GameObject& host = CreateGameObject("VFXReward");
        auto& c = host.AddComponent<VFXRewardController>();
        c.MiddlePos = &UiObject("Middle", root, {0, -100}).transform();
        c.PopUp = popUp;
        for (size_t i = 0; i < counters.size(); ++i) {
            c.rewardTxt[i] = counters[i];
            c.itemPos[i] = targets[i];
        }
    }
};

}  // namespace hexfall
