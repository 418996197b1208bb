#pragma once
// The two guided starts: Tutorial, on the menu, keeps the level map locked to level 1 with a hand
// pointing at it until a menu start finds a stored level other than 1; TutorialUIScript, in a level,
// holds the catapult until the player has read its two pages and the field is set up.

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/board/CheckPush.h"
#include "game/board/LevelList.h"
#include "game/board/Shooter.h"

namespace hexfall {

class Tutorial final : public Component {
public:
    std::vector<Ref<Button>> disableBtn;  // locked while the tutorial runs
    Prefab handPointer;                   // the hand placed on level 1
    Ref<RectTransform> level1Pos;         // level 1's pointer anchor, found at start
    Ref<LevelList> _levelList;
    Ref<Transform> parent;  // read by no rule
    Ref<ScrollRect> rect;   // the level map's scroll view

    void Start() override;
};

class TutorialUIScript final : public Component {
public:
    Ref<Text> guidetxt;
    std::vector<Ref<GameObject>> listPicture;  // at least two pages
    Ref<Text> btnText;
    Ref<Shooter> shooter;
    Ref<CheckPush> checkPush;
    Ref<GameObject> nextButton;
    bool isDone = false;
    int currentStep = 0;

    void Awake() override;
    void Start() override;
    // The tutorial button: ignored until the field is set up; the second press frees the catapult.
    void SetUpClickBtn();
    // The field is set up: the button may be pressed.
    void OpenCatapult();
};

}  // namespace hexfall
