#pragma once
// Light2D: a radial light drawn as an additive soft disc centred on its object. Brightness at a distance
// d from the centre is intensity * Attenuation(d / pointLightOuterRadius), reaching zero at the outer
// radius; falloffIntensity (0..1) bends the curve from a broad plateau (0) through linear (0.5) to a
// tight hot spot (1).

#include "engine/render/RenderBackend.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class Light2D final : public WorldRenderer {
public:
    void Draw(RenderBackend& backend, const Camera& cam) override;
    // The disc's world box.
    Bounds bounds() const override;

    // Share of the light left at fraction x (0 at the centre, 1 at the outer radius) of the radius for
    // this falloff: (1 - x)^(2^(4 * falloff - 2)), 0 beyond the radius.
    static float Attenuation(float x, float falloff);

    Color color = Color::white();
    float intensity = 1;
    float pointLightOuterRadius = 1;  // world units
    float falloffIntensity = 0.5f;    // 0..1, clamped when drawn

    static constexpr int kRings = 8;      // rings of the drawn disc, centre to rim
    static constexpr int kSegments = 32;  // corners per ring

private:
    GeometryDraw mesh_;
};

}  // namespace engine
