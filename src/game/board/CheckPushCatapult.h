#pragma once
// What the camera scroll needs of the catapult: its lock. The scene's catapult component provides it;
// the scroll looks it up once when it starts (FindObjectOfType<CatapultLock>).

#include "game/Common.h"

namespace hexfall {

class CatapultLock {
public:
    virtual ~CatapultLock() = default;
    // Stops the catapult from taking presses, drags and releases.
    virtual void LockCatapult() = 0;
    // Lets the catapult take input again.
    virtual void UnlockCatapult() = 0;
};

}  // namespace hexfall
