// Ball removal and the ball's one-shot effects: the pop, the points popup, the burst, the cover
// breaking, the drop kick and the bonus-ball flight after a won level.
#include "game/board/Ball.h"

#include "engine/tween/Tweening.h"
#include "game/board/ScorePopup.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/SoundManager.h"

namespace hexfall {
namespace {

constexpr float kPopupDelay = 0.3f;     // seconds from the removal to the points popup
constexpr float kSwellDuration = 0.2f;  // seconds of the swell before the burst
constexpr float kFadeDuration = 0.1f;   // seconds of the sprites' fade after the swell
constexpr float kWinFlight = 0.3f;      // seconds of a bonus ball's flight
constexpr float kWinCountUp = 0.01f;    // seconds over which a bonus ball's points are counted up
const Vector3 kSwellScale{2.8f, 2.8f, 0};

Routine ShowPopupAfter(Ref<ScorePopup> popup, float seconds, ScoreType scoreType) {
    co_await WaitForSeconds{seconds};
    if (!popup) co_return;
    popup->gameObject().SetActive(true);
    popup->PlayVFX(scoreType);
}

Routine HideAfter(Ball* ball, float seconds, Vector3 restoredScale) {
    co_await WaitForSeconds{seconds};
    ball->gameObject().SetActive(false);
    ball->transform().setLocalScale(restoredScale);
}

TweenHandle FadeOut(SpriteRenderer& sr, float duration) {
    SpriteRenderer* p = &sr;
    return TweenFade([p] { return p->color; }, [p](Color c) { p->color = c; }, 0, duration).SetTarget(sr);
}

}  // namespace

void Ball::DestroyBall(ScoreType scoreType, BallType /*unusedType*/) {
    if (_isRemoved) return;
    _isRemoved = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShotSFX(SoundKey::BubblePop);
    if (isActiveBall) {
        isActiveBall = false;
        GameplayEvent::OnActiveBallDestroyed().Invoke(this);
    } else {
        GameplayEvent::OnBallDestroyed().Invoke(this);
    }
    if (scoreType == ScoreType::Drop) {
        if (Rigidbody2D* rb = rb2d()) {
            rb->setGravityScale(0);
            rb->setVelocity({0, 0});
        }
    }
    if (scorePopup) StartCoroutine(ShowPopupAfter(scorePopup, kPopupDelay, scoreType));
    PlayExplodeBallVFX();
}

void Ball::DestroyBall() {
    if (_isRemoved) return;
    _isRemoved = true;
    if (isActiveBall) {
        isActiveBall = false;
        GameplayEvent::OnActiveBallDestroyed().Invoke(this);
    } else {
        GameplayEvent::OnBallDestroyed().Invoke(this);
    }
    gameObject().SetActive(false);
}

void Ball::DestroyCover() {
    isHavingCover = false;
    if (coverSprite) coverSprite->gameObject().SetActive(false);
}

void Ball::PlayDropVFX() {
    if (Rigidbody2D* rb = rb2d()) rb->AddForce({Random::Range(-1.5f, 1.5f), 8}, ForceMode2D::Impulse);
}

void Ball::PlayWinVFX(Vector3 destination, float /*delay*/) {
    if (Rigidbody2D* rb = rb2d()) rb->setGravityScale(0);
    TweenMove(transform(), destination, kWinFlight).SetEase(Ease::OutCirc).OnComplete([this] {
        CreditRemovalPoints(ScoreType::Win, kWinCountUp);
        DestroyBall(ScoreType::Win);
    });
}

void Ball::SetVFXColor() {
    if (ringEfx) ringEfx->startColor = hexColor;
    if (sparkleEfx) sparkleEfx->startColor = hexColor;
    if (trailEfx) {
        // The trail's head keeps its authored colour; its tail takes the ball's.
        const auto& keys = trailEfx->colorGradient.colorKeys();
        const Color head = keys.empty() ? Color::white() : keys.front().color;
        trailEfx->colorGradient.SetKeys({{head, 0}, {hexColor, 1}}, trailEfx->colorGradient.alphaKeys());
    }
}

void Ball::PlayExplodeBallVFX() {
    const Vector3 scale = transform().localScale();
    SequenceHandle seq = CreateSequence().Append(TweenScale(transform(), kSwellScale, kSwellDuration));
    if (ballSprite) seq.Append(FadeOut(*ballSprite, kFadeDuration));
    if (coverSprite) {
        if (ballSprite)
            seq.Join(FadeOut(*coverSprite, kFadeDuration));
        else
            seq.Append(FadeOut(*coverSprite, kFadeDuration));
    }
    seq.OnComplete([this, scale] {
        if (ballType == BallType::Normal) {
            SetVFXColor();
            if (sparkleEfx) sparkleEfx->Play();
            if (ringEfx) ringEfx->Play();
        } else {
            PlaySpecialExplodeVfx();
        }
        StartCoroutine(HideAfter(this, ringEfx ? ringEfx->duration : 0, scale));
    });
}

void Ball::PlaySpecialExplodeVfx() {
    if (ballType != BallType::Blast || specialVfxList.empty() || !specialVfxList.front()) return;
    GameObject& effect = *specialVfxList.front();
    if (auto* particles = effect.GetComponentInChildren<ParticleSystem>(true)) particles->Play();
}

}  // namespace hexfall
