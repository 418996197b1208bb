// The no-network panel: the reachability answer, the panel it shows, one live panel per scene.
#include "game/menu/CheckInternet.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// Both tests that install a reachability probe build on this fixture, which takes it out again
// afterwards. Each test makes its own panels, because the instance that the class hands out
// depends on which panels are alive at that moment.
class CheckInternetTest : public testing_support::EngineTest {
protected:
    // The probe is set through a static call, and the first test's lambda captures a local by
    // reference. It is cleared before the base teardown, so nothing later can call into a variable
    // that is gone.
    void TearDown() override {
        Device::SetReachabilityProbe(nullptr);
        EngineTest::TearDown();
    }
    CheckInternet& MakePanel(const char* name) {
        GameObject& go = CreateGameObject(name);
        auto& check = go.AddComponent<CheckInternet>();
        check.BG = &CreateGameObject("BG", &go.transform());
        check.Go = &CreateGameObject("Go", &go.transform());
        return check;
    }
    // Shown and Hidden each demand that BG and Go agree, so a panel with only one of them switched
    // on fails both checks.
    static bool Shown(const CheckInternet& c) { return c.BG->activeSelf() && c.Go->activeSelf(); }
    static bool Hidden(const CheckInternet& c) { return !c.BG->activeSelf() && !c.Go->activeSelf(); }
};

TEST_F(CheckInternetTest, AnswersReachabilityAndShowsThePanelOnlyWhenUnreachable) {
    CheckInternet& check = MakePanel("NoNetwork");
    Step();
    EXPECT_TRUE(Hidden(check));  // hidden when it starts
    bool reachable = true;
    Device::SetReachabilityProbe([&reachable] { return reachable; });

    EXPECT_TRUE(CheckInternet::Instance()->CheckInternetInformation());
    EXPECT_TRUE(Hidden(check));
    reachable = false;
    EXPECT_FALSE(CheckInternet::Instance()->CheckInternetInformation());
    EXPECT_TRUE(Shown(check));
    check.DisableTab();
    EXPECT_TRUE(Hidden(check));
}

TEST_F(CheckInternetTest, ASecondPanelDestroysItsOwnObjectAndTheFirstStaysTheInstance) {
    CheckInternet& first = MakePanel("First");
    MakePanel("Second");
    Step();
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(CheckInternet::Instance(), &first);

    Destroy(first.gameObject());
    Step();
    EXPECT_EQ(CheckInternet::Instance(), nullptr);  // not created when missing
    // No frame runs between adding the third panel and the check, so a panel has to become the
    // instance as soon as it is added.
    CheckInternet& third = MakePanel("Third");
    EXPECT_EQ(CheckInternet::Instance(), &third);
}

TEST_F(CheckInternetTest, MenuPromptsCarryTheNoNetworkPanel) {
    Canvas& canvas = scenes::MakeCanvas("Canvas");
    GameObject& popups = scenes::MakeUiObject("Popups", canvas.transform(), scenes::Box::Stretch());
    scenes::MenuContext menu;
    menu.popups = &popups.transform();
    scenes::BuildMenuPrompts(menu);
    Step();
    CheckInternet* check = CheckInternet::Instance();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(Hidden(*check));
    Device::SetReachabilityProbe([] { return false; });
    EXPECT_FALSE(check->CheckInternetInformation());
    Step(4, 0.0625f);
    // activeInHierarchy also covers the parents, so this fails if the panel sits under a prompt
    // that is still switched off.
    EXPECT_TRUE(check->Go->activeInHierarchy());
    check->Go->transform().Find("Close")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(Hidden(*check));
}

}  // namespace
}  // namespace hexfall
