// The shop page of the menu: the authored packs of assets/config/shop.json in sections on a vertical
// scroll view (starter bundle, daily and weekly offers, coins, gems, bundles, booster packs), the page
// components IAPController and IAPPurchase, the short-wallet popup and the payment screens.

#include <algorithm>
#include <map>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/Language.h"
#include "game/shop/IAPController.h"
#include "game/shop/IAPPack.h"
#include "game/shop/IAPPurchase.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopScene.h"

namespace hexfall::scenes {
namespace {

using nlohmann::json;

const Color kGold{0.95f, 0.76f, 0.3f, 1};
const Color kBuy{0.18f, 0.62f, 0.36f, 1};
const Color kPanel{0.13f, 0.1f, 0.27f, 0.98f};
// A row is 30 units taller than a card, which leaves the gap between rows.
constexpr float kCardW = 320, kCardH = 430, kRowH = 460, kHeaderH = 100, kSpacing = 30;

// Picks a text from an [English, Vietnamese] pair. A missing or non-string second entry falls back
// to the first, so ["Coins"] gives "Coins" in both languages; a pair that is no array, is empty or
// does not start with a string gives "".
std::string Pick(const json& pair) {
    if (!pair.is_array() || pair.empty() || !pair[0].is_string()) return "";
    const size_t i = IsEnglish() || pair.size() < 2 ? 0 : 1;
    return pair[i].is_string() ? pair[i].get<std::string>() : pair[0].get<std::string>();
}

// Unlike json::value, this does not throw when the key holds another type: the fallback is
// returned, as it is for an absent key. Numbers convert among themselves, so 2.7 read as int32_t
// gives 2.
template <class T>
T Value(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>)
        return it->is_string() ? it->template get<T>() : fallback;
    else
        return it->is_number() ? it->template get<T>() : fallback;
}

// A card's title stays on one line in its 300-unit box: long ones (the daily offers) get a smaller font.
int TitleSize(const std::string& title) {
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). "Gói khởi đầu" is 18
    // bytes but 12 letters, so it keeps the large font; a byte count would have shrunk it. The
    // smaller font starts at 15 letters.
    const auto letters =
        std::count_if(title.begin(), title.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
    return letters > 14 ? 26 : 34;
}

// The key does three jobs: it matches a pack's "section" value in the config, names the section's
// object and indexes the scroll offsets.
struct Section {
    const char* key;
    const char* en;
    const char* vi;
};
// The order here is the order down the page. "offers" is the exception among the keys: its cards
// come from the packs marked "daily" and "weekly".
const Section kSections[] = {{"starter", "Starter Bundle", "Gói khởi đầu"},
                             {"offers", "Special Offers", "Ưu đãi"},
                             {"coins", "Coins", "Xu"},
                             {"gems", "Gems", "Ngọc"},
                             {"bundles", "Bundles", "Gói quà"},
                             {"coinBoosters", "Boosters for Coins", "Trợ giúp bằng xu"},
                             {"gemBoosters", "Boosters for Gems", "Trợ giúp bằng ngọc"}};

// One pack: card, icon, title, booster counts and the buy button with its price.
IAPPack& MakePackCard(Transform& parent, const json& spec, int index, Vector2 at, IAPController& shop) {
    const std::string name = Value<std::string>(spec, "name", "Pack" + std::to_string(index));
    Image& card =
        MakeImage(name, parent, Box::Centered(at.x, at.y, kCardW, kCardH), "sprites/shop/PackCard.svg");
    Transform& c = card.transform();
    IAPPack& pack = card.gameObject().AddComponent<IAPPack>();
    pack.amount = Value<double>(spec, "amount", 0);
    pack.rewardCoin = Value<int32_t>(spec, "rewardCoin", 0);
    pack.rewardGem = Value<int32_t>(spec, "rewardGem", 0);
    pack.rewardType = static_cast<IAPPack::RewardType>(Value<int32_t>(spec, "rewardType", 0));
    const std::string icon = Value<std::string>(spec, "icon", "shop/BoosterBundle");
    // "shop/BoosterBundle" becomes sprites/shop/BoosterBundle.svg, while a name without that
    // prefix is looked up under sprites/ui/.
    const std::string iconPath =
        icon.starts_with("shop/") ? "sprites/" + icon + ".svg" : "sprites/ui/" + icon + ".svg";
    MakeImage("Icon", c, Box::Centered(0, 110, 150, 150), iconPath).raycastTarget = false;
    const std::string title = Pick(spec.value("title", json::array()));
    MakeText("Title", c, Box::Centered(0, 10, 300, 60), title, TitleSize(title), kGold, true);

    const json boosters = spec.value("boosters", json::object());
    // Each kind carries a pointer to the IAPPack field that receives its count label, so one loop
    // can fill four different fields.
    const struct {
        const char* key;
        const char* sprite;
        Ref<Text> IAPPack::*label;
    } kinds[] = {{"boom", "Bomb", &IAPPack::boomtxt},
                 {"ziczac", "ZicZac", &IAPPack::ziczactxt},
                 {"rainbow", "Rainbow", &IAPPack::rainbowtxt},
                 {"firework", "Firework", &IAPPack::fireworktxt}};
    float x = -112;
    for (const auto& k : kinds) {
        // A kind that is absent or has a non-integer count is skipped before x moves on, so the
        // slots shown stay packed from the left: two kinds sit at -112 and -37, four end at 113.
        // The skipped kind's label field is left unset.
        if (!boosters.contains(k.key) || !boosters[k.key].is_number_integer()) continue;
        GameObject& slot = MakeUiObject(k.sprite, c, Box::Centered(x, -48, 74, 70));
        MakeImage("Icon", slot.transform(), Box::Centered(0, 8, 46, 46),
                  std::string("sprites/ui/rewards/") + k.sprite + ".svg")
            .raycastTarget = false;
        pack.*k.label = &MakeText("Count", slot.transform(), Box::Centered(0, -26, 74, 30),
                                  "x" + std::to_string(boosters[k.key].get<int>()), 26);
        x += 75;
    }

    Button& buy = MakeButton("Buy", c, {{0.5f, 0}, {0.5f, 0}, {0, 22}, {270, 90}, {0.5f, 0}}, "", kBuy);
    // A coin price wins over a gem price, and with neither the card shows the money amount. Just
    // the label of the chosen currency is stored in the pack.
    if (spec.contains("coinPrice")) {
        MakeImage("CoinIcon", buy.transform(), {{0, 0.5f}, {0, 0.5f}, {40, 0}, {56, 56}},
                  "sprites/ui/rewards/Coin.svg")
            .raycastTarget = false;
        pack.Coin = &MakeText("Coin", buy.transform(), {{0.25f, 0}, {1, 1}, {}, {0, 0}},
                              std::to_string(Value<int>(spec, "coinPrice", 0)), 44, Color::white(), true);
    } else if (spec.contains("gemPrice")) {
        MakeImage("GemIcon", buy.transform(), {{0, 0.5f}, {0, 0.5f}, {40, 0}, {56, 56}},
                  "sprites/ui/rewards/Gem.svg")
            .raycastTarget = false;
        pack.Gem = &MakeText("Gem", buy.transform(), {{0.25f, 0}, {1, 1}, {}, {0, 0}},
                             std::to_string(Value<int>(spec, "gemPrice", 0)), 44, Color::white(), true);
    } else {
        // dump() writes the shortest decimal form, so 4.99 stays "4.99" where std::to_string would
        // give "4.990000".
        std::string price = json(pack.amount).dump();
        MakeText("Price", buy.transform(), Box::Stretch(), "$" + price, 44, Color::white(), true);
    }
    // The handler captures a Ref and tests it before the call, so a click does nothing when the
    // Ref is empty.
    Ref<IAPController> owner(&shop);
    buy.onClick.AddListener(&shop, "OnIAPPackClick" + std::to_string(index), [owner, index] {
        if (owner) owner->OnIAPPackClick(index);
    });
    return pack;
}

GameObject& MakeSection(Transform& content, const Section& s, int cards) {
    // Rounds up to whole rows of three: 4 cards give (4 + 2) / 3 = 2 rows and a height of 100 + 2
    // * 460 = 1020. The page builder adds up the same heights for its scroll offsets, so the two
    // must change together.
    const int rows = (cards + 2) / 3;
    GameObject& section = MakeUiObject(s.key, content, {{0, 1}, {1, 1}, {}, {0, 100}, {0.5f, 1}});
    section.AddComponent<LayoutElement>().preferredHeight = kHeaderH + rows * kRowH;
    MakeText("Header", section.transform(), {{0, 1}, {1, 1}, {0, 0}, {0, kHeaderH}, {0.5f, 1}},
             IsEnglish() ? s.en : s.vi, 54, kGold, true);
    return section;
}

// Horizontal place of card i of count: up to three a row, each row centred.
float CardX(int i, int count) {
    // The last row may hold fewer than three. With 5 cards, card 4 has inRow = 2 and lands at (1 -
    // 0.5) * 350 = 175, its neighbour at -175; a full row sits at -350, 0 and 350.
    const int inRow = std::min(3, count - (i / 3) * 3);
    return (i % 3 - (inRow - 1) / 2.f) * (kCardW + 30);
}

// Places a card's box in its section: sections are top-anchored, cards centred in their row.
void PlaceInSection(IAPPack& pack, int i, int count) {
    RectTransform& rt = RectTransform::Of(pack.gameObject());
    // Replaces the centred anchors the card was made with, so y now counts down from the section's
    // top edge. The first row's centre is at -(100 + 230) = -330 and the second's at -790.
    rt.anchorMin = rt.anchorMax = {0.5f, 1};
    rt.anchoredPosition = {CardX(i, count), -(kHeaderH + (i / 3) * kRowH + kRowH / 2)};
}

// Leaves the popup inactive and hands it to the purchase component together with the "Go" button,
// which gets no listener here.
void BuildShortPopup(Transform& popups, IAPPurchase& purchase) {
    Image& dim = MakeImage("ShortWalletPopup", popups, Box::Stretch(), "", Color{0, 0, 0, 0.7f});
    Image& panel = MakeImage("Panel", dim.transform(), Box::Centered(0, 0, 820, 560), "", kPanel);
    // The message sits below the close button's corner, the button below the message.
    MakeText("Text", panel.transform(), Box::Centered(0, 40, 740, 160),
             IsEnglish() ? "Not enough coins or gems." : "Không đủ xu hoặc ngọc.", 50, Color::white(),
             true);
    purchase.goToGemOrCoinPos = &MakeButton("Go", panel.transform(), Box::Centered(0, -150, 520, 130),
                                            IsEnglish() ? "Get more" : "Mua thêm", kBuy, 48);
    Button& close = MakeButton("Close", panel.transform(), {{1, 1}, {1, 1}, {-20, -20}, {100, 100}, {1, 1}},
                               "X", Color{0.75f, 0.22f, 0.2f, 1}, 50);
    Ref<GameObject> popup(&dim.gameObject());
    close.onClick.AddListener(&dim.gameObject(), "Close", [popup] {
        if (popup) popup->SetActive(false);
    });
    dim.gameObject().SetActive(false);
    purchase.popUpTab = &dim.gameObject();
}

}  // namespace

