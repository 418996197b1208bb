#include "ShopFixture.h"

#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/device/Device.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/PayCenterManager.h"
#include "game/shop/ShopUiPaths.h"
#include "scenes/MenuPages.h"
#include "scenes/RewardScene.h"
#include "scenes/SceneKit.h"

namespace hexfall::shoptest {

void ShopTest::SetUp() {
    EngineTest::SetUp();
    paycentre::Options options;
    options.appKey = "hexfall-demo-app";  // the game's built-in key and secret
    options.appSecret = "hexfall-secret16";
    centre = std::make_unique<paycentre::PayCentreStandin>(options);
    // A fatal failure in SetUp skips the test body, but TearDown still runs.
    ASSERT_TRUE(centre->Start());
    hub = engine::web::InstallFakeWebView();
    engine::Device::SetUrlOpener([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::Device::SetReachabilityProbe([this] { return online; });
    BuildShop();
    auto* fd = FunctionDefine::Instance();
    ASSERT_NE(fd, nullptr);
    // Attached here and not in BuildShop: FunctionDefine outlives a page, so both lists go on
    // counting across rebuilds.
    fd->chargeSuccessCallBackParams1.AddListener(nullptr, "test",
                                                 [this](const Commodity& c) { granted.push_back(c.id); });
    fd->chargeFailCallBackParams1.AddListener(nullptr, "test",
                                              [this](const Commodity& c) { failed.push_back(c.id); });
    Step(1, 1.f / 64);
    ASSERT_EQ(NetWorkPayC::PayCenterManager::APIURL, centre->BaseUrl() + "/api/v1");
}

void ShopTest::TearDown() {
    // The opener and the probe capture this fixture, so they must go before it does. The clock
    // override is global and would leak into the next test.
    engine::Device::SetUrlOpener(nullptr);
    engine::Device::SetReachabilityProbe(nullptr);
    engine::SetClockOverride(std::nullopt);
    centre->Stop();
    EngineTest::TearDown();
}

void ShopTest::BuildShop() {
    setenv("HEXFALL_PAY_HOST", centre->BaseUrl().c_str(), 1);
    Canvas& canvas = scenes::MakeCanvas("Canvas");
    canvasRoot = &canvas.gameObject();
    GameObject& page = scenes::MakeUiObject("ShopPage", canvas.transform(), scenes::Box::Stretch());
    GameObject& layer = scenes::MakeUiObject("Popups", canvas.transform(), scenes::Box::Stretch());
    popups = &layer.transform();
    GameObject& panel = scenes::MakeUiObject("NoInternet", layer.transform(), scenes::Box::Stretch());
    net = &panel.AddComponent<CheckInternet>();
    net->BG = &panel;
    scenes::MenuContext menu;
    menu.popups = popups;
    scenes::BuildShopPage(page.transform(), menu);
    scenes::BuildRewardFlyIn();
    unsetenv("HEXFALL_PAY_HOST");
    // These pointers belong to the page just built. After RebuildShop, any copy or reference taken
    // from the old page is stale.
    shop = page.GetComponentInChildren<IAPController>();
    purchase = page.GetComponentInChildren<IAPPurchase>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(purchase, nullptr);
}

void ShopTest::RebuildShop() {
    Destroy(*canvasRoot);
    // This frame lets the old page finish leaving before its successor exists; the one after
    // BuildShop lets the new page start.
    Step(1, 1.f / 64);
    BuildShop();
    Step(1, 1.f / 64);
}

std::vector<paycentre::ReceivedRequest> ShopTest::RequestsTo(const std::string& path) const {
    std::vector<paycentre::ReceivedRequest> out;
    for (auto& r : centre->Requests())
        if (r.path == "/api/v1/" + path) out.push_back(r);
    return out;
}

std::string ShopTest::Param(const paycentre::ReceivedRequest& r, const std::string& key) {
    for (const auto& [k, v] : r.params)
        if (k == key) return v;
    return "(absent)";
}

void ShopTest::Type(InputField& field, const std::string& text) {
    // Appends to what the field holds now, so a change the field makes to its own text carries
    // into the next keystroke.
    for (char c : text) field.setText(field.text() + c);
}

InputField& ShopTest::CardInput(const char* name) {
    GameObject* go = shopui::FindPath(CreditCardUI::Instance()->transform(),
                                      std::string("No_Main/ScrollView/Viewport/Content/") + name);
    EXPECT_NE(go, nullptr) << name;
    return *go->GetComponent<InputField>();
}

void ShopTest::FillCard(const std::string& number) {
    Type(CardInput("InputField_Number"), number);
    Type(CardInput("InputField_Date"), "1230");
    Type(CardInput("InputField_CVC"), "737");
    Type(CardInput("InputField_First"), "Ana");
    Type(CardInput("InputField_Last"), "Lima");
    Type(CardInput("InputField_Email"), "Ana.Lima@example.com");
}

// Takes app_order_id from the last request to the endpoint, finds the user's order with that id
// and returns the centre's own order_no. Empty when nothing was launched or no order matches.
std::string ShopTest::LastOrderNo(paycentre::Endpoint endpoint) const {
    const auto requests = RequestsTo(paycentre::EndpointPath(endpoint));
    if (requests.empty()) return "";
    const std::string appOrderId = Param(requests.back(), "app_order_id");
    for (const auto& o : centre->OrdersOf(FunctionDefine::Instance()->userId))
        if (o.app_order_id == appOrderId) return o.order_no;
    return "";
}

}  // namespace hexfall::shoptest
