#pragma once
// The menu's daily page and home entries built as the menu scene builds them (under a canvas made with
// scenes::MakeCanvas, beside the reward fly-in), with the calendar's owner made first as the loading
// scene makes it. Every wallet change is recorded; the local clock is fixed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/BankSystem.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/DailyLoginDataController.h"
#include "game/rewards/DailyLoginUI.h"
#include "game/rewards/LuckyWheel.h"
#include "game/rewards/VFXRewardController.h"
#include "scenes/MenuPages.h"
#include "scenes/RewardScene.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {

class HomeMenuTest : public testing_support::EngineTest {
protected:
    static constexpr float kDt = 1.0f / 64;

    void SetUp() override {
        EngineTest::SetUp();
        SetClockOverride(kStart);
        BankSystem::Instance();
        DailyLoginDataController::Instance();
        UIEvent::OnCurrencyChanged().AddListener(nullptr, "record", [this] {
            steps.push_back({BankSystem::Instance()->Coin(), BankSystem::Instance()->Gem()});
        });
    }
    void TearDown() override {
        SetClockOverride(std::nullopt);
        EngineTest::TearDown();
    }

    // Builds a new menu visit (a scene of its own name each time) and runs its first frame.
    void LoadMenu() {
        const std::string name = "Menu" + std::to_string(++visits);
        app().world().RegisterScene(name, [this](Scene&) {
            scenes::BuildRewardFlyIn();
            Canvas& canvas = scenes::MakeCanvas("Canvas");
            Transform& root = canvas.transform();
            GameObject& page = scenes::MakeUiObject("DailyPage", root, scenes::Box::Stretch());
            GameObject& left = scenes::MakeUiObject("LeftBar", root, scenes::Box::Centered(-420, 0, 190, 600));
            GameObject& right = scenes::MakeUiObject("RightBar", root, scenes::Box::Centered(420, 0, 190, 600));
            GameObject& popups = scenes::MakeUiObject("Popups", root, scenes::Box::Stretch());
            scenes::MenuContext menu;
            menu.popups = &popups.transform();
            menu.movePage = [this](int tab) { movedTo.push_back(tab); };
            scenes::BuildDailyPage(page.transform(), menu);
            scenes::HomeBars bars{&left.transform(), &right.transform()};
            scenes::BuildHomeEntries(bars, menu);
        });
        app().world().LoadSceneNow(name);
        Step(1, kDt);
    }

    // Steps until the scaled clock has advanced by `seconds`.
    void StepSeconds(float seconds) {
        const float end = Time::time + seconds;
        while (Time::time < end - 1e-6f) Step(1, kDt);
    }

    DailyLoginDataCollection& calendar() { return DailyLoginDataController::Instance()->DailyLoginDataCollection(); }
    DailyLoginController& page() { return *FindObjectOfType<DailyLoginController>(); }
    DailyButtonUI& day(int d) { return *page().dailyButtons[static_cast<size_t>(d - 1)]; }
    DailyLoginMenuButtonUI& badge() { return *FindObjectOfType<DailyLoginMenuButtonUI>(); }
    LuckySpinPopupController& wheelEntry() { return *FindObjectOfType<LuckySpinPopupController>(); }
    SpinningWheelController& wheel() {
        return *wheelEntry().luckySpinPanel->GetComponent<SpinningWheelController>();
    }
    int Coins() { return BankSystem::Instance()->Coin(); }
    int Gems() { return BankSystem::Instance()->Gem(); }

    static inline const DateTime kStart = DateTime::FromParts(2024, 5, 1, 12, 0, 0);

    // (coins, gems) after each wallet change.
    std::vector<std::pair<int, int>> steps;
    std::vector<int> movedTo;
    int visits = 0;
};

}  // namespace hexfall
