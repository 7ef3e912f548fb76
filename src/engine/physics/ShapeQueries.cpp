/*
 * Answers whether two world shapes overlap and where a ray first enters one. Overlap treats
 * spheres and capsules as a point or segment core and compares the distance between cores with the
 * radii, while two boxes go through a separating-axis test. Cast rejects a start inside the shape,
 * then gathers candidate entries and keeps the nearest within range. Box work happens in the box's
 * own space, where its faces line up with the axes. Shapes that merely touch count as overlapping.
 */
#include "engine/physics/ShapeQueries.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qelmo::shape {

namespace {

// Compared with squared lengths as well as plain components; as a squared length it stands for
// 0.001 units.
constexpr float kEpsilon = 1e-6f;

glm::vec3 ClosestOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float lengthSquared = glm::dot(ab, ab);
    // Too short to divide by, so the segment counts as its first end.
    if (lengthSquared < kEpsilon) {
        return a;
    }
    // Clamping keeps the answer between the ends: for a segment from x = 0 to 4 and a point at x =
    // 6, t is 1.5 and becomes 1, which gives b.
    float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

// Squared distance between segments p1-q1 and p2-q2 (closest points after Ericson, 5.1.9).
float SegmentSegmentDistanceSquared(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                                    const glm::vec3& q2) {
    glm::vec3 d1 = q1 - p1;
    glm::vec3 d2 = q2 - p2;
    glm::vec3 r = p1 - p2;
    float a = glm::dot(d1, d1);
    float e = glm::dot(d2, d2);
    float f = glm::dot(d2, r);
    float s = 0;
    float t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
        return glm::dot(r, r);
    }
    // The first segment is a point, so s stays 0 and the point is projected onto the second.
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denominator = a * e - b * b;
            // The denominator vanishes for parallel segments, where s may start anywhere; 0 is
            // taken and t follows from it.
            s = denominator > kEpsilon ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0;
            // The best t for this s may fall off the second segment; it is then pinned to an end
            // and s worked out again for that end. For (0,0,0)-(4,0,0) and (6,1,0)-(6,3,0), s
            // clamps from 1.5 to 1, t from -0.5 to 0, s stays 1, and the squared distance is 5.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    glm::vec3 between = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(between, between);
}

glm::vec3 ToBoxSpace(const WorldShape& box, const glm::vec3& point) {
    return glm::inverse(box.rotation) * (point - box.a);
}

float PointBoxDistance(const WorldShape& box, const glm::vec3& point) {
    glm::vec3 local = ToBoxSpace(box, point);
    // Overshoot beyond the faces, zero on an axis where the point lies within them: half extents
    // of 1 and a local point (4, 5, 0) leave (3, 4, 0), a distance of 5. Points inside give 0.
    glm::vec3 outside = glm::max(glm::abs(local) - box.halfExtents, glm::vec3(0));
    return glm::length(outside);
}

