/*
 * Drives the bow rig through its raise and shoot calls and compares the recorded hit, damage and
 * end events with the expected landing. MakeRig builds a rig and its target, RaiseBow brings out
 * an arrow, ShootArrow releases it, and Step moves time on by frames of 0.125 s. The listeners
 * append to one shared list, so a test that fires several volleys either clears that list or
 * counts on from the earlier total. Besides flight time, the tests cover replaced arrows, element
 * sprites, a lost target and a disabled rig.
 */
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/battle/Arrow.h"
#include "game/battle/PlayerAnimationEvent.h"
#include "game/battle/WeaponAnimationEvent.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

using Trail = std::vector<std::string>;

// A weapon rig at the origin with an arrow template, a container and a target; records the bow's
// hit, damage and end events.
class HeroArrowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The init-capture copies the name into the listener, which goes on using it after the
        // loop variable is gone.
        for (auto [event, name] : {std::pair{&PlayerAnimationEvent::OnAttackHit(), "hit"},
                                   std::pair{&PlayerAnimationEvent::OnAttackHitBoss(), "damage"},
                                   std::pair{&PlayerAnimationEvent::OnAnimationEnd(), "end"}})
            event->AddListener(nullptr, "t", [this, n = std::string(name)] { events.push_back(n); });
    }

    // Overwrites target on each call, so a test that builds another rig has to destroy the old
    // target before calling this again.
    WeaponAnimationEvent& MakeRig(float targetX, float speed = 5) {
        GameObject& go = CreateGameObject("Rig");
        GameObject& container = CreateGameObject("Arrows", &go.transform());
        target = &CreateGameObject("Target");
        target->transform().setPosition({targetX, 0, 0});
        auto& rig = go.AddComponent<WeaponAnimationEvent>();
        rig.arrowContainer = &container.transform();
        rig.arrowTarget = &target->transform();
        // The builder is stored in the rig and can run after MakeRig has returned, so it holds
        // speed by value.
        rig.arrow = Prefab{"Arrow", [speed](GameObject& a) {
                               a.AddComponent<SpriteRenderer>();
                               a.AddComponent<Arrow>().moveSpeed = speed;
                           }};
        auto so = std::make_shared<ArrowSO>();
        // The sprite names are what the element test reads back through texturePath, so they must
        // stay distinct.
        so->fireArrow = Sprite::Create("fire", 128, 32);
        so->waterArrow = Sprite::Create("water", 128, 32);
        so->lightningArrow = Sprite::Create("lightning", 128, 32);
        so->earthArrow = Sprite::Create("earth", 128, 32);
        so->woodArrow = Sprite::Create("wood", 128, 32);
        rig.arrowSO = so;
        return rig;
    }

    std::vector<std::string> events;
    GameObject* target = nullptr;
};

TEST_F(HeroArrowTest, ArrowTakesDistanceOverSpeedAndReportsHitDamageAndEndOnlyOnLanding) {
    struct Case {
        float distance, speed, seconds;
    };
    // Seconds are distance over speed: 10 / 5 = 2 s or 16 frames, 5 / 5 = 1 s or 8 frames, 6 / 2 =
    // 3 s or 24 frames.
    const Case cases[] = {{10, 5, 2}, {5, 5, 1}, {6, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " units at " + std::to_string(c.speed));
        events.clear();
        WeaponAnimationEvent& rig = MakeRig(c.distance, c.speed);
        rig.RaiseBow();
        // Held as a Ref because the arrow goes away on landing; the Ref then tests false, which is
        // checked below.
        Ref<Arrow> arrow = rig.RaisedArrow();
        ASSERT_TRUE(arrow);
        rig.ShootArrow();
        EXPECT_FLOAT_EQ(arrow->transform().eulerZ(), Arrow::kLaunchDegrees);
        const int frames = static_cast<int>(c.seconds / 0.125f);
        // Rig and target both lie at y = 0, so any height halfway comes from the arc alone.
        Step(frames / 2);
        EXPECT_GT(arrow->transform().position().y, 1.0f) << "the flight arcs above the straight line";
        // Stops one frame short of landing. For 16 frames the split is 8, 7 and 1, which pins the
        // landing to the exact frame.
        Step(frames / 2 - 1);
        EXPECT_TRUE(events.empty()) << "nothing before the arrow lands";
        Step(1);
        EXPECT_EQ(events, (Trail{"hit", "damage", "end"}));
        EXPECT_FALSE(arrow) << "a landed arrow is gone";
        // A further second passes to show that the landing is not reported twice.
        Step(8);
        EXPECT_EQ(events.size(), 3u);
        Destroy(rig.gameObject());
        Destroy(*target);
        Step(1);
    }
}

