/*
 * Checks two ways of passing messages: the typed event channels and the Observer hub with its
 * named topics. They treat repeats differently: a channel runs a listener once for each time it
 * was added, while the hub keeps one of each callback. Both skip listeners whose object is gone.
 * The Hearer components write to one shared list, so the order between listeners can be checked
 * too.
 */
#include "game/frame/EventChannels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "game/frame/Observer.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// Records what it hears, tagged with its own label.
class Hearer final : public Component {
  public:
    void OnCount(int value) { heard->push_back(label + ":" + std::to_string(value)); }
    void OnTally(const std::map<BallColor, int>& tally) {
        heard->push_back(label + ":" + std::to_string(tally.at(BallColor::Red)));
    }
    void OnTopic(const std::any& data) {
        // A topic raised without data is recorded as "-". The cast throws for any type but
        // std::string, so the tests wrap their literals in one.
        heard->push_back(label + ":" + (data.has_value() ? std::any_cast<std::string>(data) : "-"));
    }
    std::string label;
    std::vector<std::string>* heard = nullptr;
};

class EventChannelTest : public testing_support::EngineTest {
  protected:
    Hearer& MakeHearer(const std::string& label) {
        Hearer& h = CreateGameObject(label).AddComponent<Hearer>();
        h.label = label;
        h.heard = &heard;
        return h;
    }
    std::vector<std::string> heard;
};

TEST_F(EventChannelTest, ListenerAddedTwiceRunsTwiceAndOneRemovalDropsBoth) {
    auto& channel = GameplayEvent::OnAvailableBallsCountChanged();
    Hearer& a = MakeHearer("a");
    channel.AddListener(&a, &Hearer::OnCount);  // at start-up
    channel.AddListener(&a, &Hearer::OnCount);  // and again when enabled
    channel.Invoke(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:5", "a:5"}));
    // Removal matches on target and method, so both entries go at once and the list stays at two.
    channel.RemoveListener(&a, &Hearer::OnCount);
    channel.Invoke(6);
    EXPECT_EQ(heard.size(), 2u);
}

// The destroyed listener sits between two live ones, which shows that skipping it does not cut the
// raise short.
TEST_F(EventChannelTest, DestroyedListenerIsSkippedAndLaterOnesRunInOrder) {
    auto& channel = BossEvent::OnShootBallTurnEnd();
    Hearer& a = MakeHearer("a");
    Hearer& gone = MakeHearer("gone");
    Hearer& b = MakeHearer("b");
    channel.AddListener(&a, &Hearer::OnTally);
    channel.AddListener(&gone, &Hearer::OnTally);
    channel.AddListener(&b, &Hearer::OnTally);
    Destroy(gone.gameObject());  // without removing itself
    Step();
    channel.Invoke({{BallColor::Red, 3}});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:3", "b:3"}));
}

// The adder registers the late listener again during the second raise. That new entry must wait as
// well, so 2 is heard once and not twice.
TEST_F(EventChannelTest, ListenerAddedDuringRaiseRunsFromNextRaise) {
    auto& channel = GameplayEvent::OnAvailableBallsCountChanged();
    Hearer& late = MakeHearer("late");
    channel.AddListener(nullptr, "adder", [&](int) { channel.AddListener(&late, &Hearer::OnCount); });
    channel.Invoke(1);
    EXPECT_TRUE(heard.empty());
    channel.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"late:2"}));
}

// The reset must clear listeners owned by a component and those added with a null owner alike.
TEST_F(EventChannelTest, RaiseWithoutListenersDoesNothingAndResetClearsChannels) {
    UIEvent::OnCurrencyChanged().Invoke();  // the menu is not loaded: nothing hears it
    Hearer& a = MakeHearer("a");
    UIEvent::OnChangeMenuTab().AddListener(&a, &Hearer::OnCount);
    SkinEvent::OnNewSkinEquip().AddListener(nullptr, "x", [] {});
    ResetStatics();
    EXPECT_EQ(UIEvent::OnChangeMenuTab().listenerCount(), 0u);
    EXPECT_EQ(SkinEvent::OnNewSkinEquip().listenerCount(), 0u);
}

// Of() builds a new callback each time, so the hub must compare target and method, not the
// callback object. This is also why a freshly built callback is enough to remove the stored one.
TEST_F(EventChannelTest, ObserverKeepsOneOfEachCallbackAndSkipsDestroyedTargets) {
    Observer* hub = Observer::Instance();
    Hearer& a = MakeHearer("a");
    Hearer& gone = MakeHearer("gone");
    const std::string topic = ObserverString::CHANGELANGUAGE_ACTION;
    hub->AddObserver(topic, CallBackObserver::Of(&a, &Hearer::OnTopic));
    hub->AddObserver(topic, CallBackObserver::Of(&a, &Hearer::OnTopic));
    hub->AddObserver(topic, CallBackObserver::Of(&gone, &Hearer::OnTopic));
    Destroy(gone.gameObject());
    Step();
    hub->Notify(topic, std::string("vi"));
    hub->Notify(topic);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:vi", "a:-"}));
    hub->RemoveObserver(topic, CallBackObserver::Of(&a, &Hearer::OnTopic));
    hub->Notify(topic, std::string("en"));
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace hexfall
