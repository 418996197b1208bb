// The card form on the shop's own screens: typing and formatting in the real inputs, the confirm gate,
// what the card launch sends to the payment-centre stand-in, and each reply step.

#include "ShopFixture.h"

#include "engine/core/DateTime.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/PendingOrderJournal.h"
#include "game/payments/WebViewCanvas.h"
#include "game/shop/ShopUiPaths.h"

namespace hexfall::shoptest {
namespace {

class CardForm : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Expiry checks depend on the current year. With the clock held in June 2025, 12/24 is
        // past and 12/30 is ahead on whatever day the tests run.
        engine::SetClockOverride(DateTime::FromParts(2025, 6, 1, 12));
    }
    // Opens the form for pack index from the shop, through the deposit dialog's card channel.
    CreditCardUI& OpenFor(int index) {
        // The pack click must come first, since it gives the deposit dialog the commodity that
        // OnCharge passes on to the card form. The index is also the commodity id the tests later
        // find in granted and failed.
        shop->OnIAPPackClick(index);
        DepositInfoUI::Instance()->OnCharge("credit_card");
        Step(1, 1.f / 64);
        return *CreditCardUI::Instance();
    }
    Button& Confirm() { return *CreditCardUI::Instance()->btn_confirm; }
};

TEST_F(CardForm, TypingFormatsTheNumberAndTheDate) {
    OpenFor(3);
    InputField& number = CardInput("InputField_Number");
    // Sixteen digits become twenty characters, because the last group of four gets its space too.
    Type(number, "4111111111111111");
    EXPECT_EQ(number.text(), "4111 1111 1111 1111 ");
    const struct {
        const char* typed;
        const char* shown;
    } dates[] = {{"13", "1"}, {"12", "12/"}, {"5", "05/"}, {"1230", "12/30"}, {"0", "0"}};
    // The formatter acts on each typed character. In 1230 the 2 completes a month and brings the
    // slash, then 3 and 0 follow it. In 13 the 3 would make an impossible month and is dropped,
    // while 5 cannot begin a two-digit month and becomes 05/ at once.
    InputField& date = CardInput("InputField_Date");
    for (const auto& d : dates) {
        SCOPED_TRACE(d.typed);
        // Typing adds to what the field holds, so the previous case has to be cleared first.
        CreditCardUI::Instance()->if_carddate->ClearText();
        Type(date, d.typed);
        EXPECT_EQ(date.text(), d.shown);
    }
    // The space is dropped and capitals are lowered while typing.
    InputField& email = CardInput("InputField_Email");
    Type(email, "Ana Lima@Example.COM");
    EXPECT_EQ(email.text(), "analima@example.com");
}

TEST_F(CardForm, ConfirmIsUsableExactlyWhileAllSixFieldsPass) {
    OpenFor(3);
    const struct {
        const char* field;
        const char* text;
    } steps[] = {{"InputField_Number", "4111111111111111"},
                 {"InputField_Date", "1230"},
                 {"InputField_CVC", "12"},
                 {"InputField_First", "Ana"},
                 {"InputField_Last", "Lima"},
                 {"InputField_Email", "ana@example.com"}};
    for (const auto& s : steps) {
        Type(CardInput(s.field), s.text);
        Step(1, 1.f / 64);
        // Confirm stays off even after the sixth field, because the CVC typed in the third step
        // has just two digits.
        EXPECT_FALSE(Confirm().interactable()) << s.field;
    }
    EXPECT_EQ(CreditCardUI::Instance()->checkCount, 5);  // a CVC of 12 is refused
    // The new digit joins the 12 already there, and 123 passes.
    Type(CardInput("InputField_CVC"), "3");
    Step(1, 1.f / 64);
    EXPECT_TRUE(Confirm().interactable());
    // The gate works both ways: emptying one field turns the button off again.
    CardInput("InputField_Last").setText("");
    Step(1, 1.f / 64);
    EXPECT_FALSE(Confirm().interactable());
}

