#pragma once
// The main menu's layout: the five-page strip (shop, achievements, home, backpack, daily) with the
// level map as its home page, the tab bar with its sliding highlight, a balance bar on every page,
// the backpack's sub-tabs and the popup layer; every page and panel is filled by its own builder.

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/menu/MenuManager.h"

namespace hexfall::scenes {

// Canvas units of the tab bar (bottom) and of each page's balance bar (top), reference 1080x1920.
inline constexpr float kTabBarHeight = 220;
inline constexpr float kBalanceBarHeight = 170;
inline constexpr float kPageWidth = 1080;

// Builds the menu into `canvas` (a root canvas of the scene being built, or of a test); `fade` is the
// scene-change fade the level buttons use. Calls every page builder of MenuPages.h once.
MenuManager& BuildMainMenu(Canvas& canvas, Image& fade);

}  // namespace hexfall::scenes
