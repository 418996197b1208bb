/*
 * Checks a pool that makes copies of its templates at start-up, hands out inactive ones by
 * template name and takes them back by deactivating them. LoadPool sets the templates while the
 * scene is being built, and the copies exist once it returns. Requests use the plain template
 * name, while the copies carry "(Clone)" after it.
 */
#include "game/frame/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Harness.h"

namespace hexfall {
namespace {

class ObjectPoolTest : public testing_support::EngineTest {
  protected:
    // Loads a scene whose pool holds the given templates (as an editor would set them).
    ObjectPool& LoadPool(std::vector<Preallocation> preallocations) {
        app().world().RegisterScene("Pool", [this, preallocations](Scene&) {
            pool = &CreateGameObject("Pool").AddComponent<ObjectPool>();
            pool->preAllocations = preallocations;
        });
        app().world().LoadSceneNow("Pool");
        return *pool;
    }
    static Preallocation Template(const std::string& name, int count, bool expandable) {
        return {Prefab{name, [](GameObject&) {}}, count, expandable};
    }
    static int ActiveCount(const ObjectPool& p, const std::string& cloneName) {
        int n = 0;
        // An entry can be empty when its copy was destroyed outside the pool, so it is tested
        // before use.
        for (const auto& copy : p.pooledGobjects())
            if (copy && copy->activeSelf() && copy->name() == cloneName) ++n;
        return n;
    }
    Ref<ObjectPool> pool;
};

// Copies follow the order of the templates, 2 + 1 = 3 entries, and all of them start inactive
// under the pool's transform.
TEST_F(ObjectPoolTest, StartUpMakesInactiveCopiesInOrderUnderThePool) {
    ObjectPool& p = LoadPool({Template("Coin", 2, false), Template("Gem", 1, false)});
    EXPECT_EQ(ObjectPool::Instance(), &p);
    ASSERT_EQ(p.pooledGobjects().size(), 3u);
    const std::vector<std::string> names = {"Coin(Clone)", "Coin(Clone)", "Gem(Clone)"};
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& copy = p.pooledGobjects()[i];
        EXPECT_EQ(copy->name(), names[i]);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &p.transform());
    }
}

// Running out and asking for an unknown name both give null, and neither makes the pool grow.
TEST_F(ObjectPoolTest, GetObjectHandsOutFreeCopiesThenNoneWithoutExpandableTemplate) {
    ObjectPool& p = LoadPool({Template("Coin", 2, false)});
    GameObject* first = p.GetObject("Coin");
    GameObject* second = p.GetObject("Coin");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(p.GetObject("Coin"), nullptr);
    EXPECT_EQ(p.GetObject("Nothing"), nullptr);
    EXPECT_EQ(p.pooledGobjects().size(), 2u);
}

TEST_F(ObjectPoolTest, ExpandableTemplateAppendsNewCopyPassingOverFixedOne) {
    // Two templates of one name: the fixed one is passed over, the expandable one grows the pool.
    ObjectPool& p = LoadPool({Template("Coin", 1, false), Template("Coin", 0, true)});
    // The first request uses up the fixed template's one copy. The expandable template made none
    // at start-up, so the second request has to create one, taking the pool from 1 to 2.
    ASSERT_NE(p.GetObject("Coin"), nullptr);
    GameObject* grown = p.GetObject("Coin");
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(p.pooledGobjects().size(), 2u);
    EXPECT_EQ(p.pooledGobjects().back().get(), grown);
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_EQ(grown->name(), "Coin(Clone)");
}

// One call takes back both active coins, and the name match leaves the gem active.
TEST_F(ObjectPoolTest, DeleteActiveObjectDeactivatesEveryActiveCopyOfThatName) {
    ObjectPool& p = LoadPool({Template("Coin", 3, false), Template("Gem", 1, false)});
    p.GetObject("Coin");
    p.GetObject("Coin");
    p.GetObject("Gem");
    p.DeleteActiveObject("Coin");
    EXPECT_EQ(ActiveCount(p, "Coin(Clone)"), 0);
    EXPECT_EQ(ActiveCount(p, "Gem(Clone)"), 1);
    EXPECT_NE(p.GetObject("Coin"), nullptr);  // freed copies are handed out again
}

TEST_F(ObjectPoolTest, CopiesDestroyedElsewhereAreSkippedAndDropped) {
    ObjectPool& p = LoadPool({Template("Coin", 2, false)});
    GameObject* doomed = p.pooledGobjects()[0].get();
    // The survivor is held before the Step because its index changes once the destroyed entry is
    // dropped. The first request must then pass over the dead copy and return this one, and the
    // next finds nothing free.
    Ref<GameObject> survivor = p.pooledGobjects()[1];
    Destroy(*doomed);
    Step();
    EXPECT_EQ(p.GetObject("Coin"), survivor.get());
    EXPECT_EQ(p.pooledGobjects().size(), 1u);
    EXPECT_EQ(p.GetObject("Coin"), nullptr);
    p.DeleteActiveObject("Coin");
    EXPECT_FALSE(survivor->activeSelf());
}

// The first pool stays the shared instance. The second object is held in a Ref, which turns false
// once the object is destroyed, and the Step lets that happen.
TEST_F(ObjectPoolTest, SecondPoolDestroysItsOwnObject) {
    ObjectPool& p = LoadPool({Template("Coin", 1, false)});
    Ref<GameObject> second = &CreateGameObject("Pool2");
    second->AddComponent<ObjectPool>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ObjectPool::Instance(), &p);
}

}  // namespace
}  // namespace hexfall
