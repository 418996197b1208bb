// Event<Args...>: ordered listeners, removal of every match, destroyed owners skipped, snapshot raises.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class Listener final : public Component {
  public:
    void OnScore(int points) { got.push_back(points); }
    // Stores the negated value so that one vector shows which of the two handlers ran.
    void OnOther(int points) { got.push_back(-points); }
    std::vector<int> got;
};

class Events : public testing_support::EngineTest {
  protected:
    Listener& NewListener(const std::string& name = "listener") {
        return CreateGameObject(name).AddComponent<Listener>();
    }
    Event<int> scored;
    std::vector<std::string> order;
};

TEST_F(Events, ListenersRunInOrderAndAddingTwiceCallsTwice) {
    Listener& a = NewListener();
    scored.AddListener(&a, &Listener::OnScore);
    scored.AddListener(nullptr, "log", [&](int p) { order.push_back("log" + std::to_string(p)); });
    // Registrations are not merged: the same owner and method listed twice means two calls per
    // raise, and both entries count towards the total of 3.
    scored.AddListener(&a, &Listener::OnScore);
    scored.Invoke(5);
    EXPECT_EQ(a.got, (std::vector<int>{5, 5}));
    EXPECT_EQ(order, (std::vector<std::string>{"log5"}));
    EXPECT_EQ(scored.listenerCount(), 3u);
}

TEST_F(Events, RemovingDropsEveryMatchAndOnlyThose) {
    Listener& a = NewListener("a");
    Listener& b = NewListener("b");
    scored.AddListener(&a, &Listener::OnScore);
    scored.AddListener(&a, &Listener::OnOther);
    scored.AddListener(&b, &Listener::OnScore);
    // The repeat comes after other entries, so removal has to scan the whole list and not stop at
    // its first match.
    scored.AddListener(&a, &Listener::OnScore);
    // A match needs both owner and method: a's OnOther and b's OnScore must survive, giving -2 and
    // 2 below.
    scored.RemoveListener(&a, &Listener::OnScore);
    scored.Invoke(2);
    EXPECT_EQ(a.got, (std::vector<int>{-2}));
    EXPECT_EQ(b.got, (std::vector<int>{2}));

    // Names and member pointers never collide; owners tell same-named listeners apart.
    scored.AddListener(&a, "OnScore", [&](int) { order.push_back("named a"); });
    scored.AddListener(nullptr, "OnScore", [&](int) { order.push_back("named none"); });
    // This leaves b's OnScore and the two named entries. The next call drops only the one without
    // an owner, so "named a" still runs, and clearing a's entries then leaves b's alone.
    scored.RemoveListener(&a, &Listener::OnOther);
    scored.RemoveListener(nullptr, "OnScore");
    scored.Invoke(3);
    EXPECT_EQ(order, (std::vector<std::string>{"named a"}));
    scored.RemoveAllListenersOf(&a);
    EXPECT_EQ(scored.listenerCount(), 1u);
}

TEST_F(Events, DestroyedOwnerIsSkippedAndPrunedButOwnerlessListenersAlwaysRun) {
    Listener& gone = NewListener("gone");
    Listener& stays = NewListener("stays");
    scored.AddListener(&gone, &Listener::OnScore);
    scored.AddListener(&stays, &Listener::OnScore);
    scored.AddListener(nullptr, "free", [&](int) { order.push_back("free"); });
    Destroy(gone.gameObject());
    scored.Invoke(1);  // destruction waits for the end of the frame
    EXPECT_EQ(gone.got.size(), 1u);
    // Ends the frame and with it the life of gone, so that reference must not be read from here
    // on.
    Step();
    scored.Invoke(2);
    // Counted after the raise: the dead owner's entry has gone, leaving stays and the ownerless
    // one.
    EXPECT_EQ(scored.listenerCount(), 2u);
    EXPECT_EQ(stays.got, (std::vector<int>{1, 2}));
    EXPECT_EQ(order, (std::vector<std::string>{"free", "free"}));

    // A disabled (not destroyed) owner still hears the event.
    stays.setEnabled(false);
    scored.Invoke(3);
    EXPECT_EQ(stays.got.back(), 3);
}

TEST_F(Events, RaiseWalksTheListenersPresentWhenItStarted) {
    Listener& owner = NewListener();
    // Changes the list in both directions during a raise. The running raise still calls "removed"
    // and does not call "added"; the list it leaves behind is "first", "added".
    scored.AddListener(&owner, "first", [&](int) {
        order.push_back("first");
        scored.AddListener(&owner, "added", [&](int) { order.push_back("added"); });
        scored.RemoveListener(&owner, "removed");
    });
    scored.AddListener(&owner, "removed", [&](int) { order.push_back("removed"); });
    scored.Invoke(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "removed"}));
    order.clear();
    // Without this, "first" would run again, log itself and register a second "added".
    scored.RemoveListener(&owner, "first");
    scored.Invoke(0);
    EXPECT_EQ(order, (std::vector<std::string>{"added"}));
}

TEST_F(Events, ListenerMayClearTheEventWhileItRuns) {
    // The clear also removes the listener that is running, so the event has to keep its callable,
    // and the one for "b", alive until the raise is over.
    scored.AddListener(nullptr, "a", [&](int) {
        order.push_back("a");
        scored.RemoveAllListeners();
    });
    scored.AddListener(nullptr, "b", [&](int) { order.push_back("b"); });
    scored.Invoke(0);
    // Finds an empty list, so order gains nothing from this second raise.
    scored.Invoke(0);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
