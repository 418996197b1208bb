/*
 * Holds the start values of the shared frame clock and frame rate setting, which Time::Reset
 * restores. Reset repeats these values instead of sharing them, so a changed default has to be
 * changed in both places.
 */
#include "engine/time/Time.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
float Time::fixedDeltaTime = 0.02f;
float Time::maximumDeltaTime = 1.f / 3.f;
float Time::time = 0;
float Time::unscaledTime = 0;
float Time::fixedTime = 0;
int Time::frameCount = 0;
bool Time::inFixedTimeStep = false;
bool Time::inFrame = false;

int Application::targetFrameRate = -1;
bool Application::isPlaying = false;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.f / 3.f;
    time = unscaledTime = fixedTime = 0;
    frameCount = 0;
    inFixedTimeStep = false;
    inFrame = false;
    Application::targetFrameRate = -1;
}

}  // namespace engine
