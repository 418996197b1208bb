// Scenes: async loads held at 0.9, old objects gone before new ones wake, kept roots, finds, prefabs.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/Harness.h"
#include "support/Probe.h"

using namespace engine;
using testing_support::CallList;
using testing_support::CountOf;
using testing_support::IndexOf;
using testing_support::Only;
using testing_support::Probe;

namespace {

// Fixture that starts each test with scene "Old" loaded and "New" registered. Both hold one
// object, "OldObject" or "NewObject", with a probe labelled after the scene, so the shared call
// list shows which scene's objects woke, ran or went away. Scene loads take effect during Step,
// not at the call that requests them.
class Scenes : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, as the lines below already use the world.
        EngineTest::SetUp();
        for (const char* name : {"Old", "New"}) {
            // The name is captured by value, because the builder runs long after this loop
            // variable is gone. It points to a string literal, which lives on.
            SceneManager::Register(name, [this, name](Scene&) {
                CreateGameObject(std::string(name) + "Object").AddComponent<Probe>(calls, name);
            });
        }
        app().world().LoadSceneNow("Old");
        // Drops the Awake and OnEnable of the old probe. Its Start is still to come, in the first
        // Step of the test.
        calls.clear();
    }
    CallList calls;
};

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    AsyncOperation& op = SceneManager::LoadSceneAsync("New");
    // Set before the first Step, otherwise the scene could become active in that very step.
    op.allowSceneActivation = false;
    EXPECT_EQ(op.sceneName(), "New");
    Step(3);
    // A held load stays at 0.9 however many frames pass, and only the activation takes it to 1.
    EXPECT_EQ(op.progress, 0.9f);
    EXPECT_FALSE(op.isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Old");
    EXPECT_EQ(CountOf(calls, "New.Awake"), 0);
    op.allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op.isDone);
    EXPECT_EQ(op.progress, 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "New");
}

TEST_F(Scenes, ActivationDestroysOldObjectsBeforeTheNewOnesWake) {
    Step();
    calls.clear();
    SceneManager::LoadScene("New");
    Step();
    // The old scene gets its full last frame, then is taken down, and only then do the new objects
    // wake, all in one Step. The new probe's Start is left for the next frame.
    EXPECT_EQ(calls, (CallList{"Old.FixedUpdate", "Old.FixedUpdate", "Old.FixedUpdate", "Old.FixedUpdate",
                               "Old.FixedUpdate", "Old.FixedUpdate", "Old.Update", "Old.LateUpdate",
                               "Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"}));
    EXPECT_EQ(GameObject::Find("OldObject"), nullptr);
    calls.clear();
    Step();
    EXPECT_EQ(Only(calls, "New.").front(), "New.Start");
}

TEST_F(Scenes, NewestLoadWinsAndOvertakenOperationsStayReadable) {
    SceneManager::Register("Third", [](Scene&) {});
    // Two loads wait side by side, and the later request takes over. Allowing the first one now
    // has no effect, while the second activates as soon as it may.
    AsyncOperation& overtaken = SceneManager::LoadSceneAsync("New");
    overtaken.allowSceneActivation = false;
    AsyncOperation& held = SceneManager::LoadSceneAsync("Third");
    held.allowSceneActivation = false;
    Step(2);
    EXPECT_EQ(overtaken.progress, 0.9f);
    EXPECT_EQ(held.progress, 0.9f);
    overtaken.allowSceneActivation = true;  // no longer the newest: never activates
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Old");
    EXPECT_FALSE(overtaken.isDone);
    held.allowSceneActivation = true;
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Third");
    EXPECT_TRUE(held.isDone);
    AsyncOperation& next = SceneManager::LoadSceneAsync("New");
    Step();
    EXPECT_TRUE(next.isDone);
    // Read after two more scene changes, so the operation has to outlive the load it stood for.
    EXPECT_FALSE(overtaken.isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "New");
    // "New" was requested twice, but only the second request was ever activated.
    EXPECT_EQ(CountOf(calls, "New.Awake"), 1);
}