// Slab test in box space; entry distance along the (not necessarily unit) direction.
std::optional<std::pair<float, int>> SlabEntry(const glm::vec3& halfExtents,
                                               const glm::vec3& origin, const glm::vec3& direction,
                                               float maxT) {
    float entry = 0;
    float exit = maxT;
    // Stays -1 when the origin is not in front of any slab, which tells Cast that no face was
    // entered.
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A path parallel to this pair of faces never crosses them: it either misses the box or is
        // unlimited by this axis. Skipping also avoids dividing by almost zero.
        if (std::abs(direction[axis]) < kEpsilon) {
            if (std::abs(origin[axis]) > halfExtents[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-halfExtents[axis] - origin[axis]) / direction[axis];
        float far = (halfExtents[axis] - origin[axis]) / direction[axis];
        // Travelling in the negative direction meets the upper face first: half extent 1, origin 3
        // and direction -1 give 4 and 2, which are swapped.
        if (near > far) {
            std::swap(near, far);
        }
        // The path is inside the box only after its latest entry and before its earliest exit, so
        // an entry past the exit is a miss.
        if (near > entry) {
            entry = near;
            entryAxis = axis;
        }
        exit = std::min(exit, far);
        if (entry > exit) {
            return std::nullopt;
        }
    }
    return std::make_pair(entry, entryAxis);
}

float SegmentBoxDistance(const WorldShape& box, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 localA = ToBoxSpace(box, a);
    glm::vec3 localB = ToBoxSpace(box, b);
    // The direction is the whole segment, so a limit of 1 stops at its far end. A segment wholly
    // inside also gives an entry, hence distance 0.
    if (SlabEntry(box.halfExtents, localA, localB - localA, 1.0f)) {
        return 0;
    }
    // The distance to a convex box along a segment is convex in the segment parameter, so a
    // ternary search finds its minimum.
    float low = 0;
    float high = 1;
    // Each round keeps two thirds of the range; after 60 about 3e-11 of it is left, finer than a
    // float near 1 can tell apart.
    for (int iteration = 0; iteration < 60; ++iteration) {
        float first = low + (high - low) / 3;
        float second = high - (high - low) / 3;
        if (PointBoxDistance(box, a + (b - a) * first) <
            PointBoxDistance(box, a + (b - a) * second)) {
            high = second;
        } else {
            low = first;
        }
    }
    return PointBoxDistance(box, a + (b - a) * ((low + high) / 2));
}

// Separating-axis test for two oriented boxes (the 15 axes).
bool BoxesOverlap(const WorldShape& first, const WorldShape& second) {
    std::array<glm::vec3, 3> axesA{first.rotation * glm::vec3(1, 0, 0),
                                   first.rotation * glm::vec3(0, 1, 0),
                                   first.rotation * glm::vec3(0, 0, 1)};
    std::array<glm::vec3, 3> axesB{second.rotation * glm::vec3(1, 0, 0),
                                   second.rotation * glm::vec3(0, 1, 0),
                                   second.rotation * glm::vec3(0, 0, 1)};
    glm::vec3 between = second.a - first.a;
    auto separated = [&](const glm::vec3& axis) {
        if (glm::dot(axis, axis) < kEpsilon) {
            return false; // parallel edges give no axis of their own
        }
        float reachA = 0;
        float reachB = 0;
        for (int i = 0; i < 3; ++i) {
            reachA += first.halfExtents[i] * std::abs(glm::dot(axesA[i], axis));
            reachB += second.halfExtents[i] * std::abs(glm::dot(axesB[i], axis));
        }
        // The axis need not be unit length, as both sides scale with it. The strict comparison
        // lets touching boxes overlap: half extents of 1 with centres 2 apart compare 2 with 2.
        return std::abs(glm::dot(between, axis)) > reachA + reachB;
    };
    // One separating axis proves a gap, so the six face directions are tried before the nine edge
    // products.
    for (int i = 0; i < 3; ++i) {
        if (separated(axesA[i]) || separated(axesB[i])) {
            return false;
        }
    }
    for (const glm::vec3& axisA : axesA) {
        for (const glm::vec3& axisB : axesB) {
            if (separated(glm::cross(axisA, axisB))) {
                return false;
            }
        }
    }
    return true;
}

// Distance from a non-box shape's core to a box.
float CoreBoxDistance(const WorldShape& core, const WorldShape& box) {
    // The core's radius is left out here; Overlap compares the result with it.
    if (core.kind == WorldShape::Kind::Point) {
        return PointBoxDistance(box, core.a);
    }
    return SegmentBoxDistance(box, core.a, core.b);
}

float CoreDistanceSquared(const WorldShape& first, const WorldShape& second) {
    // A point becomes a segment of no length, so spheres and capsules in any pairing share one
    // routine.
    glm::vec3 firstEnd = first.kind == WorldShape::Kind::Segment ? first.b : first.a;
    glm::vec3 secondEnd = second.kind == WorldShape::Kind::Segment ? second.b : second.a;
    return SegmentSegmentDistanceSquared(first.a, firstEnd, second.a, secondEnd);
}

std::optional<float> RaySphere(const glm::vec3& center, float radius, const glm::vec3& origin,
                               const glm::vec3& direction) {
    glm::vec3 offset = origin - center;
    // The direction must be unit length, since the quadratic leaves out its squared term. With
    // centre 0, radius 1, origin x = -3 and direction +x, b is -3, c is 8, and the entry is 3 - 1
    // = 2.
    float b = glm::dot(offset, direction);
    float c = glm::dot(offset, offset) - radius * radius;
    if (c <= 0) {
        return std::nullopt; // starts inside
    }
    float discriminant = b * b - c;
    // A positive b means the ray is moving away from the centre; a negative discriminant means it
    // passes beside the sphere.
    if (b > 0 || discriminant < 0) {
        return std::nullopt;
    }
    return -b - std::sqrt(discriminant);
}

// The ray's entry into the side wall of the finite cylinder a-b of the given radius.
std::optional<float> RayCylinderWall(const glm::vec3& a, const glm::vec3& b, float radius,
                                     const glm::vec3& origin, const glm::vec3& direction) {
    glm::vec3 axis = b - a;
    float axisLength = glm::length(axis);
    if (axisLength < kEpsilon) {
        return std::nullopt;
    }
    axis /= axisLength;
    glm::vec3 offset = origin - a;
    // Removing the parts along the axis leaves a ray against a circle. What remains is generally
    // shorter than unit length, so qa stays in the quadratic.
    glm::vec3 directionAcross = direction - axis * glm::dot(direction, axis);
    glm::vec3 offsetAcross = offset - axis * glm::dot(offset, axis);
    float qa = glm::dot(directionAcross, directionAcross);
    float qb = glm::dot(offsetAcross, directionAcross);
    float qc = glm::dot(offsetAcross, offsetAcross) - radius * radius;
    if (qa < kEpsilon || qc <= 0) {
        return std::nullopt; // parallel to the axis, or starting within the infinite cylinder
    }
    float discriminant = qb * qb - qa * qc;
    if (qb > 0 || discriminant < 0) {
        return std::nullopt;
    }
    float t = (-qb - std::sqrt(discriminant)) / qa;
    float along = glm::dot(offset + direction * t, axis);
    // Beyond the ends there is no wall; the capsule's end spheres cover those hits.
    if (along < 0 || along > axisLength) {
        return std::nullopt;
    }
    return t;
}

bool Inside(const WorldShape& shape, const glm::vec3& point) {
    switch (shape.kind) {
    case WorldShape::Kind::Box:
        // Strict comparisons here and below leave the surface itself outside.
        return glm::all(glm::lessThan(glm::abs(ToBoxSpace(shape, point)), shape.halfExtents));
    case WorldShape::Kind::Point:
        return glm::dot(point - shape.a, point - shape.a) < shape.radius * shape.radius;
    case WorldShape::Kind::Segment: {
        glm::vec3 nearest = ClosestOnSegment(point, shape.a, shape.b);
        return glm::dot(point - nearest, point - nearest) < shape.radius * shape.radius;
    }
    }
    return false;
}

} // namespace

