/*
 * Four independent effects on their own objects: a light whose falloff follows a sine, a spin
 * about z, a timed fade and a fixed offset to a camera. The light and the camera follower pick up
 * a missing reference in Awake and skip their frames while there is none.
 */
#include "game/menu/ScreenEffects.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"

namespace hexfall {

void TwinklingLight::Awake() {
    if (!pointLight) pointLight = GetComponent<Light2D>();
}

void TwinklingLight::Update() {
    if (!pointLight) return;
    pointLight->falloffIntensity = 0.6f + 0.099999994f * std::sin(Time::time * speed);
}

void ImageSpiner::Start() { rtf = &RectTransform::Of(gameObject()); }

void ImageSpiner::Update() {
    Transform& t = transform();
    // Kept within one turn so a long spin loses no float precision.
    t.setLocalEulerZ(std::fmod(t.localEulerZ() + speed * Time::deltaTime, 360.f));
}

void FadeInScripts::Start() {
    if (img) img->gameObject().SetActive(true);
    // Whatever image was assigned beforehand is only switched on; the fade runs on the image of
    // this object.
    img = GetComponent<Image>();
    if (!img) {
        Debug::LogWarning("Fade overlay " + gameObject().name() + " has no image");
        gameObject().SetActive(false);
        return;
    }
    TweenFade(*img, 0, kFadeDuration).OnComplete([this] { gameObject().SetActive(false); });
}

void FollowCamera::Awake() {
    if (!cam) {
        if (Camera* main = Camera::main()) cam = &main->transform();
    }
    // With the object at x 5 and the camera at x 2 the offset is 3, so a camera at x 10 puts the
    // object at 13.
    if (cam) initialPos = transform().position() - cam->position();
}

void FollowCamera::Update() {
    if (cam) transform().setPosition(cam->position() + initialPos);
}

}  // namespace hexfall