TEST_F(Scenes, UnregisteredSceneLogsAndKeepsTheLoadedOne) {
    AsyncOperation& op = SceneManager::LoadSceneAsync("Nowhere");
    Step();
    EXPECT_TRUE(logs.Contains("Nowhere"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Old");
    EXPECT_NE(GameObject::Find("OldObject"), nullptr);
    // The operation still ends as done, so code that waits for isDone does not wait for ever on a
    // scene that cannot load.
    EXPECT_TRUE(op.isDone);
}

TEST_F(Scenes, DontDestroyOnLoadKeepsRootsWithTheirChildren) {
    GameObject& kept = CreateGameObject("Kept");
    GameObject& keptChild = CreateGameObject("KeptChild", &kept.transform());
    keptChild.AddComponent<Probe>(calls, "kc");
    GameObject& parent = CreateGameObject("Parent");
    GameObject& child = CreateGameObject("Child", &parent.transform());
    DontDestroyOnLoad(kept);
    DontDestroyOnLoad(child);  // not a root: refused
    EXPECT_TRUE(logs.Contains("only works for root GameObjects"));
    // Refs are taken before the load, since plain references to the destroyed objects could no
    // longer be checked.
    Ref<GameObject> keptRef(kept), keptChildRef(keptChild), childRef(child);
    SceneManager::LoadScene("New");
    Step();
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(keptChildRef);
    // The refused call gave the child no protection, so it went away together with its parent.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(CountOf(calls, "kc.OnDestroy"), 0);
    EXPECT_EQ(GameObject::Find("KeptChild"), &keptChild);
    // A second load shows that the mark lasts and is not used up by the first one.
    SceneManager::LoadScene("Old");
    Step();
    EXPECT_TRUE(keptRef);
}

TEST_F(Scenes, ObjectParentedUnderAKeptObjectSurvivesTheLoad) {
    GameObject& kept = CreateGameObject("Kept");
    DontDestroyOnLoad(kept);
    GameObject& adopted = CreateGameObject("Adopted");
    // What counts is the parent at the time of the load. "Adopted" came from the old scene but now
    // hangs under a kept root, while "KeptChild" takes the opposite way and is lost.
    adopted.transform().SetParent(&kept.transform());
    GameObject& leaving = CreateGameObject("Leaving");
    GameObject& keptChild = CreateGameObject("KeptChild", &kept.transform());
    keptChild.transform().SetParent(&leaving.transform());
    Ref<GameObject> keptRef(kept), adoptedRef(adopted), keptChildRef(keptChild);
    SceneManager::LoadScene("New");
    Step();
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(adoptedRef);
    EXPECT_FALSE(keptChildRef);  // moved under an object of the unloaded scene
}

TEST_F(Scenes, SceneRequestedWhileActivatingWaitsForTheNextFrame) {
    SceneManager::Register("Loading", [this](Scene&) {
        Probe& p = CreateGameObject("Loader").AddComponent<Probe>(calls, "Loading");
        // Asks for the next scene while "Loading" is still being activated.
        p.onAwake = [] { SceneManager::LoadSceneAsync("New"); };
    });
    SceneManager::LoadScene("Loading");
    // Ends with "Loading" active. The next Step runs a proper frame of it, which is where its
    // single Start comes from, and switches to "New" at the end.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "New");
    EXPECT_EQ(CountOf(calls, "Loading.Start"), 1);
}

TEST_F(Scenes, FindObjectOfTypeReturnsTheFirstActiveOne) {
    Step();
    GameObject& off = CreateGameObject("Off");
    Probe& offProbe = off.AddComponent<Probe>(calls, "off");
    // This object is older than "On", so the searches below would return it first if they did not
    // skip inactive objects.
    off.SetActive(false);
    GameObject& on = CreateGameObject("On");
    Probe& onProbe = on.AddComponent<Probe>(calls, "on");
    // "Old"'s own probe comes first.
    EXPECT_EQ(FindObjectOfType<Probe>()->label(), "Old");
    // Removes the probe of the old scene, so that only the inactive and the active one remain to
    // choose from.
    Destroy(*GameObject::Find("OldObject"));
    Step();
    EXPECT_EQ(FindObjectOfType<Probe>(), &onProbe);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    on.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    // "On" is inactive by now, so finding this probe shows that an object can be found again once
    // it is switched back on.
    off.SetActive(true);
    EXPECT_EQ(FindObjectOfType<Probe>(), &offProbe);
}

TEST_F(Scenes, InstantiateNamesTheCopyAndWakesItOnceBuilt) {
    bool sawSibling = false;
    Prefab prefab{"Bubble", [&](GameObject& go) {
                      const size_t before = calls.size();
                      Probe& first = go.AddComponent<Probe>(calls, "first");
                      // Looks from the first probe's Awake for the second one, which the builder
                      // adds later. Seeing both proves that waking waits until the builder has
                      // finished.
                      first.onAwake = [&] {
                          sawSibling = first.gameObject().GetComponents<Probe>().size() == 2;
                      };
                      go.AddComponent<Probe>(calls, "second");
                      EXPECT_EQ(calls.size(), before);  // nothing wakes while the prefab is built
                  }};
    GameObject& parent = CreateGameObject("Board");
    GameObject& copy = Instantiate(prefab, &parent.transform());
    EXPECT_EQ(copy.name(), "Bubble(Clone)");
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_TRUE(sawSibling);
    EXPECT_EQ(calls, (CallList{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));

    // Looking up by name works only for registered prefabs. An unknown name gives null and a log
    // message.
    app().world().RegisterPrefab(prefab);
    GameObject* byName = InstantiateByName("Bubble");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->name(), "Bubble(Clone)");
    EXPECT_EQ(InstantiateByName("Missing"), nullptr);
    EXPECT_TRUE(logs.Contains("Missing"));
}

TEST_F(Scenes, InstantiateFromAwakeDoesNotEnableTheCallerEarly) {
    Prefab inner{"Inner", [&](GameObject& go) { go.AddComponent<Probe>(calls, "inner"); }};
    Prefab outer{"Outer", [&](GameObject& go) {
                     Probe& p = go.AddComponent<Probe>(calls, "outer");
                     p.onAwake = [&] {
                         // This inner object is complete and awake before Instantiate returns, in
                         // the middle of the outer probe's Awake.
                         Instantiate(inner);
                         calls.push_back("outer.AwakeEnd");
                     };
                     go.AddComponent<Probe>(calls, "sibling");
                 }};
    Instantiate(outer);
    // Waking the inner object must not flush what the outer one still has pending: "outer" gets
    // OnEnable only after its own Awake has ended, and "sibling" wakes after that.
    EXPECT_EQ(calls, (CallList{"outer.Awake", "inner.Awake", "inner.OnEnable", "outer.AwakeEnd",
                               "outer.OnEnable", "sibling.Awake", "sibling.OnEnable"}));
}

TEST_F(Scenes, InstantiateUnderAnInactiveParentWakesOnActivation) {
    Prefab prefab{"Item", [&](GameObject& go) { go.AddComponent<Probe>(calls, "item"); }};
    GameObject& shelf = CreateGameObject("Shelf");
    shelf.SetActive(false);
    // The copy is fully built, but its Awake is held back until the shelf is switched on.
    Instantiate(prefab, &shelf.transform());
    EXPECT_TRUE(Only(calls, "item").empty());
    shelf.SetActive(true);
    EXPECT_EQ(Only(calls, "item"), (CallList{"item.Awake", "item.OnEnable"}));
}

}  // namespace
