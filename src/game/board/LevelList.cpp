/*
 * Builds the level map: a button for each level with rocks in between, laid along a winding path,
 * then scrolled to the current level. The stored level number decides which buttons are open and
 * which one is marked. Buttons and rocks share one running index, which the positioning methods
 * turn into a height and a sideways swing. Created objects are remembered so the page can be torn
 * down later. Scrolling has to come last, as it needs the area's height and the marked button's
 * position.
 */
#include "game/board/LevelList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/board/UILevel.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

namespace {
constexpr int kGachaLevel = 10;     // the gacha entry shows from this level on
constexpr int kDialogueLevel = 10;  // the introduction dialogue plays once at this level

// Accepts an unset reference, so optional parts of a button or page can be left out.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Returns at least 1. A missing or non-positive value is replaced by 1 in the preferences as well,
// so later reads agree.
int LevelList::StoredCurrentLevel() {
    int c = PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL, 0);
    if (c < 0) Debug::LogWarning("CurrentLevel " + std::to_string(c) + " is not a level; level 1 is used");
    if (c <= 0) {
        c = 1;
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, c);
    }
    return c;
}

void LevelList::CreateLevelButtons() {
    const int c = StoredCurrentLevel();
    if (_levels.empty()) return;
    DestroyChildren(levelContainer);
    DestroyChildren(rockContainer);

    const int levelCount = static_cast<int>(_levels.size());
    // A negative rock count is treated as none. With 2 rocks per space a level takes 3 places, so
    // 20 levels fill 60.
    const int itemsPerLevel = std::max(rocksPerSpace, 0) + 1;
    const int n = levelCount * itemsPerLevel;
    if (levelArea) {
        levelArea->anchorMin = levelArea->anchorMax = Vector2{0.5f, 0};
        levelArea->sizeDelta.y = verticalSpacing * static_cast<float>(n);
    }
    // Every level won: the last one is marked and scrolled to, so the page still has a place to rest.
    const int current = std::min(c, levelCount);
    // Cleared so that scrolling cannot use a button from an earlier build.
    currentLevelTransform = nullptr;

    // k is the button's place on the path: with 2 rocks per space buttons sit at 0, 3, 6 and rocks
    // at the places between.
    for (int i = 0, k = 0; i < levelCount; ++i, k += itemsPerLevel) {
        const int number = i + 1;
        GameObject& go = Instantiate(levelButtonTemplate, levelContainer.get());
        UILevel* level = go.GetComponent<UILevel>();
        if (!level) {
            Debug::LogError("LevelList: the level-button template makes no UILevel");
            Destroy(go);
            // Gives up on the whole list, since the same template would fail for every level; the
            // scroll is skipped too.
            return;
        }
        level->setLevelData(_levels[static_cast<size_t>(i)]);
        level->_transition = transition;
        level->_image = imgGo;
        // Must follow the assignments above, as the button loads from the level data it was given.
        level->LoadData();

        // Compares with the stored level, not the capped one, so every button is open once all
        // levels are won.
        const bool open = number <= c;
        if (number % 10 == 0) {
            level->BossLevel();
            // Every tenth level is a boss, whose icon waits until the level is beaten: at stored
            // level 10 its button is open but the icon is hidden until 11.
            Show(level->unlockIconBoss, c >= number + 1);
        }
        if (i == 0) level1Pos = level;
        uiObjects.emplace_back(&go);
        if (level->button) level->button->setInteractable(open);
        if (number % 10 != 0) {
            Show(level->starHolder, open);
            Show(level->unlockIcon, open);
        }
        RepositionLevels(RectTransform::Of(go), k, n);
        if (number == current) {
            currentLevelTransform = &RectTransform::Of(go);
            level->ShowVfx();
        }
        for (int r = 1; r <= rocksPerSpace; ++r) {
            GameObject& rock = Instantiate(rockTemplate, rockContainer.get());
            uiObjects.emplace_back(&rock);
            RepositionLevels(RectTransform::Of(rock), k + r, n);
        }
    }
    ShowGachaAndDialogue(c);
    SetLevelAreaPosition();
}

void LevelList::ShowGachaAndDialogue(int c) {
    if (c < kGachaLevel) return;
    Show(Gacha, true);
    if (c == kDialogueLevel && PlayerPrefs::GetInt(PlayerPrefsConst::DIALOGUE_SHOWN, 0) == 0) {
        Show(DialogueBox, true);
        Debug::Log("LevelList: level-10 introduction dialogue shown");
        // Stored and saved at once, so the dialogue does not return while the player stays on this
        // level.
        PlayerPrefs::SetInt(PlayerPrefsConst::DIALOGUE_SHOWN, 1);
        PlayerPrefs::Save();
    }
}

void LevelList::DestroyChildren(const Ref<Transform>& container) {
    if (!container) return;
    for (Transform* child : container->children()) Destroy(child->gameObject());
}

void LevelList::RemoveLevelListMenu() {
    for (Ref<GameObject>& go : uiObjects)
        if (go) Destroy(*go);
    uiObjects.clear();
}

// Sideways swing of place k out of n. The swing is halved at both ends and grows to full over the
// first and last tenth: with 21 places, place 0 gets 0.5, place 1 gets 0.75 and place 2 onwards 1.
float LevelList::WaveX(int k, int n) const {
    // A map of one item has no length to walk along: it sits at the start of the path.
    const float t = n > 1 ? static_cast<float>(k) / static_cast<float>(n - 1) : 0.f;
    float envelope = 1.f;
    if (t < 0.1f)
        envelope = 0.5f + 0.5f * std::min(t / 0.1f, 1.f);
    else if (t > 0.9f)
        envelope = 1.f - 0.5f * std::min((t - 0.9f) / 0.1f, 1.f);
    return waveAmplitude * std::sin(waveFrequency * static_cast<float>(k)) * envelope;
}

float LevelList::PathX(int k, int n) const {
    const float x = WaveX(k, n);
    // Averaging with the next place softens the curve: swings of 40 and 60 give 50. The last place
    // has no successor and keeps its own.
    return k < n - 1 ? (x + WaveX(k + 1, n)) / 2.f : x;
}

void LevelList::RepositionLevels(RectTransform& rect, int order, int count) const {
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0.5f, 0};
    rect.anchoredPosition = Vector2{PathX(order, count), verticalSpacing * static_cast<float>(order)};
}

// Without a count there are no known ends, so this version uses the plain wave, with neither the
// damping nor the averaging.
void LevelList::RepositionLevels(RectTransform& rect, int order) const {
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0.5f, 0};
    const float k = static_cast<float>(order);
    rect.anchoredPosition = Vector2{waveAmplitude * std::sin(waveFrequency * k), verticalSpacing * k};
}

void LevelList::SetLevelAreaPosition() {
    if (!levelArea || !currentLevelTransform) return;
    auto* view = levelArea->transform().parent();
    RectTransform* viewRect = view ? view->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!viewRect) {
        Debug::LogWarning("LevelList: the level area has no visible area above it");
        return;
    }
    const float h = viewRect->size().y;
    const float a = levelArea->size().y;
    // Aims to put the current level a third of the way up the view. With a view of 900, an area of
    // 3000 and the level at 1200, the offset is 900; a level at 2900 is capped at 2100, and one at
    // 200 stays at 0.
    const float y = currentLevelTransform->anchoredPosition.y - h / 3.f;
    // A page shorter than its view stays at the bottom rather than being pushed out of the view.
    const float offset = y < 0 ? 0.f : std::max(0.f, std::min(y, a - h));
    levelArea->anchoredPosition.y = -offset;
}

}  // namespace hexfall
