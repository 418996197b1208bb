// The deposit dialog against the payment-centre stand-in: the price text, the PayPal launch, each reply
// step, the order query, the card channel and the support e-mail.

#include "ShopFixture.h"

#include "engine/device/Device.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/WebViewCanvas.h"
#include "game/shop/ContactUsUI.h"
#include "game/shop/ServiceEmail.h"

namespace hexfall::shoptest {
namespace {

using paycentre::Endpoint;

class DepositDialog : public ShopTest {
protected:
    DepositInfoUI& Dialog() { return *DepositInfoUI::Instance(); }
    // Just the id and the price are set; the other fields keep their defaults.
    static Commodity Pack(int id, double amount) {
        Commodity c;
        c.id = id;
        c.amount = amount;
        return c;
    }
};

TEST_F(DepositDialog, ShowsThePriceAsMoneyText) {
    // The price is written without padding zeros: 4.5 stays $4.5 and a whole amount has no
    // decimals.
    const struct {
        double amount;
        const char* text;
    } cases[] = {{4.5, "$4.5"}, {5, "$5"}, {4.99, "$4.99"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Dialog().Show(Pack(1, c.amount));
        EXPECT_EQ(Dialog().text_amount->text(), c.text);
    }
}

TEST_F(DepositDialog, PaypalLaunchSendsTheChargeFieldsAndOpensTheCheckout) {
    Dialog().Show(Pack(3, 4.5));
    Dialog().OnPaypal->onClick.Invoke();
    // The launch is answered over several frames, so the test waits for the page before it looks
    // at the request.
    ASSERT_TRUE(StepUntil([&] { return hub->current() != nullptr; }));
    const auto launches = RequestsTo("payments/paypal");
    ASSERT_EQ(launches.size(), 1u);
    const auto& r = launches[0];
    EXPECT_EQ(Param(r, "amount"), "4.5");
    EXPECT_EQ(Param(r, "currency"), "USD");
    EXPECT_EQ(Param(r, "callback_url"), FunctionDefine::Instance()->paypalCallbackUrl);
    // The app order id ends in a dash and the user id, which ties an order to its player.
    const std::string orderId = Param(r, "app_order_id");
    const std::string userSuffix = "-" + std::to_string(FunctionDefine::Instance()->userId);
    EXPECT_TRUE(orderId.ends_with(userSuffix)) << orderId;

    const auto& params = WebViewCanvas::Instance()->webViewParams;
    // Two ids belong to one order: order_id is the one the game made and sent, order_no the one
    // the payment centre gave back. Queries use the second.
    EXPECT_EQ(params.order_id, orderId);
    EXPECT_EQ(params.order_no, LastOrderNo(Endpoint::Paypal));
    EXPECT_EQ(params.charge_id, 3);
    EXPECT_EQ(params.deposite_type, "paypal");
    EXPECT_EQ(params.currency, "USD");
    EXPECT_EQ(params.sub_string, paycentre::PayCentreStandin::EndSubstrings());
    // The page loaded last must be the address kept in the parameters.
    EXPECT_EQ(hub->current()->state().loads.back(), params.url);
    EXPECT_TRUE(Dialog().gameObject().activeSelf());  // it stays behind the checkout
}

TEST_F(DepositDialog, CompleteStepQueriesAtOnceAndGrantsOnce) {
    centre->SetLaunchStep(Endpoint::Paypal, "complete");
    Dialog().Show(Pack(2, 1.99));
    Dialog().OnCharge("paypal");
    ASSERT_TRUE(StepUntil([&] { return !granted.empty(); }));
    // A finished order is still confirmed by one query, and the grant follows from that query's
    // answer.
    EXPECT_EQ(RequestsTo("client/orders/query").size(), 1u);
    EXPECT_EQ(granted, std::vector<int>{2});
    EXPECT_FALSE(Dialog().gameObject().activeSelf());
    Dialog().ConfirmCommitPaypalCharge_PayC(LastOrderNo(Endpoint::Paypal));  // the same order asked again
    StepUntil([&] { return RequestsTo("client/orders/query").size() == 2; });
    // The wait above ends when the request has been sent. These further steps let its answer
    // arrive, so a second grant would be noticed.
    StepUntil([] { return false; }, 200);
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(DepositDialog, UnpaidQueryFailsTheChargeAndKeepsTheDialogOpen) {
    Dialog().Show(Pack(4, 9.99));
    Dialog().OnCharge("paypal");
    ASSERT_TRUE(StepUntil([&] { return hub->current() != nullptr; }));
    const std::string orderNo = LastOrderNo(Endpoint::Paypal);
    // The order is known to the centre but still being paid, so the query succeeds and yet grants
    // nothing.
    centre->MarkOrder(orderNo, paycentre::OrderState::Paying);
    WebViewCanvas::Instance()->gameObject().SetActive(false);
    Dialog().ConfirmCommitPaypalCharge_PayC(orderNo);
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
    // The failure names pack 4, and the dialog stays open so the player can charge again.
    EXPECT_EQ(failed, std::vector<int>{4});
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(Dialog().gameObject().activeSelf());
    EXPECT_TRUE(logs.Contains("ConfirmResult: status=1"));
    // A second launch uses a new app order id.
    Dialog().OnCharge("paypal");
    StepUntil([&] { return RequestsTo("payments/paypal").size() == 2; });
    const auto launches = RequestsTo("payments/paypal");
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_NE(Param(launches[0], "app_order_id"), Param(launches[1], "app_order_id"));
}

TEST_F(DepositDialog, ReplyIsSettledForTheCommodityItsRequestWasMadeFor) {
    centre->SetLaunchStep(Endpoint::Paypal, "complete");
    // The delay keeps the reply back long enough for the second Show to change the dialog's
    // commodity first.
    centre->SetReplyDelay(Endpoint::Paypal, std::chrono::milliseconds(150));
    Dialog().Show(Pack(6, 0.99));
    Dialog().OnCharge("paypal");
    Dialog().Show(Pack(9, 9.99));  // another pack chosen while the launch is in flight
    ASSERT_TRUE(StepUntil([&] { return !granted.empty(); }));
    // The pack is fixed when the request is made. Reading the dialog's current commodity at reply
    // time would grant pack 9 for an order placed on pack 6.
    EXPECT_EQ(granted, std::vector<int>{6});
}

TEST_F(DepositDialog, FailedLaunchRaisesNoChargeEvent) {
    // The launch itself is refused, so there is no order to settle. Unlike an unpaid query, it is
    // logged with status 0 and raises neither event.
    centre->ScriptNext(Endpoint::Paypal, {paycentre::FaultKind::FailedStatus});
    Dialog().Show(Pack(1, 0.99));
    Dialog().OnCharge("paypal");
    ASSERT_TRUE(StepUntil([&] { return logs.Contains("LaunchPaypalCharge_PayC: status=0"); }));
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(Dialog().gameObject().activeSelf());
}

TEST_F(DepositDialog, CardChannelHandsTheCommodityToTheCardForm) {
    Dialog().Show(Pack(7, 19.99));
    Dialog().OnCredit->onClick.Invoke();
    EXPECT_FALSE(Dialog().gameObject().activeSelf());
    ASSERT_TRUE(CreditCardUI::Instance()->gameObject().activeSelf());
    // The commodity is a static member of the form, read here through the class. backShowUI holds
    // the name of the dialog to return to when the form closes.
    EXPECT_EQ(CreditCardUI::commodity.id, 7);
    EXPECT_EQ(CreditCardUI::Instance()->backShowUI, "DepositInfoUI");
}

// All four values are passed in, so the text can be checked without a device or a signed-in
// player.
TEST(ServiceEmail, BodyCarriesThePlayerAndMachineLines) {
    EXPECT_EQ(ServiceEmail::Body(12345, "1.2.0", "ThinkBox", "Linux 6.1"),
              "ID:12345\nVersion:1.2.0\nModel:ThinkBox\nLinux 6.1\n------------------------------\n"
              "Please tell us how can we help you:\n");
}

TEST_F(DepositDialog, ContactButtonOpensThePercentEncodedMailWithoutAShell) {
    Dialog().contactUsBtn->onClick.Invoke();
    ASSERT_EQ(opened.size(), 1u);
    const std::string& url = opened[0];
    // The expected link is built from the same live values the button uses, so the test holds on
    // any machine. The checks after it look at the encoding itself.
    const std::string expected = engine::Device::BuildMailto(
        FunctionDefine::Instance()->serverEmail, "Contact us",
        ServiceEmail::Body(HelperFuncs::GetUserId(), engine::Device::appVersion(), engine::Device::model(),
                           engine::Device::operatingSystem()));
    EXPECT_EQ(url, expected);
    EXPECT_TRUE(url.starts_with("mailto:" + FunctionDefine::Instance()->serverEmail +
                                "?subject=Contact%20us&body=ID%3A"));
    // The body's plain line breaks must arrive as encoded carriage return and line feed pairs, the
    // form mail links use.
    EXPECT_NE(url.find("%0D%0AVersion%3A"), std::string::npos);
    EXPECT_NE(url.find(std::string(30, '-')), std::string::npos);
    // Spaces, quotes, semicolons and pipes must all be gone or encoded, so the link stays one
    // unbroken piece of text.
    for (char c : url)
        EXPECT_TRUE(c > ' ' && c != '"' && c != '\'' && c != '`' && c != ';' && c != '|') << url;
}

TEST_F(DepositDialog, ContactButtonComponentSendsTheSameMailAndHidesItsPanel) {
    // The button is a child of the panel, and the panel is what the component hides after a click.
    GameObject& panel = CreateGameObject("Panel");
    GameObject& button = CreateGameObject("Contact", &panel.transform());
    Button& b = button.AddComponent<Button>();
    int stale = 0;
    b.onClick.AddListener(nullptr, "stale", [&] { ++stale; });
    // Added after the stale listener on purpose: the component takes over the button and clears
    // what was attached before, so the stale count stays at 0. No step runs before the click, so
    // this must happen as the component is added.
    button.AddComponent<ContactUsUI>();
    b.onClick.Invoke();
    EXPECT_EQ(stale, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ServiceEmail::Address());
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace hexfall::shoptest
