#pragma once
// The card form of a real-money order: six validated fields (number, expiry date, CVC, first and last
// name, e-mail), a confirm button usable only while all six pass, the card launch at the payment centre
// and what its reply step asks for: the embedded checkout, the system browser, an order query, or a
// failure. A paid order raises the charge-success event; closing without one reopens the deposit dialog.
// Card data lives only in the inputs and the launch request: it is cleared on close and after each
// launch, and never logged or stored.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/payments/ChargeMallResponse.h"
#include "game/payments/InstanceMonoBase.h"
#include "game/payments/PayCenterResponse.h"
#include "game/shop/DepositChargeData.h"
#include "game/shop/NoticeInputField.h"

namespace hexfall {

class CreditCardUI final : public InstanceMonoBase<CreditCardUI> {
public:
    using Commodity = NetWork::ChargeMallResponse::Commodity;

    // Opens the form for commodity (browser mode off, the deposit dialog to come back to).
    void Show(const Commodity& commodity);
    void OnEnable() override;
    void OnDisable() override;
    // Empties the six inputs and shows the confirm button.
    void OnRefreshUI();
    // The validity count: the confirm button is usable exactly when all six fields pass.
    void Update() override;
    // The resume after a browser checkout queries its order.
    void OnApplicationPause(bool paused) override;

    void OnConfirm();
    void OnConfirm_PayC();
    // Hide the form (fields cleared); the deposit dialog opens again unless backShowUI is empty.
    void OnCloseBtn();
    void ClosePanel();
    // Closes for good (after a paid order): the deposit dialog does not reopen.
    void CloseUI();
    // True from a browser checkout until its order reached a final status: this form asks for it at
    // each resume, so the shop need not.
    bool AwaitsBrowserOrder() const { return awaitingBrowserOrder_; }
    void ShowFloatCVC();
    void HideFloatCVC();

    // The card launch with the fields' current texts; the order query of a launched order.
    void LaunchCharge_PayC(const NetWork::DepositChargeData& data);
    void ConfirmCommit_PayC(const std::optional<std::string>& order_no);

    std::unique_ptr<NoticeInputField> if_cardnumber, if_carddate, if_cardcvc, if_firstname, if_lastname,
        if_email;
    Ref<ScrollRect> scrollRect;
    float srcContentHeight = 0;
    Ref<Button> btn_confirm;
    Ref<Button> closeBtn;
    Ref<GameObject> gob_ClickCVC;
    Ref<Transform> tf_floatCVC;
    static inline bool IsBrowserMode = false;
    int32_t checkCount = 0;
    std::string backShowUI;
    static inline Commodity commodity;
    std::optional<NetWorkPayC::LaunchCreditCardResponse> launchCreditCardPayResponse;

protected:
    void OnInstanceAwake() override;

private:
    void OnLaunchResult(const Commodity& paid, const NetWork::DepositChargeData& data,
                        const std::string& text);
    void OnSelectChargeStep_PayC(const Commodity& paid, const NetWork::DepositChargeData& data);
    void Query(const Commodity& paid, const std::string& order_no, bool fromBrowser);
    void OnQueryResult(const Commodity& paid, const std::string& order_no, bool fromBrowser,
                       const std::string& text);
    void ClearFields();
    NoticeInputField* Field(int i) const;
    // Field i's check (in the order number, date, CVC, first name, last name, e-mail), marks shown.
    static bool CheckField(NoticeInputField& f, int i);
    Commodity browserCommodity_;  // the order the browser checkout runs for
    bool awaitingBrowserOrder_ = false;
};

}  // namespace hexfall
