/*
 * Steps a line renderer through a looping list of textures on a timer, and can turn the line red.
 */
#include "game/board/LineController.h"

namespace hexfall {

void LineController::Awake() {
    Application::targetFrameRate = 90;
    lineRenderer = GetComponent<LineRenderer>();
}

void LineController::Update() {
    if (textures.empty() || fps <= 0) return;
    fpsCounter += Time::deltaTime;
    // At the default fps of 0.1 a texture stays for 1 / 0.1 = 10 seconds.
    if (fpsCounter < 1.0f / fps) return;
    animationStep = (animationStep + 1) % static_cast<int>(textures.size());
    if (lineRenderer) lineRenderer->setTexture(textures[static_cast<size_t>(animationStep)]);
    fpsCounter = 0;
}

void LineController::ChangeColor() {
    if (!lineRenderer) return;
    lineRenderer->setStartColor(Color::red());
    lineRenderer->setEndColor(Color::red());
}

}  // namespace hexfall
