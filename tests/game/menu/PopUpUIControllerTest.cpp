// The shared popup animation: overshoot then settle on opening, shrink then switch off on closing, one
// scale tween at a time, on unscaled time.
#include "game/menu/PopUpUIController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/Harness.h"

namespace hexfall {
namespace {

constexpr float kDt = 0.0625f;

class PopUpUIControllerTest : public testing_support::EngineTest {
protected:
    // A hidden panel whose animation takes 0.25 s each way (4 frames), shown by the test.
    PopUpUIController& MakePopup(GameObject& panel) {
        panel.SetActive(false);
        auto& popup = panel.AddComponent<PopUpUIController>();
        popup.durationOn = 0.25f;
        popup.durationOff = 0.25f;
        return popup;
    }
    void TearDown() override {
        Time::timeScale = 1;
        EngineTest::TearDown();
    }
};

void ExpectScale(const Transform& t, Vector3 expected) {
    EXPECT_NEAR(t.localScale().x, expected.x, 1e-5f);
    EXPECT_NEAR(t.localScale().y, expected.y, 1e-5f);
    EXPECT_NEAR(t.localScale().z, expected.z, 1e-5f);
}

TEST_F(PopUpUIControllerTest, OpensThroughTheOvershootAndClosesWhileTimeIsStopped) {
    GameObject& panel = CreateGameObject("Panel");
    PopUpUIController& popup = MakePopup(panel);
    Time::timeScale = 0;  // a paused game still animates its popups

    panel.SetActive(true);
    Step(4, kDt);
    ExpectScale(panel.transform(), {1.2f, 1.2f, 1});
    Step(4, kDt);  // the 0.2 s settle starts on the frame after the overshoot ends
    ExpectScale(panel.transform(), {1, 1, 1});

    popup.OnTurnOff();
    Step(3, kDt);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_LT(panel.transform().localScale().x, 1.f);
    Step(1, kDt);
    EXPECT_FALSE(panel.activeSelf());  // no object to switch off: its own object goes
    ExpectScale(panel.transform(), {1, 1, 1});  // ready for the next opening
}

TEST_F(PopUpUIControllerTest, ClosingSwitchesOffTheGivenObjectAndKeepsItsOwnActive) {
    GameObject& backdrop = CreateGameObject("Backdrop");
    GameObject& panel = CreateGameObject("Panel", &backdrop.transform());
    PopUpUIController& popup = MakePopup(panel);
    popup.objectToTurnOff = &backdrop;
    panel.SetActive(true);
    Step(8, kDt);
    popup.OnTurnOff();
    Step(4, kDt);
    EXPECT_FALSE(backdrop.activeSelf());
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(PopUpUIControllerTest, ANewScaleTweenKillsTheRunningOne) {
    GameObject& panel = CreateGameObject("Panel");
    PopUpUIController& popup = MakePopup(panel);
    panel.SetActive(true);
    Step(2, kDt);
    const Vector3 midOpen = panel.transform().localScale();
    popup.OnTurnOff();  // the opening's end (and its settle to 1) must never come
    Step(4, kDt);
    EXPECT_FALSE(panel.activeSelf());
    ExpectScale(panel.transform(), midOpen);

    panel.SetActive(true);  // opens again from where the close put the scale back
    Step(8, kDt);
    EXPECT_TRUE(panel.activeSelf());
    ExpectScale(panel.transform(), {1, 1, 1});
}

TEST_F(PopUpUIControllerTest, ConfigOverridesDefaultsAndKeepsThemForBadValues) {
    GameObject& panel = CreateGameObject("Panel");
    PopUpUIController& popup = panel.AddComponent<PopUpUIController>();
    EXPECT_EQ(popup.moveType, Ease::OutSine);
    popup.Configure(nlohmann::json::parse(R"({"moveType":"OutBack","size":[1.5,1.25,1],"durationOn":0.5})"));
    EXPECT_EQ(popup.moveType, Ease::OutBack);
    ExpectScale(panel.transform(), {1, 1, 1});
    EXPECT_FLOAT_EQ(popup.size.x, 1.5f);
    EXPECT_FLOAT_EQ(popup.durationOn, 0.5f);
    popup.Configure(nlohmann::json::parse(R"({"size":[2],"durationOff":-1,"moveType":3})"));
    EXPECT_FLOAT_EQ(popup.size.y, 1.25f);
    EXPECT_FLOAT_EQ(popup.durationOff, 0.2f);
    EXPECT_EQ(popup.moveType, Ease::OutBack);
}

}  // namespace
}  // namespace hexfall
