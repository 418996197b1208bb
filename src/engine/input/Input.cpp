/*
 * Turns raw button events into per-frame state. FeedButton collects edges in the pending arrays,
 * and BeginFrame publishes them and clears them, so button queries stay constant within a frame.
 * The pointer position skips this step and changes as soon as it is fed.
 */
#include "engine/input/Input.h"

#include <array>

namespace engine {
namespace {
struct State {
    Vector2 position{};
    std::array<bool, 3> held{};
    std::array<bool, 3> down{};
    std::array<bool, 3> up{};
    std::array<bool, 3> pendingDown{};
    std::array<bool, 3> pendingUp{};
    std::array<bool, 3> rawHeld{};
};
State& S() {
    static State s;
    return s;
}
bool Valid(int b) { return b >= 0 && b < 3; }
}  // namespace

Vector2 Input::mousePosition() { return S().position; }
bool Input::GetMouseButton(int b) { return Valid(b) && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return Valid(b) && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return Valid(b) && S().up[b]; }
int Input::touchCount() { return S().held[0] ? 1 : 0; }

void Input::FeedPointerMove(Vector2 p) { S().position = p; }

void Input::FeedButton(int b, bool isDown) {
    if (!Valid(b)) return;
    auto& s = S();
    // Only a change counts: repeated downs without a release give one press.
    if (isDown && !s.rawHeld[b]) s.pendingDown[b] = true;
    if (!isDown && s.rawHeld[b]) s.pendingUp[b] = true;
    s.rawHeld[b] = isDown;
}

void Input::BeginFrame() {
    auto& s = S();
    for (int b = 0; b < 3; ++b) {
        // Press and release between two frames set down, up and held together for one frame; the
        // next frame clears all three.
        s.down[b] = s.pendingDown[b];
        s.up[b] = s.pendingUp[b];
        // A press and release inside one frame still counts as held for that frame.
        s.held[b] = s.rawHeld[b] || s.down[b];
        s.pendingDown[b] = s.pendingUp[b] = false;
    }
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