bool Overlap(const WorldShape& first, const WorldShape& second) {
    bool firstIsBox = first.kind == WorldShape::Kind::Box;
    bool secondIsBox = second.kind == WorldShape::Kind::Box;
    if (firstIsBox && secondIsBox) {
        return BoxesOverlap(first, second);
    }
    if (firstIsBox) {
        return CoreBoxDistance(second, first) <= second.radius;
    }
    if (secondIsBox) {
        return CoreBoxDistance(first, second) <= first.radius;
    }
    // Comparing squares avoids a root: two radii of 0.5 with centres 1 apart compare 1 with 1 and
    // overlap.
    float reach = first.radius + second.radius;
    return CoreDistanceSquared(first, second) <= reach * reach;
}

std::optional<RayResult> Cast(const WorldShape& shape, const glm::vec3& origin,
                              const glm::vec3& direction, float maxDistance) {
    // Callers pass a unit direction, which the sphere formula needs and which makes distances
    // world units.
    if (Inside(shape, origin)) {
        return std::nullopt;
    }
    std::optional<RayResult> best;
    auto consider = [&](std::optional<float> distance, auto normalAt) {
        // The normal is worked out only for a candidate that becomes the nearest so far.
        if (distance && *distance >= 0 && *distance <= maxDistance &&
            (!best || *distance < best->distance)) {
            best = RayResult{*distance, normalAt(origin + direction * *distance)};
        }
    };
    switch (shape.kind) {
    case WorldShape::Kind::Point:
        consider(RaySphere(shape.a, shape.radius, origin, direction),
                 [&](const glm::vec3& hit) { return glm::normalize(hit - shape.a); });
        break;
    case WorldShape::Kind::Segment: {
        auto normal = [&](const glm::vec3& hit) {
            return glm::normalize(hit - ClosestOnSegment(hit, shape.a, shape.b));
        };
        // A capsule is the union of two spheres and a wall. A ray from outside meets the outer
        // surface first, so the nearest entry is the true one, and the nearest core point gives
        // the normal for all three.
        consider(RaySphere(shape.a, shape.radius, origin, direction), normal);
        consider(RaySphere(shape.b, shape.radius, origin, direction), normal);
        consider(RayCylinderWall(shape.a, shape.b, shape.radius, origin, direction), normal);
        break;
    }
    case WorldShape::Kind::Box: {
        glm::quat toLocal = glm::inverse(shape.rotation);
        // Rotating origin and direction into box space leaves lengths unchanged, so the entry
        // distance holds in world space too.
        auto entry = SlabEntry(shape.halfExtents, toLocal * (origin - shape.a), toLocal * direction,
                               maxDistance);
        if (entry && entry->second >= 0) {
            glm::vec3 localNormal(0);
            // The normal faces against the ray: moving towards +x enters through the -x face,
            // giving -1 on that axis before it is rotated back.
            localNormal[entry->second] = (toLocal * direction)[entry->second] > 0 ? -1.0f : 1.0f;
            float distance = entry->first;
            consider(distance, [&](const glm::vec3&) { return shape.rotation * localNormal; });
        }
        break;
    }
    }
    return best;
}

} // namespace qelmo::shape
