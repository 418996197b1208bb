#pragma once
// ShootingLine: one piece of the aim preview, a line renderer drawing at most MaxLinePointCount path
// steps (plus its start point).

#include "engine/render/LineRenderer.h"
#include "game/Common.h"

namespace hexfall {

class ShootingLine final : public Component {
public:
    int MaxLinePointCount() const { return _maxLinePointCount; }
    void SetMaxLinePointCount(int count) { _maxLinePointCount = count; }
    // The line renderer on the same object, looked up on first use.
    LineRenderer* TrajectoryLineRenderer();

    int _maxLinePointCount = 2;

private:
    Ref<LineRenderer> _trajectoryLineRenderer;
};
}  // namespace hexfall