TEST_F(CardForm, FieldNoticesShowTheRightMessage) {
    OpenFor(3);
    // The first two numbers both pass the Luhn test and differ in length, 13 digits against 14.
    // The date is typed without its slash and judged as 12/24, a year behind the fixture's clock.
    const struct {
        const char* field;
        const char* text;
        const char* message;  // empty: the right mark
    } cases[] = {{"InputField_Number", "4222222222222", NoticeInputField::kCardNumberMessage},
                 {"InputField_Number", "30569309025904", ""},
                 {"InputField_Date", "1224", NoticeInputField::kYearMessage},
                 {"InputField_CVC", "1234", ""},
                 {"InputField_Email", "ana@mail.info", NoticeInputField::kEmailMessage},
                 {"InputField_Email", "ana@mail.co.uk", ""},
                 {"InputField_Email", "ana@sub.mail.com", NoticeInputField::kEmailMessage}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        InputField& input = CardInput(c.field);
        // The same field appears in several cases, and typed text would join the text of the case
        // before.
        input.setText("");
        Type(input, c.text);
        Step(1, 1.f / 64);
        GameObject* notice = shopui::FindPath(input.transform(), "Notice");
        ASSERT_TRUE(notice && notice->activeSelf());
        EXPECT_EQ(shopui::Find<Text>(notice->transform(), "Text")->text(), c.message);
        // W is the wrong mark: it shows just when there is a message.
        EXPECT_EQ(shopui::FindPath(notice->transform(), "W")->activeSelf(), std::string(c.message) != "");
    }
}

TEST_F(CardForm, LaunchSendsTheCardFieldsInOrderThenClearsThem) {
    OpenFor(3);
    FillCard();
    Step(1, 1.f / 64);
    ASSERT_TRUE(Confirm().interactable());
    Confirm().onClick.Invoke();
    // The fields are already empty right after the click, before the page opens, so the request
    // has to take its values before the form is cleared.
    for (const char* f : {"InputField_Number", "InputField_Date", "InputField_CVC", "InputField_First",
                          "InputField_Last", "InputField_Email"})
        EXPECT_EQ(CardInput(f).text(), "") << f;
    ASSERT_TRUE(StepUntil([&] { return hub->current() != nullptr; }));
    const auto launches = RequestsTo("payments/credit_card");
    ASSERT_EQ(launches.size(), 1u);
    std::vector<std::string> keys;
    // Leaves out the five parameters that identify and sign the request, so the list below holds
    // the card launch's own fields in the order they were sent.
    for (const auto& [k, v] : launches[0].params)
        if (k != "nonce" && k != "app_key" && k != "app_user_id" && k != "timestamp" && k != "signature")
            keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"app_order_id", "amount", "callback_url", "currency", "country",
                                              "card_number", "cvc", "year", "month", "first_name",
                                              "last_name", "email", "white_list"}));
    const auto& r = launches[0];
    EXPECT_EQ(Param(r, "amount"), "9.99");
    EXPECT_EQ(Param(r, "callback_url"), FunctionDefine::Instance()->cardCallbackUrl);
    EXPECT_EQ(Param(r, "country"), "US");
    // The number goes out without the spaces the form shows, and the expiry is split, 12/30
    // becoming month 12 and year 2030.
    EXPECT_EQ(Param(r, "card_number"), "4111111111111111");
    EXPECT_EQ(Param(r, "year"), "2030");
    EXPECT_EQ(Param(r, "month"), "12");
    EXPECT_EQ(Param(r, "email"), "ana.lima@example.com");
    // The field is sent even when empty; the key list above shows that it is present.
    EXPECT_EQ(Param(r, "white_list"), "");
    // The checkout page of the card order is shown with its page scripts.
    EXPECT_TRUE(WebViewCanvas::Instance()->gameObject().activeSelf());
    EXPECT_EQ(WebViewCanvas::Instance()->webViewParams.deposite_type, "credit_card");
    ASSERT_TRUE(WebViewCanvas::Instance()->webViewParams.javascripts.has_value());
    // Card numbers must stay out of the log, both as plain digits and in the grouped form of the
    // input field.
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.text.find("4111111111111111"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("4111 1111"), std::string::npos) << line.text;
    }
}

