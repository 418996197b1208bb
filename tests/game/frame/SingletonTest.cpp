/*
 * Checks which object a singleton lookup returns, and when one is made, kept or destroyed, for
 * Singleton, GenericSingleton and Observer. Small manager types stand in for real ones, and scene
 * builders place them so that duplicates and early lookups can be set up on purpose. Destruction
 * shows only after a Step, so the tests hold Refs across frames and look again afterwards.
 */
#include "game/frame/Singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "game/frame/Observer.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class TestManager final : public Singleton<TestManager> {
  public:
    // The name given to the object that a lookup creates when no manager exists.
    static constexpr const char* kTypeName = "TestManager";
    // Tells instances apart: scene builds number theirs from 1, while one made by a lookup keeps
    // 0.
    int serial = 0;
};

// Created only when a scene places it.
class QuietManager final : public Singleton<QuietManager> {
  public:
    QuietManager() : Singleton(true, false) {}
};

// Looks the manager up from its own Awake, before the manager in the same scene has woken.
class EarlyAsker final : public Component {
  public:
    void Awake() override { found = TestManager::Instance(); }
    Ref<TestManager> found;
};

// Has no kTypeName, and its created object is expected to be called "Singleton".
class TestService final : public GenericSingleton<TestService> {};

class SingletonTest : public testing_support::EngineTest {
  protected:
    // A scene holding one manager object named "Manager", numbered by how often the scene was built.
    void RegisterManagerScene(const std::string& name, bool withAsker = false) {
        // withAsker is captured by value because the builder runs after this function has
        // returned. The asker is created ahead of the manager so that its lookup comes first.
        app().world().RegisterScene(name, [this, withAsker](Scene&) {
            if (withAsker) asker = &CreateGameObject("Asker").AddComponent<EarlyAsker>();
            CreateGameObject("Manager").AddComponent<TestManager>().serial = ++builds;
        });
    }
    int builds = 0;
    Ref<EarlyAsker> asker;
};

TEST_F(SingletonTest, DuplicateInReloadedSceneDestroysItselfAndKeptOneStays) {
    RegisterManagerScene("Level");
    app().world().LoadSceneNow("Level");
    Step();
    Ref<TestManager> first = TestManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->serial, 1);
    EXPECT_EQ(first->gameObject().scene(), &app().world().persistentScene());

    app().world().LoadSceneNow("Level");
    Step();
    // Two builds prove that the reload really made a second manager. The serial of 1 and the
    // unchanged pointer then show that the older one was kept.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(TestManager::Instance(), first.get());
    EXPECT_EQ(first->serial, 1);
    EXPECT_EQ(FindObjectsOfType<TestManager>().size(), 1u);
    EXPECT_EQ(GameObject::Find("Manager"), &first->gameObject());
}

// The early lookup must find the manager already placed in the scene rather than create another.
// The object's name and the count of one rule out a second object, and the registered manager
// still moves to the persistent scene.
TEST_F(SingletonTest, LookupBeforeManagerWakesRegistersThatManager) {
    RegisterManagerScene("Level", true);
    app().world().LoadSceneNow("Level");
    Step(2);
    ASSERT_TRUE(asker);
    ASSERT_TRUE(asker->found);
    EXPECT_EQ(asker->found->gameObject().name(), "Manager");
    EXPECT_EQ(TestManager::Instance(), asker->found.get());
    EXPECT_EQ(FindObjectsOfType<TestManager>().size(), 1u);
    EXPECT_EQ(asker->found->gameObject().scene(), &app().world().persistentScene());
}

TEST_F(SingletonTest, LookupWithNoneCreatesObjectNamedAfterTypeKeptAcrossScenes) {
    TestManager* made = TestManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "TestManager");
    EXPECT_EQ(made->gameObject().scene(), &app().world().persistentScene());
    EXPECT_EQ(TestManager::Instance(), made);
    EXPECT_EQ(FindObjectsOfType<TestManager>().size(), 1u);
}

// Disabling the component takes its whole object with it after the next frame. The serial
// identifies the replacement, 0 against the 7 set here, because a new object could reuse the old
// address.
TEST_F(SingletonTest, DisablingManagerDestroysItsObjectAndNextLookupMakesNewOne) {
    Ref<TestManager> first = TestManager::Instance();
    first->serial = 7;
    first->setEnabled(false);
    Step();
    EXPECT_FALSE(first);
    TestManager* second = TestManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->serial, 0);
    EXPECT_EQ(second->gameObject().name(), "TestManager");
}

// While the placed object lives, the lookup returns it. Once it is destroyed the lookup warns and
// returns null, and the empty search confirms that nothing was created.
TEST_F(SingletonTest, LookupWithoutCreateWhenMissingWarnsAndGivesNone) {
    GameObject& go = CreateGameObject("Quiet");
    Ref<QuietManager> placed = &go.AddComponent<QuietManager>();
    EXPECT_EQ(QuietManager::Instance(), placed.get());
    Destroy(go);
    Step();
    EXPECT_EQ(QuietManager::Instance(), nullptr);
    EXPECT_TRUE(logs.Contains("No singleton"));
    EXPECT_TRUE(FindObjectsOfType<QuietManager>().empty());
}

TEST_F(SingletonTest, GenericLookupMakesOneKeptObjectNamedSingleton) {
    TestService* service = TestService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject().name(), "Singleton");
    EXPECT_EQ(service->gameObject().scene(), &app().world().persistentScene());
    EXPECT_EQ(TestService::Instance(), service);
}

TEST_F(SingletonTest, GenericDuplicateIsDestroyedAndRegisteredOneStaysUsable) {
    Ref<TestService> kept = TestService::Instance();
    // A second one placed ahead of the kept one in the loaded scene, so the lookup meets it first.
    Ref<TestService> extra = &CreateGameObject("Extra").AddComponent<TestService>();
    EXPECT_EQ(TestService::Instance(), kept.get());
    // The lookup above already returns the registered service; the extra one is gone only after
    // this frame.
    Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(TestService::Instance(), kept.get());
    EXPECT_TRUE(logs.Contains("Gets destroyed"));
}

// Losing the instance is not final, since the next lookup makes a new one. After Shutdown the same
// call returns null, so callers that run during quit must handle that.
TEST_F(SingletonTest, GenericDestroyedInstanceIsReplacedButQuitEndsLookups) {
    Ref<TestService> first = TestService::Instance();
    Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(first);
    TestService* second = TestService::Instance();
    ASSERT_NE(second, nullptr);

    app().Shutdown();
    EXPECT_EQ(TestService::Instance(), nullptr);
}

TEST_F(SingletonTest, ObserverNotifyOnUnknownTopicLeavesEmptySet) {
    Observer* hub = Observer::Instance();
    ASSERT_NE(hub, nullptr);
    hub->Notify(ObserverString::CHANGELANGUAGE_ACTION);
    // The count is asserted first because operator[] on the next line would itself create a
    // missing topic and hide the difference.
    ASSERT_EQ(hub->dictObserver.count("CHANGELANGUAGE_ACTION"), 1u);
    EXPECT_TRUE(hub->dictObserver["CHANGELANGUAGE_ACTION"].empty());
}

}  // namespace
}  // namespace hexfall
