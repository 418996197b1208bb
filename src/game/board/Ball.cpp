/*
 * Gives a ball its colour, kind and sprites and hands out its physics parts. Both SetBall
 * overloads store colour and kind, then call SetSprite, which takes the pictures from the equipped
 * theme and fits them to spriteDiameter. Body, collider and joint are looked up on first use and
 * cached. Start derives the helper flag from the kind set by then, so a later SetBall does not
 * change it.
 */
#include "game/board/Ball.h"

#include "game/board/ColorCtrl.h"
#include "game/board/HexCell.h"
#include "game/rewards/SkinDataController.h"

namespace hexfall {
namespace {

// Scales the renderer's own object so the sprite is drawn diameter wide, whatever its pixel size.
void Fit(SpriteRenderer* sr, float diameter) {
    if (!sr || !sr->sprite()) return;
    const float width = sr->sprite()->worldSize().x;
    if (width <= 0) return;
    // For a diameter of 2 and a sprite 4 units wide the scale is 0.5; height takes the same
    // factor, which keeps the proportions.
    const float s = diameter / width;
    sr->transform().setLocalScale({s, s, 1});
}

bool IsHelperKind(BallType t) {
    return t == BallType::Bomb || t == BallType::Firework || t == BallType::Rainbow || t == BallType::Ziczac;
}

}  // namespace

Ball* Ball::SetBall(BallColor newColor) {
    color = newColor;
    hexColor = ColorCtrl::GetColor(newColor);
    ballType = BallType::Normal;
    SetSprite(color, ballType);
    return this;
}

Ball* Ball::SetBall(BallColor newColor, BallType newType) {
    color = newColor;
    hexColor = ColorCtrl::GetColor(newColor);
    ballType = newType;
    SetSprite(color, ballType);
    if (newType == BallType::Grass) isHavingCover = true;
    return this;
}

void Ball::SetSprite(BallColor spriteColor, BallType spriteType) {
    const ThemeSO* theme = nullptr;
    if (SkinDataController* skins = SkinDataController::Instance())
        theme = skins->GetCurrentThemeSkinSO(SkinType::BALL);
    if (!theme) {
        Debug::LogWarning("No ball theme equipped: the ball keeps its sprites");
        return;
    }
    if (ballSprite) {
        ballSprite->setSprite(spriteColor == BallColor::None ? theme->GetBallColorSprite(std::string("NONE"))
                                                             : theme->GetBallColorSprite(spriteColor));
        Fit(ballSprite.get(), spriteDiameter);
    }
    if (spriteType != BallType::Normal && coverSprite) {
        coverSprite->setSprite(theme->GetBallTypeSprite(spriteType));
        Fit(coverSprite.get(), spriteDiameter);
    }
}

void Ball::AddJoint(Vector3 /*position*/) {
    RelativeJoint2D* joint = _jointConnection.get();
    // A cached joint or one already on the object is reused before a new one is added, so repeated
    // calls reconfigure one joint instead of stacking several.
    if (!joint) joint = gameObject().GetComponent<RelativeJoint2D>();
    if (!joint) joint = &gameObject().AddComponent<RelativeJoint2D>();
    joint->setMaxForce(500);
    joint->setMaxTorque(1000);
    joint->setCorrectionFactor(1);
    // The offset is taken from the ball's current pose, so the ball has to be in position before
    // this call.
    joint->setAutoConfigureOffset(true);
    joint->setEnabled(true);
    _jointConnection = joint;
}

void Ball::setIsHighLight(bool value) {
    _isHighLight = value;
    if (highlightSpite) highlightSpite->setEnabled(value);
}

Rigidbody2D* Ball::rb2d() {
    // A failed lookup is not kept, so a body added later is still found; until then callers get
    // null.
    if (!_rbBall) _rbBall = GetComponent<Rigidbody2D>();
    return _rbBall.get();
}

CircleCollider2D* Ball::CircleCollider() {
    if (!_circleCollider) _circleCollider = GetComponent<CircleCollider2D>();
    return _circleCollider.get();
}

RelativeJoint2D* Ball::JointConnection() {
    if (!_jointConnection) _jointConnection = GetComponent<RelativeJoint2D>();
    if (!_jointConnection) Debug::LogWarning("Joint connection is not set!");
    return _jointConnection.get();
}

void Ball::Start() {
    // The effect is appended, so it is the front entry, the one PlaySpecialExplodeVfx plays, only
    // if the list was empty before.
    if (SpecialVfx && SpecialVfx->transform().childCount() > 0)
        specialVfxList.push_back(&SpecialVfx->transform().GetChild(0)->gameObject());
    // This flag makes OnTriggerEnter2D report the landing through HelperEvent instead of
    // GameplayEvent.
    if (IsHelperKind(ballType)) isHelperBall = true;
}

}  // namespace hexfall
