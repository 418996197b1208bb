/*
 * Checks the object pool's reuse order, counters, double-release guard and size limit, first with
 * plain integers and then with references to game objects. The integer pool numbers its copies 1,
 * 2, 3 as they are made, and its callbacks write to a trace, so a test can tell which copy came
 * back and which callback ran.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class ObjectPoolTest : public testing_support::EngineTest {
protected:
    int made = 0;
    std::vector<std::string> trace;
    // The callbacks capture the fixture, so a pool must not outlive the test. Creation leaves no
    // trace line and shows only in the made counter.
    ObjectPool<int> MakePool(int maxSize = 10000) {
        return ObjectPool<int>(
            [this] { return ++made; }, [this](const int& i) { trace.push_back("get " + std::to_string(i)); },
            [this](const int& i) { trace.push_back("release " + std::to_string(i)); },
            [this](const int& i) { trace.push_back("destroy " + std::to_string(i)); }, true, 5, maxSize);
    }
};

TEST_F(ObjectPoolTest, ReusesTheLastReleasedCopyAndCounts) {
    auto pool = MakePool();
    // Declarators are evaluated left to right, so a is 1 and b is 2. Copy 2 is released last and
    // therefore handed out first, without a third being made.
    int a = pool.Get(), b = pool.Get();
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 2);
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountActive(), 0);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"get 1", "get 2", "release 1", "release 2", "get 2"}));
}

TEST_F(ObjectPoolTest, RefusesASecondReleaseOfTheSameCopy) {
    auto pool = MakePool();
    int a = pool.Get();
    EXPECT_TRUE(pool.Release(a));
    EXPECT_FALSE(pool.Release(a));
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(trace.back(), "release 1");  // the refused release ran no callback
    EXPECT_TRUE(logs.Contains("already released"));
    // The copy is handed out once, then a new one is made.
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
}

TEST_F(ObjectPoolTest, ReleasePastMaxSizeDestroysAndPrewarmKeepsCopies) {
    auto pool = MakePool(2);
    int a = pool.Get(), b = pool.Get(), c = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // Two copies are already idle, which is the limit, so the third is destroyed and CountAll
    // drops from 3 to 2.
    pool.Release(c);
    EXPECT_EQ(trace.back(), "destroy 3");
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountInactive(), 2);
    pool.Clear();
    EXPECT_EQ(pool.CountAll(), 0);

    auto warm = MakePool(3);
    // Prewarming stops at the maximum size: 5 requested, 3 kept.
    warm.Prewarm(5);
    EXPECT_EQ(warm.CountInactive(), 3);
    EXPECT_EQ(warm.CountActive(), 0);
}

TEST_F(ObjectPoolTest, PoolsGameObjectsThroughRefs) {
    GameObject& container = CreateGameObject("Container");
    ObjectPool<Ref<GameObject>> pool(
        [&] { return Ref<GameObject>(CreateGameObject("Arrow(Clone)", &container.transform())); },
        [](const Ref<GameObject>& go) { go->SetActive(true); },
        [](const Ref<GameObject>& go) { go->SetActive(false); },
        [](const Ref<GameObject>& go) {
            // A reference tests false once its object has been destroyed, so this guard keeps
            // Clear from dereferencing such an entry.
            if (go) Destroy(*go);
        },
        true, 5, 10000);
    Ref<GameObject> arrow = pool.Get();
    EXPECT_TRUE(arrow->activeSelf());
    pool.Release(arrow);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(pool.Release(arrow));
    EXPECT_EQ(pool.Get(), arrow);
    pool.Release(arrow);
    pool.Clear();
    // Destroy takes effect when the frame runs, so the reference is only expected to be empty
    // after this step.
    Step();
    EXPECT_FALSE(arrow);
}

}  // namespace