TEST_F(HeroArrowTest, OnlyTheArrowRaisedLastAnswersTheShot) {
    WeaponAnimationEvent& rig = MakeRig(10);
    rig.RaiseBow();
    rig.RaiseBow();
    EXPECT_EQ(rig.pool()->CountActive(), 1) << "the arrow raised first went back to the pool";
    rig.ShootArrow();
    Step(16);
    EXPECT_EQ(events, (Trail{"hit", "damage", "end"})) << "one shot, one landing";

    // A second arrow raised while the first flies: the shot is the second's, the first lands on time.
    events.clear();
    rig.RaiseBow();
    rig.ShootArrow();
    // RaisedArrow still gives the arrow just shot, until the bow is raised again.
    Ref<Arrow> first = rig.RaisedArrow();
    Step(8);
    rig.RaiseBow();
    Ref<Arrow> second = rig.RaisedArrow();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    rig.ShootArrow();
    // The first arrow has now flown 8 + 8 = 16 frames and lands; the second has flown 8 and needs
    // 8 more.
    Step(8);
    EXPECT_EQ(events, (Trail{"hit", "damage", "end"}));
    EXPECT_TRUE(second);
    Step(8);
    EXPECT_EQ(events.size(), 6u);
    rig.ShootArrow();  // no arrow raised: nobody answers
    Step(20);
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(HeroArrowTest, RaisedArrowShowsTheSpriteOfTheWeaponsElement) {
    // None stands last, after the wood sprite was shown, so a sprite left over from an earlier
    // raise would fail the case.
    const std::pair<ElementType, const char*> cases[] = {
        {ElementType::Fire, "fire"},   {ElementType::Water, "water"}, {ElementType::Thunder, "lightning"},
        {ElementType::Earth, "earth"}, {ElementType::Plant, "wood"},  {ElementType::None, nullptr}};
    WeaponAnimationEvent& rig = MakeRig(10);
    EXPECT_EQ(rig.element, ElementType::Fire) << "the default without an equipped weapon";
    for (auto [element, sprite] : cases) {
        SCOPED_TRACE(static_cast<int>(element));
        rig.element = element;
        rig.RaiseBow();
        const auto& shown = rig.RaisedArrow()->spriteRenderer->sprite();
        if (sprite)
            EXPECT_EQ(shown ? shown->texturePath : "", sprite);
        else
            EXPECT_EQ(shown, nullptr);
    }
}

TEST_F(HeroArrowTest, ArrowWithoutATargetLandsAtOnceSoTheAttackStillEnds) {
    WeaponAnimationEvent& rig = MakeRig(10);
    // The rig's reference is cleared before the object is destroyed. No Step follows the shot, so
    // the three events must come from within ShootArrow itself.
    rig.arrowTarget = nullptr;
    Destroy(*target);
    Step(1);
    rig.RaiseBow();
    rig.ShootArrow();
    EXPECT_EQ(events, (Trail{"hit", "damage", "end"}));
    EXPECT_TRUE(logs.Contains("Arrow shot without a target"));
}

TEST_F(HeroArrowTest, DisablingTheRigTakesBackItsArrowsAndAFlyingOneNeverLands) {
    WeaponAnimationEvent& rig = MakeRig(10);
    rig.RaiseBow();
    rig.ShootArrow();
    Ref<Arrow> arrow = rig.RaisedArrow();
    Step(4);
    rig.setEnabled(false);
    ASSERT_TRUE(arrow);
    // Unlike a landed arrow, one taken back still exists and is merely inactive, hence the valid
    // Ref above.
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    // The flight needed 16 frames and had used 4, so 40 more would show a late landing.
    Step(40);
    EXPECT_TRUE(events.empty());
    rig.setEnabled(true);
    rig.RaiseBow();
    rig.ShootArrow();
    Step(16);
    EXPECT_EQ(events, (Trail{"hit", "damage", "end"})) << "the rig shoots again once enabled";
}

}  // namespace
}  // namespace hexfall
