#include "engine/render/PrimitiveMesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace qelmo {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const glm::vec3& corner : {a, b, c, d}) {
        mesh.vertices.push_back({corner, normal});
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData BuildBox(glm::vec3 size) {
    MeshData mesh;
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes chosen so the winding faces outwards.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        const glm::vec3 n = face[0], u = face[1], v = face[2];
        const glm::vec3 centre = n * h;
        const glm::vec3 du = u * h, dv = v * h;
        AddQuad(mesh, centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv, n);
    }
    return mesh;
}

// A grid of cells about 8 m across (at most 16 a side), so light and fog worked out per
// vertex still vary across a large ground.
MeshData BuildPlane(glm::vec3 size) {
    MeshData mesh;
    auto cellsAlong = [](float metres) {
        return std::clamp(static_cast<int>(std::ceil(metres / 8.0f)), 1, 16);
    };
    const int nx = cellsAlong(size.x), nz = cellsAlong(size.z);
    const float cellX = size.x / nx, cellZ = size.z / nz;
    const float left = -size.x * 0.5f, front = -size.z * 0.5f;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < nz; ++j) {
            const float x0 = left + i * cellX, x1 = x0 + cellX;
            const float z0 = front + j * cellZ, z1 = z0 + cellZ;
            AddQuad(mesh, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0}, {0, 1, 0});
        }
    }
    return mesh;
}

// A surface of revolution around y. Each profile point gives its radius as a share of the
// half-size in x and z, its height in metres, and its normal as (radial, vertical) parts
// for a round cross-section of the mean radius; rings are joined bottom to top.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

MeshData BuildRevolution(const std::vector<ProfilePoint>& profile, glm::vec3 size, int segments) {
    MeshData mesh;
    const float rx = size.x * 0.5f, rz = size.z * 0.5f, mean = (rx + rz) * 0.5f;
    const int ringSize = segments + 1;
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= segments; ++s) {
            const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(angle), sn = std::sin(angle);
            const glm::vec3 position{c * rx * p.radius, p.y, sn * rz * p.radius};
            // An oval cross-section bends the normal by the ratio of the radii.
            const glm::vec3 normal{c * p.normalRadial * mean / rx, p.normalY,
                                   sn * p.normalRadial * mean / rz};
            mesh.vertices.push_back({position, glm::normalize(normal)});
        }
    }
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        const auto lower = static_cast<std::uint32_t>(ring * ringSize);
        const auto upper = static_cast<std::uint32_t>((ring + 1) * ringSize);
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = lower + s, b = lower + s + 1, c = upper + s + 1, d = upper + s;
            // The angle grows from +x towards +z, so (a, d, c) winds outwards.
            mesh.indices.insert(mesh.indices.end(), {a, d, c, a, c, b});
        }
    }
    return mesh;
}

MeshData BuildSphere(glm::vec3 size, int segments) {
    const int stacks = std::max(segments / 2, 3);
    const float mean = (size.x + size.z) * 0.25f, halfHeight = size.y * 0.5f;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= stacks; ++i) {
        const float phi = std::numbers::pi_v<float> * (static_cast<float>(i) / stacks - 0.5f);
        const float c = std::cos(phi), s = std::sin(phi);
        // The gradient of an ellipse: each axis divided by its radius.
        profile.push_back({c, s * halfHeight, c / mean, s / halfHeight});
    }
    return BuildRevolution(profile, size, segments);
}

MeshData BuildCylinder(glm::vec3 size, int segments, float topRadius) {
    const float h = size.y * 0.5f;
    const float mean = (size.x + size.z) * 0.25f;
    // A side leaning inwards (a cone) tilts its normals upwards by the drop in radius.
    const float slope = (1.0f - topRadius) * mean / size.y;
    std::vector<ProfilePoint> profile{
        {0.0f, -h, 0.0f, -1.0f},     {1.0f, -h, 0.0f, -1.0f},    {1.0f, -h, 1.0f, slope},
        {topRadius, h, 1.0f, slope}, {topRadius, h, 0.0f, 1.0f}, {0.0f, h, 0.0f, 1.0f},
    };
    return BuildRevolution(profile, size, segments);
}

MeshData BuildCapsule(glm::vec3 size, int segments) {
    const float radius = std::min(size.x, size.z) * 0.5f;
    const float halfBody = std::max(size.y * 0.5f - radius, 0.0f);
    const int capStacks = std::max(segments / 4, 2);
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= capStacks; ++i) { // bottom cap, pole to equator
        const float phi = quarter * (static_cast<float>(i) / capStacks - 1.0f);
        profile.push_back(
            {std::cos(phi), -halfBody + std::sin(phi) * radius, std::cos(phi), std::sin(phi)});
    }
    for (int i = 0; i <= capStacks; ++i) { // top cap, equator to pole
        const float phi = quarter * static_cast<float>(i) / capStacks;
        profile.push_back(
            {std::cos(phi), halfBody + std::sin(phi) * radius, std::cos(phi), std::sin(phi)});
    }
    return BuildRevolution(profile, size, segments);
}

} // namespace

MeshData BuildPrimitiveMesh(PrimitiveShape shape, glm::vec3 size, int segments) {
    segments = std::max(segments, 3);
    size = glm::max(size, glm::vec3(1e-4f));
    switch (shape) {
    case PrimitiveShape::Box:
        return BuildBox(size);
    case PrimitiveShape::Sphere:
        return BuildSphere(size, segments);
    case PrimitiveShape::Cylinder:
        return BuildCylinder(size, segments, 1.0f);
    case PrimitiveShape::Cone:
        return BuildCylinder(size, segments, 0.0f);
    case PrimitiveShape::Capsule:
        return BuildCapsule(size, segments);
    case PrimitiveShape::Plane:
        return BuildPlane(size);
    }
    return {};
}

} // namespace qelmo