void BuildShopPage(Transform& page, MenuContext& menu) {
    const json config = LoadConfig("shop");
    const json packs = config.value("packs", json::array());
    // An empty pack list is logged but does not stop the build: the page and its components still
    // exist, with the offers section alone.
    if (!packs.is_array() || packs.empty())
        Debug::LogError("config/shop.json has no packs; the shop is empty");
    BuildShopPopups(menu);

    GameObject& holder = MakeUiObject("IAPController", page, Box::Stretch());
    // A clear backdrop so that a drag starting between the cards scrolls the page too; the viewport clips
    // the cards, which would otherwise show above and below the page's own box while scrolled.
    GameObject& view =
        MakeImage("ShopScroll", holder.transform(), Box::Stretch(), "", Color{1, 1, 1, 0}).gameObject();
    GameObject& viewport = MakeUiObject("Viewport", view.transform(), Box::Stretch());
    viewport.AddComponent<RectMask2D>();
    // Pinned to the top with its pivot there, so the content grows downwards. The height of 2000
    // is a starting value that the size fitter replaces.
    GameObject& content =
        MakeUiObject("Content", viewport.transform(), {{0, 1}, {1, 1}, {}, {0, 2000}, {0.5f, 1}});
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = kSpacing;
    // Spare height must not be shared out among the sections, or they would drift from the offsets
    // added up in y below.
    layout.childForceExpandHeight = false;
    layout.padding.bottom = 60;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.setContent(&RectTransform::Of(content));
    scroll.setViewport(&RectTransform::Of(viewport));

    // Which section each pack goes to, in index order; daily candidates share one spot.
    std::map<std::string, std::vector<int>> bySection;
    for (size_t i = 0; i < packs.size(); ++i)
        bySection[Value<std::string>(packs[i], "section", "bundles")].push_back(static_cast<int>(i));

    IAPController& shop = holder.AddComponent<IAPController>();
    // Sized up front because cards are created section by section, not in index order. A pack
    // whose section is not built keeps an empty slot.
    shop.iapPackObjects.resize(packs.size());
    IAPPurchase& purchase = holder.AddComponent<IAPPurchase>();
    purchase.contentViewPos = &RectTransform::Of(content);

    std::map<std::string, float> top;  // each section's distance from the content's top
    // Repeats the layout's arithmetic: each visible section adds its height plus one spacing,
    // starting from 0 as there is no top padding.
    float y = 0;
    for (const Section& s : kSections) {
        const std::string key = s.key;
        // Built even without offer packs. Its single row is split between two holders that cover
        // the whole section: daily cards take place 0 of 2 (x = -175), weekly ones place 1 (x =
        // 175).
        if (key == "offers") {
            GameObject& section = MakeSection(content.transform(), s, 1);
            GameObject& daily = MakeUiObject("DailyOffer", section.transform(), Box::Stretch());
            GameObject& weekly = MakeUiObject("WeeklyOffer", section.transform(), Box::Stretch());
            for (int i : bySection["daily"]) {
                IAPPack& pack = MakePackCard(daily.transform(), packs[static_cast<size_t>(i)], i, {}, shop);
                PlaceInSection(pack, 0, 2);
                // The daily cards lie on top of each other, so each starts hidden and is listed in
                // dailyPack for the controller.
                pack.gameObject().SetActive(false);
                shop.iapPackObjects[static_cast<size_t>(i)] = &pack;
                shop.dailyPack.emplace_back(&pack);
            }
            for (int i : bySection["weekly"]) {
                IAPPack& pack = MakePackCard(weekly.transform(), packs[static_cast<size_t>(i)], i, {}, shop);
                PlaceInSection(pack, 1, 2);
                shop.iapPackObjects[static_cast<size_t>(i)] = &pack;
            }
            // Both holders start off. Weekly cards keep their own active flag, so turning on their
            // holder shows them; a daily card must be turned on as well as its holder.
            daily.SetActive(false);
            weekly.SetActive(false);
            shop.dailyPackonScreen = &daily;
            shop.weeklyPackonScreen = &weekly;
            top[key] = y;
            y += kHeaderH + kRowH + kSpacing;
            continue;
        }
        // operator[] adds an empty list for a section no pack names, so the check below covers
        // that case too. A section skipped there gets no entry in top.
        const std::vector<int>& members = bySection[key];
        if (members.empty()) continue;
        GameObject& section = MakeSection(content.transform(), s, static_cast<int>(members.size()));
        for (size_t n = 0; n < members.size(); ++n) {
            const int i = members[n];
            IAPPack& pack = MakePackCard(section.transform(), packs[static_cast<size_t>(i)], i, {}, shop);
            PlaceInSection(pack, static_cast<int>(n), static_cast<int>(members.size()));
            shop.iapPackObjects[static_cast<size_t>(i)] = &pack;
        }
        top[key] = y;
        const float height = kHeaderH + ((static_cast<int>(members.size()) + 2) / 3) * kRowH + kSpacing;
        if (key == "starter") {
            // Set before the purchase check, so the component knows the section even when it is
            // hidden.
            purchase.starterPack = &section;
            // A bought starter bundle is never offered again.
            if (PlayerPrefs::HasKey(IAPPurchase::kStartBundleKey)) {
                // The continue skips the addition to y, because a hidden section takes no room in
                // the layout.
                section.SetActive(false);
                continue;
            }
        }
        y += height;
    }
    // The short popup's "get more" scrolls to the coin or gem packs, with or without the starter bundle.
    const int starters = static_cast<int>(bySection["starter"].size());
    const float starterH = starters ? kHeaderH + ((starters + 2) / 3) * kRowH + kSpacing : 0;
    const bool starterShown = purchase.starterPack && purchase.starterPack->activeSelf();
    // The stored offset is the one with the starter visible, whichever way the page was built.
    // With one starter pack, starterH is 100 + 460 + 30 = 590 and the offers take another 590.
    // Shown, top["coins"] is already 1180; hidden, it is 590 and 590 is added back. Both give 1180
    // with the starter and 590 without.
    purchase.coinPacksY = top["coins"] + (starterShown ? 0 : starterH);
    purchase.coinPacksYNoStarter = purchase.coinPacksY - starterH;
    purchase.gemPacksY = top["gems"] + (starterShown ? 0 : starterH);
    purchase.gemPacksYNoStarter = purchase.gemPacksY - starterH;
    // Without a popup layer the short-wallet popup is not built, and the purchase component's
    // popup and button fields are not set here.
    if (menu.popups) BuildShortPopup(*menu.popups, purchase);
}

}  // namespace hexfall::scenes
