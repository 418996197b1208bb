#pragma once
// Ball: every ball on the field, on the catapult and in flight: its colour and kind, its look (body,
// cover and highlight sprites from the equipped ball theme) and its physics parts. Flight, arrival and
// removal are added by the shooter and the field rules.

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class HexCell;
class LevelField;
class ScorePopup;

class Ball final : public Component {
public:
    // Colour and table colour; the kind becomes Normal and the body sprite follows; the cover stays.
    Ball* SetBall(BallColor newColor);
    // Colour, kind, body sprite and (for a kind other than Normal) the cover; Grass gets its cover flag.
    Ball* SetBall(BallColor newColor, BallType newType);
    // Body sprite from the equipped ball theme; the kind's cover sprite unless the kind is Normal.
    void SetSprite(BallColor spriteColor, BallType spriteType);
    // Holds the ball where it is against the world (the position is not used).
    void AddJoint(Vector3 position);
    // Starts the shot's flight at force (world units per second) when the ball is active in the scene:
    // the velocity is held every frame, mirrored at the side walls, until isBallCollided is set.
    void MoveBall(Vector2 force);
    // x of the side lines where the flight mirrors (the catapult sets them from its preview's walls).
    float flightLeftWall = -1e30f;
    float flightRightWall = 1e30f;

    // Shows or hides the booster-target highlight.
    bool IsHighLight() const { return _isHighLight; }
    void setIsHighLight(bool value);

    Rigidbody2D* rb2d();
    CircleCollider2D* CircleCollider();
    // The joint that holds the ball on the field; warns while none was added.
    RelativeJoint2D* JointConnection();
    Component* CameraSettings() const { return _cameraSettings.get(); }
    Component* TrailEfx() const { return trailEfx.get(); }
    SpriteRenderer* BallSprite() const { return ballSprite.get(); }
    SpriteRenderer* CoverSprite() const { return coverSprite.get(); }
    bool IsHelperBall() const { return isHelperBall; }

    void Start() override;

    // Arrival and flight guard (BallContact.cpp).
    // The flying active ball reaching its target cell's trigger reports its arrival.
    void OnTriggerEnter2D(Collider2D& other) override;
    // A flight that lasts longer than kMaxFlightSeconds or climbs above the field ends as a shot
    // without a target cell.
    void Update() override;
    // DestroyBall, telling whether this call removed the ball (false: it was removed already, and the
    // caller's follow-up, such as ending the shot, must not run twice).
    bool DestroyBallOnce(ScoreType scoreType);
    static constexpr float kMaxFlightSeconds = 5.0f;

    BallType ballType = BallType::Normal;
    BallColor color = BallColor::None;
    Ref<SpriteRenderer> coverSprite;
    Ref<SpriteRenderer> ballSprite;
    Ref<SpriteRenderer> highlightSpite;
    Ref<ScorePopup> scorePopup;
    Ref<ParticleSystem> sparkleEfx;
    Ref<ParticleSystem> ringEfx;
    Ref<TrailRenderer> trailEfx;
    Ref<GameObject> SpecialVfx;
    std::vector<Ref<GameObject>> specialVfxList;
    bool isBallCollided = false;
    bool isActiveBall = false;
    bool isHavingCover = false;
    Color hexColor = Color::white();
    Vector2 targetVelocity;
    Ref<HexCell> targetCell;
    Ref<HexCell> parentCell;
    bool isFirstLineBall = false;
    std::string typeId;
    Ref<Component> _wallSettingsCollision;
    bool isStay = false;
    bool isFalling = false;
    bool isMoving = false;  // set while the flight routine runs
    bool isCollided = false;
    // Drawn size of the body and cover, world units (a cell's inner diameter by default).
    float spriteDiameter = 2.078461f;

private:
    Routine MoveBallRoutine();
    float flightSeconds = 0;
    Ref<LevelField> flightField;  // the field whose top bounds the flight, found on first use
    bool _isHighLight = false;
    Ref<Rigidbody2D> _rbBall;
    Ref<Component> _cameraSettings;
    Ref<CircleCollider2D> _circleCollider;
    Ref<RelativeJoint2D> _jointConnection;
    bool isHelperBall = false;

    // Removal and one-shot effects (BallRemoval.cpp).
public:
    // Pop sound, the destroyed event, the points popup after 0.3 s and the burst; the kind is not used.
    // A ball is removed once: any later removal of it does nothing.
    void DestroyBall(ScoreType scoreType, BallType unusedType = BallType::Normal);
    // Removal without sound, popup or burst: the destroyed event, then the ball is hidden at once.
    void DestroyBall();
    bool IsRemoved() const { return _isRemoved; }
    // Clears the cover flag and hides the cover sprite.
    void DestroyCover();
    // The kick that starts a drop: an impulse of (r, 8), r uniform in [-1.5, 1.5] from the game's Random.
    void PlayDropVFX();
    // Bonus-ball flight to destination (world units) in 0.3 s, then the Win points and removal; the
    // delay is not used.
    void PlayWinVFX(Vector3 destination, float delay);
    // The ring's and sparkle's start colour and the trail's tail colour become hexColor.
    void SetVFXColor();
    // Swell (0.2 s) and fade (0.1 s), then the kind's burst; hidden after the ring's duration.
    void PlayExplodeBallVFX();
    // A Blast plays the first effect of specialVfxList; the other kinds play nothing.
    void PlaySpecialExplodeVfx();

private:
    bool _isRemoved = false;
};

}  // namespace hexfall
