#pragma once
// The level scene "GamePlay" on level 1 with its catapult, and a pointer driven in world units.

#include "game/frame/PlayerPrefsConst.h"
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/board/CheckPush.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/board/Shooter.h"
#include "game/board/Trajectory.h"
#include "game/frame/GameplayEvent.h"
#include "scenes/BoardScene.h"
#include "support/Harness.h"

namespace hexfall::shootertest {

inline constexpr float kDt = 1.0f / 64;

class ShooterScene : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scenes::RegisterBoardScenes();
        // A player past the first level's guide: nothing holds the catapult or covers the board.
        PlayerPrefs::SetInt(PlayerPrefsConst::DONE_TUTORIAL, 1);
        LevelDataHolder::SetLevelData(LevelData::LoadLevel(1));
        app().world().LoadSceneNow("GamePlay");
        // The catapult is tested under a still camera: the scroll is taken out before it starts.
        if (auto* scroll = FindObjectOfType<CheckPush>()) Destroy(*scroll);
        Step(1, kDt);
        shooter = FindObjectOfType<Shooter>();
        trajectory = FindObjectOfType<Trajectory>();
        field = FindObjectOfType<LevelField>();
        ASSERT_NE(shooter, nullptr);
        ASSERT_NE(trajectory, nullptr);
        ASSERT_NE(field, nullptr);
    }

    // Waits for the level's shots, then opens the catapult the way the camera scroll does.
    void Ready() {
        Step(40, kDt);
        trajectory->canShowLine = true;
        shooter->UnlockCatapult();
        GameplayEvent::OnMoveGameObjectDone().Invoke();
    }
    Vector3 Anchor(const char* name) const { return GameObject::Find(name)->transform().position(); }
    Vector3 Catapult() const { return shooter->transform().position(); }
    void PointerAt(Vector3 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        Input::FeedPointerMove({s.x, s.y});
    }
    void Press(Vector3 world) {
        PointerAt(world);
        Input::FeedButton(0, true);
        Step(1, kDt);
    }
    void MoveTo(Vector3 world, int frames = 2) {
        PointerAt(world);
        Step(frames, kDt);
    }
    void Release(Vector3 world) {
        PointerAt(world);
        Input::FeedButton(0, false);
        Step(1, kDt);
    }
    // A point at `degrees` from straight up (positive: to the left), `distance` units from the catapult.
    Vector3 Aim(float degrees, float distance = 8) const {
        const float r = degrees * 3.14159265f / 180.0f;
        const Vector3 c = Catapult();
        return {c.x - std::sin(r) * distance, c.y + std::cos(r) * distance, 0};
    }
    // Press in the box, drag to the aim, release there: a shot.
    void Shoot(float degrees) {
        Press(Aim(0, 3));
        MoveTo(Aim(degrees));
        Release(Aim(degrees));
    }
    // The preview's drawn points, piece after piece.
    std::vector<std::vector<Vector3>> PreviewPieces() const {
        std::vector<std::vector<Vector3>> out;
        for (const auto& line : trajectory->TrajectoryLines())
            out.push_back(line->TrajectoryLineRenderer()->positions());
        return out;
    }

    Shooter* shooter = nullptr;
    Trajectory* trajectory = nullptr;
    LevelField* field = nullptr;
};

}  // namespace hexfall::shootertest
