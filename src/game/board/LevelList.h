#pragma once
// LevelList: the level map page. Each time it is enabled it lays every level out as a button on a
// gently waving path (decorative rocks between the levels), opens the levels up to "CurrentLevel",
// shows the gacha entry from level 10 (and the level-10 dialogue once), and scrolls so that the
// current level sits a third of the way up the visible area. Disabled, it destroys what it made.

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Common.h"
#include "game/board/LevelData.h"

namespace hexfall {

class UILevel;

class LevelList final : public Component {
  public:
    void OnEnable() override { CreateLevelButtons(); }
    void OnDisable() override { RemoveLevelListMenu(); }

    // Builds the page from the stored current level and the star file (see the class comment).
    void CreateLevelButtons();
    // Destroys every button and rock made and empties uiObjects.
    void RemoveLevelListMenu();
    // Places path item `order` of `count` on the damped path (anchor and pivot at the bottom centre).
    void RepositionLevels(RectTransform& rect, int order, int count) const;
    // Places item `order` on the plain sine path, without damping.
    void RepositionLevels(RectTransform& rect, int order) const;
    // Scrolls levelArea so that currentLevelTransform sits a third of the way up the visible area.
    void SetLevelAreaPosition();

    // x of path item k of n, in the page's units: the damped wave, averaged with the next item's.
    float PathX(int k, int n) const;

    // Scene values --------------------------------------------------------------------------------
    Ref<RectTransform> levelArea;  // the scrolling content; its parent is the visible area
    std::vector<std::shared_ptr<LevelData>> _levels;  // in play order
    Prefab levelButtonTemplate;                       // builds a UILevel
    Ref<Transform> levelContainer;
    float waveAmplitude = 50;
    float waveFrequency = 0.5f;
    float verticalSpacing = 100;
    Prefab rockTemplate;
    int rocksPerSpace = 0;
    Ref<Transform> rockContainer;
    Ref<GameObject> DialogueBox;  // the level-10 introduction; shown once
    Ref<GameObject> Gacha;        // the gacha entry, from level 10 on
    std::vector<Ref<GameObject>> uiObjects;
    Ref<RectTransform> currentLevelTransform;
    Ref<UILevel> level1Pos;  // the menu tutorial points at it
    Ref<GameObject> transition;
    Ref<Image> imgGo;

  private:
    // The stored current level, 1 when missing (then stored); a damaged value is logged and reset.
    static int StoredCurrentLevel();
    void ShowGachaAndDialogue(int current);
    void DestroyChildren(const Ref<Transform>& container);
    float WaveX(int k, int n) const;
};

}  // namespace hexfall
