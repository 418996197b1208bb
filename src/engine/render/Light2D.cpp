/*
 * Draws a radial light as one mesh of concentric rings around a centre vertex, rebuilt in screen
 * pixels on each draw. Attenuation sets the alpha of each ring, and the backend's interpolation
 * between rings approximates the curve.
 */
#include "engine/render/Light2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

float Light2D::Attenuation(float x, float falloff) {
    if (x >= 1) return 0;
    if (x <= 0) return 1;
    // Falloff 0, 0.5 and 1 give exponents 0.25, 1 and 4, so at half the radius about 0.84, 0.5 and
    // 0.06 of the light is left.
    const float exponent = std::exp2(4 * Mathf::Clamp01(falloff) - 2);
    return std::pow(1 - x, exponent);
}

void Light2D::Draw(RenderBackend& backend, const Camera& cam) {
    if (intensity <= 0 || pointLightOuterRadius <= 0 || color.a <= 0) return;
    const Vector3 at = cam.WorldToScreenPoint(transform().position());
    const float radius = pointLightOuterRadius * cam.pixelsPerUnit();
    // Additive blending adds rgb weighted by alpha, so the light's brightness rides in the alpha.
    auto shade = [&](float x) {
        // The clamp flattens bright lights: with intensity 2, alpha 1 and linear falloff, alpha
        // stays at 1 out to half the radius.
        return Color{color.r, color.g, color.b,
                     Mathf::Clamp01(color.a * intensity * Attenuation(x, falloffIntensity))};
    };
    mesh_.vertices.clear();
    mesh_.indices.clear();
    mesh_.blend = BlendMode::Additive;
    mesh_.vertices.push_back({{at.x, at.y}, shade(0), {0.5f, 0.5f}});
    for (int ring = 1; ring <= kRings; ++ring) {
        const float x = static_cast<float>(ring) / kRings;
        const Color c = shade(x);
        for (int k = 0; k < kSegments; ++k) {
            const float a = static_cast<float>(k) * 2 * Mathf::PI / kSegments;
            mesh_.vertices.push_back(
                {{at.x + std::cos(a) * radius * x, at.y + std::sin(a) * radius * x}, c, {}});
        }
    }
    // Vertex 0 is the centre, so ring 1 starts at index 1 and ring 2 at 33. The modulo closes the
    // circle: corner 32 is corner 0 again, with no duplicate vertex.
    auto index = [](int ring, int k) { return 1 + (ring - 1) * kSegments + (k % kSegments); };
    for (int k = 0; k < kSegments; ++k) {
        mesh_.indices.insert(mesh_.indices.end(), {0, index(1, k), index(1, k + 1)});
        for (int ring = 1; ring < kRings; ++ring) {
            const int a = index(ring, k), b = index(ring, k + 1), c = index(ring + 1, k + 1),
                      d = index(ring + 1, k);
            // The patch between two rings is split along its a-c diagonal; the innermost ring
            // needs just one triangle per segment, to the centre.
            mesh_.indices.insert(mesh_.indices.end(), {a, d, c, a, c, b});
        }
    }
    backend.DrawGeometry(mesh_);
}

Bounds Light2D::bounds() const {
    const float d = pointLightOuterRadius * 2;
    return {transform().position(), {d, d, 0}};
}

}  // namespace engine
