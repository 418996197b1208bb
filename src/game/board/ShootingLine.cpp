/*
 * Caches the line renderer, and repeats the lookup while none is found.
 */
#include "game/board/ShootingLine.h"

namespace hexfall {

LineRenderer* ShootingLine::TrajectoryLineRenderer() {
    if (!_trajectoryLineRenderer) _trajectoryLineRenderer = GetComponent<LineRenderer>();
    return _trajectoryLineRenderer.get();
}

}  // namespace hexfall
