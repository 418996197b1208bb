#pragma once
// Pointer state for the current frame. A backend (or a test) feeds raw events; the App latches them at
// the start of each frame. A held mouse button is one touch.

#include "engine/core/Math.h"

namespace engine {

class Input final {
public:
    // Pixel position of the pointer in window coordinates (origin bottom-left, y up, like screen space).
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);      // held this frame
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static int touchCount();                     // 1 while the primary button is held, else 0

    // Feeding, called by backends and tests between frames.
    static void FeedPointerMove(Vector2 screenPosition);
    static void FeedButton(int button, bool down);
    // Latches fed events into this frame's state. Called by the App at the start of a frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
