#pragma once
// The menu's pages and panels, each built by its own feature into a holder the menu scene lays out.
// The menu scene builds the five-page strip (shop, achievements, home, backpack, daily), the tab bar,
// the home page's side bars and a popup layer over everything, then calls these builders once per
// visit. Each builder fills only its holder; a feature's popups go under `MenuContext::popups`.

#include <functional>

#include "engine/ui/Image.h"
#include "game/Common.h"

namespace hexfall::scenes {

struct MenuContext {
    Transform* popups = nullptr;  // full-screen layer over the strip and the tab bar (stretched)
    Image* fade = nullptr;        // the scene-change fade image (level buttons fade it in)
    // Moves the menu to a tab (-2 shop .. 2 daily) as the tab bar does; set by the menu scene before the
    // builders run, empty in tests that build a page alone.
    std::function<void(int)> movePage;
};

// The home page's side bars, hidden by the home page while its map scrolls: vertical stacks of
// square entry buttons (about 190x190 canvas units each), top to bottom in call order.
struct HomeBars {
    Transform* left = nullptr;
    Transform* right = nullptr;
};

// Pages of the strip; `page` is stretched over one page of the strip (1080x1920 reference canvas,
// less the 220-unit tab bar at the bottom and the 170-unit balance bar at the top).
void BuildShopPage(Transform& page, MenuContext& menu);         // tab -2
void BuildAchievementPage(Transform& page, MenuContext& menu);  // tab -1
void BuildDailyPage(Transform& page, MenuContext& menu);        // tab 2: missions and login calendar

// The daily page's mission list (one of its two tabs), filling `tab`.
void BuildDailyMissionsTab(Transform& tab, MenuContext& menu);

// The backpack page's three sub-tabs (tab 1), each filling its content object.
void BuildBallTab(Transform& tab, MenuContext& menu);       // skins and themes
void BuildPlayerTab(Transform& tab, MenuContext& menu);     // hero picture and equipped slots
void BuildInventoryTab(Transform& tab, MenuContext& menu);  // owned pieces

// Entry buttons of the home page's side bars (daily login, lucky wheel, ...).
void BuildHomeEntries(HomeBars& bars, MenuContext& menu);

// The settings popup under `menu.popups`, hidden; returns the object the settings button shows.
GameObject& BuildSettingsPopup(MenuContext& menu);
// The menu's prompts under `menu.popups`: the offer reminder, the survey and the no-network panel.
void BuildMenuPrompts(MenuContext& menu);

}  // namespace hexfall::scenes
