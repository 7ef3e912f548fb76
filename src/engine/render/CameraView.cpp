/*
 * Maps between world space and screen pixels for one camera pose. The projection matrix and both
 * screen conversions take their opening from HalfHeightSlope, so what is drawn and what is picked
 * stay in line.
 */
#include "engine/render/CameraView.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace qelmo {

// The engine's world is left-handed like most authoring tools it takes content from:
// +z forward, +y up, +x right. OpenGL looks down -z, so the view flips z.
glm::vec3 CameraView::Forward() const {
    return rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::mat4 CameraView::ViewMatrix() const {
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::lookAtLH(position, position + Forward(), up);
}

float CameraView::HalfHeightSlope(float aspect) const {
    const float slope = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Widening by the ratio holds slope * aspect constant: at 60 degrees, narrowestAspect 1 and
    // aspect 0.5, the slope goes from 0.577 to 1.155 and the half width stays 0.577.
    return aspect < narrowestAspect ? slope * narrowestAspect / aspect : slope;
}

glm::mat4 CameraView::ProjectionMatrix(float aspect) const {
    const float safeAspect = std::max(aspect, 1e-4f);
    return glm::perspectiveLH_NO(2.0f * std::atan(HalfHeightSlope(safeAspect)), safeAspect,
                                 nearClip, farClip);
}

Ray CameraView::ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const {
    const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
    // At least one pixel a side, so an empty screen cannot divide by zero.
    const glm::vec2 ndc{screenPoint.x / size.x * 2.0f - 1.0f, 1.0f - screenPoint.y / size.y * 2.0f};
    const float tanHalf = HalfHeightSlope(size.x / size.y);
    const glm::vec3 local{ndc.x * tanHalf * size.x / size.y, ndc.y * tanHalf, 1.0f};
    return Ray{position, glm::normalize(rotation * local)};
}

glm::vec3 CameraView::WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    const float depth = local.z;
    // Keeps the division finite for points level with the eye. Behind the camera the negative
    // depth mirrors x and y, so callers must check the returned z.
    const float safeDepth = std::abs(depth) < 1e-6f ? 1e-6f : depth;
    const float aspect = std::max(screenSize.x, 1.0f) / std::max(screenSize.y, 1.0f);
    const float tanHalf = HalfHeightSlope(aspect);
    const glm::vec2 ndc{local.x / (safeDepth * tanHalf * aspect), local.y / (safeDepth * tanHalf)};
    return {(ndc.x + 1.0f) * 0.5f * screenSize.x, (1.0f - ndc.y) * 0.5f * screenSize.y, depth};
}

} // namespace qelmo
