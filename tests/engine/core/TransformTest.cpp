// Hierarchy: reparenting keeps world placement and never builds a loop.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/Harness.h"

using namespace engine;

namespace {

using Hierarchy = testing_support::EngineTest;

TEST_F(Hierarchy, ParentingUnderOwnDescendantIsRefused) {
    GameObject& a = CreateGameObject("a");
    GameObject& b = CreateGameObject("b", &a.transform());
    GameObject& c = CreateGameObject("c", &b.transform());
    // c already sits below a, so this call would close the loop a, b, c, a; the next one tries the
    // shortest loop, a under itself. Both must leave a as a root, since a climb through parents
    // has no end in a loop.
    a.transform().SetParent(&c.transform());
    a.transform().SetParent(&a.transform());
    EXPECT_TRUE(logs.Contains("Cannot parent 'a'"));
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(c.transform().root().gameObject().name(), "a");
}

TEST_F(Hierarchy, ReparentingKeepsWorldPlacementWhenAsked) {
    GameObject& board = CreateGameObject("board");
    board.transform().setLocalPosition({2, 4, 0});
    board.transform().setLocalScale({2, 2, 1});
    GameObject& ball = CreateGameObject("ball");
    ball.transform().setPosition({6, 8, 0});
    ball.transform().SetParent(&board.transform());
    EXPECT_EQ(ball.transform().position(), (Vector3{6, 8, 0}));
    // Offset from the board divided by its scale: (6 - 2) / 2 = 2 and (8 - 4) / 2 = 2.
    EXPECT_EQ(ball.transform().localPosition(), (Vector3{2, 2, 0}));
    // With false the local values are kept instead, so local (2, 2, 0) becomes the world position
    // once there is no parent.
    ball.transform().SetParent(nullptr, false);
    EXPECT_EQ(ball.transform().position(), (Vector3{2, 2, 0}));
}

}  // namespace
