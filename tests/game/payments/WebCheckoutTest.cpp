// The web checkout over the fake web view: end fragments seen at the poll, close, the order query on both
// branches, the grant, page scripts, refused pages, late replies and the browser fallback.

#include <gtest/gtest.h>

#include "CheckoutFixture.h"
#include "engine/crypto/Base64.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "game/payments/PendingOrderJournal.h"

namespace hexfall {
namespace {

using testkit::CheckoutTest;
using R = gamestandin::ScriptedReply;

// A missing key gives a marker instead of an empty string, so a field that was sent empty can be
// told from one that was not sent. The first match wins if a key is repeated.
std::string FieldOf(const gamestandin::Received& r, const std::string& key) {
    for (const auto& [k, v] : r.fields)
        if (k == key) return v;
    return "<absent>";
}

TEST_F(CheckoutTest, EndFragmentSeenAtAPollCommitsOnceAndGrantsOnce) {
    MakeCheckout(false);
    canvas->Show(Pack(3), Params("GS-7"));
    ASSERT_NE(hub->current(), nullptr);
    EXPECT_EQ(view().state().loads, std::vector<std::string>{server->Host() + "/checkout/GS-7?token=SECRET-TOKEN"});
    view().Navigate(server->Host() + "/checkout/GS-7?token=SECRET-TOKEN");
    // The address has no end fragment yet, so neither of these polls may finish the order.
    PollTick();
    PollTick();
    EXPECT_EQ(server->CountFor("charge/webview/commit"), 0) << "the empty fragment must not end every page";

    const std::string end = server->Host() + "/checkout/done?order=GS-7";
    // The end page is reported twice and one more poll runs after the grant. One received request
    // and one granted id show that none of these repeats starts a second commit.
    view().Navigate(end);
    view().Navigate(end);
    PollTick();
    StepUntil([&] { return !granted.empty(); });
    PollTick();
    EXPECT_EQ(granted, std::vector<int>{3});
    EXPECT_TRUE(failed.empty());
    const auto got = server->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(FieldOf(got[0], "order_id"), "GS-7");
    // The commit carries the full address seen at the poll, not just the fragment that matched.
    EXPECT_EQ(FieldOf(got[0], "end_url"), end);
    EXPECT_EQ(canvas->buyStatus, 3);
    EXPECT_FALSE(canvas->gameObject().activeSelf());
    EXPECT_EQ(hub->current(), nullptr) << "the view is dropped at the close";
    EXPECT_TRUE(PendingOrderJournal::Pending().empty());
    // The page address holds the token, so each log line of the whole checkout is searched for it.
    for (const auto& line : logs.Texts()) EXPECT_EQ(line.find("SECRET-TOKEN"), std::string::npos) << line;
}

TEST_F(CheckoutTest, AnEndAddressPassedBetweenTwoPollsIsMissed) {
    MakeCheckout(false);
    canvas->Show(Pack(3), Params("GS-7"));
    view().StartNavigation(server->Host() + "/checkout/done?order=GS-7");
    // The view has left the end address before the first poll. The poll looks at the address of
    // that moment and keeps no history of pages passed, so no commit is sent.
    view().Navigate("https://pay.example/next");
    PollTick();
    PollTick();
    EXPECT_EQ(server->CountFor("charge/webview/commit"), 0);
}

TEST_F(CheckoutTest, ClosingBeforeTheEndQueriesWithPayStatusZeroAndStillGrantsAPaidOrder) {
    MakeCheckout(true);
    std::vector<std::string> closedScreens;
    canvas->closeLaunchingScreen.AddListener(nullptr, "test", [&](const std::string& t) { closedScreens.push_back(t); });
    const auto p = LaunchAtCentre();
    // The order is paid at the centre before the page opens. The grant therefore rests on the
    // centre's answer and not on the page having reached its end.
    ASSERT_TRUE(centre->MarkOrder(p.order_no, paycentre::OrderState::PaySuccess));
    canvas->Show(Pack(4), p);
    canvas->OnClose(true);
    // The second close must add nothing: one query, one closed-screen event and one grant are
    // expected below.
    canvas->OnClose(true);
    StepUntil([&] { return !granted.empty(); });
    // Sixteen frames of 1/64 s give a surplus query or grant a quarter of a second to appear
    // before the counts are checked.
    Step(16, 1.f / 64);
    EXPECT_EQ(granted, std::vector<int>{4});
    EXPECT_EQ(closedScreens, std::vector<std::string>{"paypal"});
    EXPECT_EQ(Queries(), (std::vector<std::pair<std::string, std::string>>{{p.order_no, "0"}}));
}

TEST_F(CheckoutTest, ThePagesOwnCloseRequestIsAllowedAndQueriesTheOrder) {
    MakeCheckout(true);
    const auto p = LaunchAtCentre();
    canvas->Show(Pack(4), p);
    EXPECT_TRUE(view().RequestClose());
    StepUntil([&] { return !failed.empty(); });
    EXPECT_EQ(failed, std::vector<int>{4}) << "an order still open is not paid";
    // The pay status is 0 because the page had not reached its end; an order that ends at its end
    // address is queried with 1, as the next test shows.
    EXPECT_EQ(Queries(), (std::vector<std::pair<std::string, std::string>>{{p.order_no, "0"}}));
}

// The four cases run through one canvas, each with a fresh order. Paying and Creat may still turn
// into a payment, so those orders stay in the journal to be asked about again; PayFailed and
// PayCancel are final and are removed.
TEST_F(CheckoutTest, AnUnpaidStatusFailsTheChargeAndOnlyAFinalOneLeavesTheJournal) {
    MakeCheckout(true);
    struct Case {
        paycentre::OrderState status;
        bool stillPending;
    } cases[] = {{paycentre::OrderState::Paying, true},
                 {paycentre::OrderState::Creat, true},
                 {paycentre::OrderState::PayFailed, false},
                 {paycentre::OrderState::PayCancel, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        const auto p = LaunchAtCentre();
        ASSERT_TRUE(centre->MarkOrder(p.order_no, c.status));
        failed.clear();
        canvas->Show(Pack(5), p);
        view().Navigate(p.url);
        PollTick();
        // Queries from earlier cases are still in the list, so the test looks at the order number
        // of the last one instead of asking for an empty list.
        EXPECT_TRUE(Queries().empty() || Queries().back().first != p.order_no) << "not at its end yet";
        // The end address is made from the last entry of sub_string on the centre's base address,
        // so the poll that follows is the one that ends the order.
        view().Navigate(centre->BaseUrl() + p.sub_string.back() + "?order=" + p.order_no);
        PollTick();
        StepUntil([&] { return !failed.empty(); });
        EXPECT_EQ(failed, std::vector<int>{5});
        EXPECT_TRUE(granted.empty());
        bool pending = false;
        // Orders left pending by earlier cases are still in the journal, so this order is looked
        // up by number; a check on the size would mix the cases.
        for (const auto& o : PendingOrderJournal::Pending()) pending |= o.order_no == p.order_no;
        EXPECT_EQ(pending, c.stillPending);
        ASSERT_FALSE(Queries().empty());
        EXPECT_EQ(Queries().back(), (std::pair<std::string, std::string>{p.order_no, "1"}));
    }
}

TEST_F(CheckoutTest, APageThatIsNotHttpsIsRefusedAndTheChargeFails) {
    MakeCheckout(false);
    auto p = Params("GS-8");
    p.url = "http://evil.example/pay";
    canvas->Show(Pack(6), p);
    // The address is refused before a view is made. The failure arrives within Show itself, as no
    // frame is stepped before the check, and no journal entry remains.
    EXPECT_TRUE(hub->views.empty());
    EXPECT_EQ(failed, std::vector<int>{6});
    EXPECT_TRUE(PendingOrderJournal::Pending().empty());
}

TEST_F(CheckoutTest, ALateReplyOfAnEarlierCheckoutNeverGrantsTheNewOne) {
    MakeCheckout(false);
    // Holding back the first commit's reply lets the second checkout open while the first is still
    // waiting.
    server->Script("charge/webview/commit", R::Delay(400));
    canvas->Show(Pack(1), Params("GS-A"));
    view().Navigate(server->Host() + "/checkout/done?order=GS-A");
    PollTick();
    // Confirms that the first order's commit is under way. Without it the second Show would not
    // overlap with a waiting reply and the test would prove nothing.
    ASSERT_EQ(canvas->buyStatus, 1);
    canvas->Show(Pack(2), Params("GS-B"));
    ASSERT_EQ(hub->views.size(), 2u);
    EXPECT_EQ(hub->views[0]->view, nullptr) << "the hidden view of the first checkout is discarded";
    StepUntil([&] { return !granted.empty(); });
    Step(8, 1.f / 64);
    // The reply has to be tied to the order that sent it. Pack 2 is on screen when it arrives, so
    // settling whatever is current would grant pack 2 before its page has ended.
    EXPECT_EQ(granted, std::vector<int>{1}) << "the late reply settles its own order";
    // The second checkout is untouched by the late reply: its status is still at the start and its
    // page stays open, so it can be finished below.
    EXPECT_EQ(canvas->buyStatus, 0);
    EXPECT_TRUE(canvas->gameObject().activeSelf());
    ASSERT_NE(hub->current(), nullptr);

    view().Navigate(server->Host() + "/checkout/done?order=GS-B");
    PollTick();
    StepUntil([&] { return granted.size() == 2; });
    EXPECT_EQ(granted, (std::vector<int>{1, 2}));
}

TEST_F(CheckoutTest, WithoutAWebViewThePageOpensInTheBrowserAndTheCloseButtonReportsTheEnd) {
    MakeCheckout(false);
    engine::web::SetWebViewFactory(nullptr);
    std::vector<std::string> opened;
    engine::Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    canvas->Show(Pack(7), Params("GS-9"));
    // The opener refers to the local list, so it is taken out as soon as Show has used it and
    // cannot outlive that list.
    engine::Device::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{server->Host() + "/checkout/GS-9?token=SECRET-TOKEN"});
    EXPECT_TRUE(canvas->gob_Editor->activeSelf());
    EXPECT_FALSE(canvas->gob_MobilePlatform->activeSelf());
    // No view exists whose address could be polled, so the player's press on Close stands for the
    // end of the page and leads to the commit and the grant.
    canvas->transform().Find("Editor")->Find("Close")->gameObject().GetComponent<Button>()->onClick.Invoke();
    StepUntil([&] { return !granted.empty(); });
    EXPECT_EQ(granted, std::vector<int>{7});
}

// Opens a pay-centre checkout with three page scripts. Their order matters: an address with
// /card/3ds also contains /card, and the earlier entry wins. The third entry cannot be decoded.
class CheckoutScripts : public CheckoutTest {
protected:
    void SetUp() override {
        CheckoutTest::SetUp();
        MakeCheckout(true);
        auto p = Params("PC-J");
        p.deposite_type = "credit_card";
        p.javascripts = std::vector<NetWork::JavaScript>{{"/card", engine::Base64Encode("function all(){}")},
                                                         {"/card/3ds", engine::Base64Encode("second")},
                                                         {"/bad", "!!not base64!!"}};
        canvas->Show(Pack(8), p);
    }
    engine::web::FakeWebViewState& s() { return view().state(); }
};

TEST_F(CheckoutScripts, OnlyTheFirstMatchingScriptIsAddedToEachMatchingPageThenStarted) {
    view().Navigate("https://pay.example/card/3ds");
    EXPECT_EQ(s().added, std::vector<std::string>{"function all(){}"});
    EXPECT_EQ(s().evaluated, std::vector<std::string>{"setTimeout(all,1000);"});
    // This page matches no entry, so after the next one the counts stand at 2 and not 3.
    view().Navigate("https://pay.example/other");
    view().Navigate("https://pay.example/card");
    EXPECT_EQ(s().added.size(), 2u);
    EXPECT_EQ(s().evaluated.size(), 2u);
}

TEST_F(CheckoutScripts, AFailedAddEvaluatesNothingAndAFailedStartCallsAllOnce) {
    // One failing result is queued, so it is used up by the first page and the add on the second
    // page succeeds. Start results work the same way: both the delayed start and the direct call
    // fail, and no third try follows.
    s().addResults = {"1"};
    view().Navigate("https://pay.example/card");
    EXPECT_TRUE(s().evaluated.empty());
    s().evalResults = {"1", "1"};
    view().Navigate("https://pay.example/card");
    EXPECT_EQ(s().evaluated, (std::vector<std::string>{"setTimeout(all,1000);", "all();"}));
}

TEST_F(CheckoutScripts, ScriptsReachNeitherPlainHttpPagesNorUndecodableEntries) {
    // The path matches an entry, so only the plain http scheme keeps the script out here. On the
    // next page the scheme is fine and the undecodable entry is what stops it.
    view().Navigate("http://pay.example/card");
    view().Navigate("https://pay.example/bad");
    EXPECT_TRUE(s().added.empty());
}

TEST_F(CheckoutTest, APendingOrderSurvivesARestartAndIsGrantedOnce) {
    MakeCheckout(false);
    // The server answers with errors until the charge is given up. That says nothing about the
    // payment, so the order has to stay in the journal although the charge is reported as failed.
    for (int i = 0; i < 5; ++i) server->Script("charge/webview/commit", R::Http(500));
    canvas->Show(Pack(9), Params("GS-J"));
    ASSERT_EQ(PendingOrderJournal::Pending().size(), 1u) << "written before the page opens";
    view().Navigate(server->Host() + "/checkout/done");
    PollTick();
    StepUntil([&] { return !failed.empty(); });
    EXPECT_EQ(failed, std::vector<int>{9});
    ASSERT_EQ(PendingOrderJournal::Pending().size(), 1u);

    // Only stored data crosses the restart. The new canvas has not shown this order, so pack 9 can
    // come only from the journal.
    Restart();
    granted.clear();
    MakeCheckout(false);
    canvas->QueryPendingOrders();
    StepUntil([&] { return !granted.empty(); });
    Step(8, 1.f / 64);
    EXPECT_EQ(granted, std::vector<int>{9});
    EXPECT_TRUE(PendingOrderJournal::Pending().empty());
    // The count is taken after the grant, so the second call is shown to send no request at all
    // for an order already settled.
    const int commits = server->CountFor("charge/webview/commit");
    canvas->QueryPendingOrders();
    Step(16, 1.f / 64);
    EXPECT_EQ(server->CountFor("charge/webview/commit"), commits);
    EXPECT_FALSE(PendingOrderJournal::MarkGranted("bs:GS-J")) << "a second grant of the same order is refused";
}

}  // namespace
}  // namespace hexfall
