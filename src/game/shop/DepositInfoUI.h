#pragma once
// The deposit dialog of a real-money pack: shows the price, launches a PayPal order at the payment centre
// (or hands the card channel to the card form), queries the order and raises the charge-success event of
// FunctionDefine when it is paid. Its contact button opens the prefilled support e-mail.

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/payments/ChargeMallResponse.h"
#include "game/payments/GameApiResponse.h"
#include "game/payments/InstanceMonoBase.h"
#include "game/shop/DepositChargeData.h"

namespace hexfall {

class DepositInfoUI final : public InstanceMonoBase<DepositInfoUI> {
public:
    using Commodity = NetWork::ChargeMallResponse::Commodity;

    static constexpr const char* channel_key_paypal = "paypal";
    static constexpr const char* channel_key_credit_card = "credit_card";

    // Stores the commodity and shows the dialog.
    void Show(const Commodity& commodity);
    void OnEnable() override;
    void OnRefreshUI() { UpdateUI(); }
    // The price text: "$" and the amount as money text.
    void UpdateUI();
    // Hide the dialog (the flag is not used).
    void ClosePanel(bool isRealClose);
    void CloseUI();
    void OnCloseBtn();
    void OnContactUsBtn();
    // The channel action: "paypal" launches at the payment centre, "credit_card" opens the card form.
    void OnCharge(const std::string& channel_key);
    // Opens the support e-mail.
    static void SendServiceEmail();

    // The PayPal launch at the payment centre; the order query of a launched order.
    void LaunchPaypalCharge_PayC(const NetWork::DepositChargeData& data);
    void ConfirmCommitPaypalCharge_PayC(const std::string& order_no);
    // The game-server launch (only when the payment centre is switched off).
    void OnPaypalCharge_BS(const NetWork::DepositChargeData& data);

    Ref<Text> text_amount;
    Ref<Button> OnPaypal;
    Ref<Button> OnCredit;
    Ref<Button> closeBtn;
    Ref<Button> contactUsBtn;
    static constexpr const char* SupportEmailBody = "Please tell us how can we help you:";
    static inline std::optional<NetWork::ChargeCreateResponse> chargeCreateResponse;
    bool Guide_DepositDone = false;
    Commodity commodity;

protected:
    void OnInstanceAwake() override;

private:
    // Replies are handled with the commodity their request was made for, never a later Show's.
    void OnLaunchPaypalResult(const Commodity& paid, const NetWork::DepositChargeData& data,
                              const std::string& text);
    void QueryOrder(const Commodity& paid, const std::string& order_no);
    void OnQueryResult(const Commodity& paid, const std::string& order_no, const std::string& text);
};

}  // namespace hexfall
