#pragma once
// UILevel: one level button of the level map. It shows the level's number, its stored stars or the
// boss look, and on click hands the level to LevelDataHolder and changes to the level's scene.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/LevelData.h"
#include "game/board/SaveStarController.h"
#include "game/board/StarVFX.h"
#include "game/frame/UIChangeScene.h"

namespace hexfall {

class UILevel final : public UIChangeScene {
  public:
    // Hides the current-level mark; ShowVfx shows it again.
    void OnEnable() override;

    // The level this button starts; setting it also refreshes the label and the object's name.
    const std::shared_ptr<hexfall::LevelData>& LevelData() const { return _levelData; }
    void setLevelData(std::shared_ptr<hexfall::LevelData> data);

    // Hands this level to LevelDataHolder and shows its stored stars without animation.
    void LoadData();
    // Boss look on; the ordinary look and the stars off.
    void BossLevel();
    // Shows the current-level mark.
    void ShowVfx();
    // Label = the level's name; the object takes the name too.
    void UpdateDisplayData();
    // The click: the level goes to LevelDataHolder and its scene loads ("Boss" for a name that is a
    // multiple of 10). Ignored while a scene transition is already under way.
    void LevelStart();

    // The level's name read as a whole number, or none.
    static std::optional<int> LevelNumber(const std::string& levelName);

    // Scene values --------------------------------------------------------------------------------
    std::shared_ptr<hexfall::LevelData> _levelData;
    Ref<Text> _levelLabel;
    Ref<SaveStarController> _saveStarController;
    Ref<GameObject> bossLevel, normalLevel;
    Ref<Button> button;
    Ref<GameObject> unlockIcon, unlockIconBoss, lockIcon, finishLevelIcon;
    StarVFXArray stars;
    Ref<GameObject> starHolder;
    Ref<GameObject> currentLevel;
    Ref<RectTransform> mousePos;  // pointer anchor the menu tutorial points at
    Ref<GameObject> _transition;
    Ref<GameObject> vfx;

  protected:
    void EventSubscribe() override;
    void EventUnsubscribe() override;
};

}  // namespace hexfall