TEST_F(CardForm, ClosingReopensTheDepositDialogForTheSameCommodityWithEmptyFields) {
    OpenFor(4);
    Type(CardInput("InputField_Number"), "4111111111111111");
    // Closing wipes the typed number but keeps the commodity, so the player can pick another
    // channel for the same pack.
    CreditCardUI::Instance()->closeBtn->onClick.Invoke();
    EXPECT_FALSE(CreditCardUI::Instance()->gameObject().activeSelf());
    EXPECT_EQ(CardInput("InputField_Number").text(), "");
    ASSERT_TRUE(DepositInfoUI::Instance()->gameObject().activeSelf());
    EXPECT_EQ(DepositInfoUI::Instance()->commodity.id, 4);
}

TEST_F(CardForm, CompleteStepGrantsOnceAndClosesForGood) {
    // With this reply the order is finished without a checkout page, so both the form and the
    // dialog must be closed once the pack is granted.
    centre->SetLaunchStep(paycentre::Endpoint::CreditCard, "complete");
    OpenFor(2);
    FillCard();
    Step(1, 1.f / 64);
    CreditCardUI::Instance()->OnConfirm();
    ASSERT_TRUE(StepUntil([&] { return !granted.empty(); }));
    EXPECT_EQ(granted, std::vector<int>{2});
    EXPECT_FALSE(CreditCardUI::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(DepositInfoUI::Instance()->gameObject().activeSelf());
    // The journal knows it was granted: asking again later grants nothing more.
    WebViewCanvas::Instance()->QueryPendingOrders();
    // The condition is never true, so the loop runs to its limit and gives a second grant time to
    // show up.
    StepUntil([] { return false; }, 300);
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(CardForm, BrowserCheckoutKeepsQueryingAtEachResumeUntilPaid) {
    centre->SetLaunchStep(paycentre::Endpoint::CreditCard, "browser");
    OpenFor(5);
    FillCard();
    Step(1, 1.f / 64);
    CreditCardUI::Instance()->OnConfirm();
    // The checkout opens in the system browser, where the game can't watch it. IsBrowserMode
    // records that an order is waiting there.
    ASSERT_TRUE(StepUntil([&] { return CreditCardUI::IsBrowserMode; }));
    ASSERT_EQ(opened.size(), 1u);
    // rfind from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(opened[0].rfind(centre->BaseUrl(), 0), 0u);
    const std::string orderNo = LastOrderNo(paycentre::Endpoint::CreditCard);
    ASSERT_FALSE(orderNo.empty());

    auto queries = [&] { return RequestsTo("client/orders/query").size(); };
    // A pause followed by a resume stands for the player coming back from the browser, and it sets
    // off one order query.
    app().SetPaused(true);
    app().SetPaused(false);
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));  // not paid yet
    EXPECT_EQ(queries(), 1u);
    // An unpaid answer reports a failure but leaves the mode on, so the next resume asks again.
    // The mode ends with the grant.
    EXPECT_TRUE(CreditCardUI::IsBrowserMode);
    EXPECT_TRUE(granted.empty());

    centre->MarkOrder(orderNo, paycentre::OrderState::PaySuccess);
    app().SetPaused(true);
    app().SetPaused(false);
    ASSERT_TRUE(StepUntil([&] { return !granted.empty(); }));
    EXPECT_EQ(granted, std::vector<int>{5});
    EXPECT_FALSE(CreditCardUI::IsBrowserMode);
    EXPECT_FALSE(CreditCardUI::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(DepositInfoUI::Instance()->gameObject().activeSelf());
}

TEST_F(CardForm, WaitFormStepFailsTheChargeAndKeepsTheFormOpen) {
    centre->SetLaunchStep(paycentre::Endpoint::CreditCard, "wait_form");
    OpenFor(1);
    FillCard();
    Step(1, 1.f / 64);
    CreditCardUI::Instance()->OnConfirm();
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
    // The charge is reported as failed for pack 1, and the form stays open for another try.
    EXPECT_EQ(failed, std::vector<int>{1});
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(CreditCardUI::Instance()->gameObject().activeSelf());
}

}  // namespace
}  // namespace hexfall::shoptest
