#pragma once
// MenuManager: the menu's page strip and tab bar. Moves the strip to a tab, slides the tab bar's
// highlight under it, keeps the ten balance texts of the pages current and runs the once-per-start
// new-day check that the daily features follow.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class MenuManager final : public Component {
  public:
    static constexpr int kTabCount = 5;
    static constexpr float kHighlightSeconds = 0.4f;
    static constexpr int kMenuFrameRate = 90;

    // The tab bar's label of a tab index (-2 shop .. 2 daily) in the stored language; nullopt outside.
    static std::optional<std::string> TabLabel(int index);
    // The slot (0..4, bar order) of a tab index; nullopt outside -2..2.
    static std::optional<int> TabSlot(int index);

    int currentPage = 0;
    std::vector<Ref<GameObject>> listUI;
    float fadeTime = 0.3f;     // seconds of a page move
    Vector3 targetPos{};       // last page target (x and y used)
    Vector3 pageStep{};        // offset of one page, canvas units (x and y used)
    Ref<RectTransform> levelPagesRect;
    Ref<Text> homeGemTxt, homeCoinTxt, shopGemTxt, shopCoinTxt, backpackGemTxt, backpackCoinTxt, achiveCoinTxt,
        achiveGemTxt, dailyCoinTxt, dailyGemTxt;
    Ref<RectTransform> NavItem;  // the sliding highlight
    Ref<Image> NavIcon;
    Ref<Text> NavText;
    std::array<Ref<RectTransform>, kTabCount> defaultItemPos;  // tab slots in bar order
    std::array<Ref<Image>, kTabCount> ItemImages;              // tab icons in bar order
    Ref<GameObject> FadeIn;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The tab buttons' action: moves the strip to the tab, highlights it and raises OnChangeMenuTab.
    // An index outside -2..2 still moves the strip but leaves the highlight.
    void MovePage(int index);
    // Writes the wallet's coins and gems into the ten texts; the listener of OnCurrencyChanged.
    void UpdateCurrency();
    // Raises OnNewDay (and stores now) when today is later than the stored claim date.
    void CheckNewDay();

    // The stored "LastLoginRewardClaimedTime"; the earliest date when missing, nullopt when unreadable.
    static std::optional<DateTime> LastClaimedTime();
    // Stores the date (logged first); nullopt deletes the key.
    static void SetLastClaimedTime(std::optional<DateTime> value);

  private:
    void Highlight(int index);
    // The slot's x in the coordinate space of the highlight's parent, as the highlight's anchored x.
    float SlotXForHighlight(RectTransform& slot) const;
};

}  // namespace hexfall
