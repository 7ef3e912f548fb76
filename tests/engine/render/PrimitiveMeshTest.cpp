/*
 * Builds each shape in a shared table at an uneven size and judges only the finished vertices and
 * indices, so the tests hold however a mesh is tessellated. One test compares the bounding box
 * with the requested size and the origin. The other walks the index list three at a time and
 * compares winding, normals and position. A last test covers turning a name into a shape.
 */
#include "engine/render/PrimitiveMesh.hpp"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace qelmo {
namespace {

struct Case {
    PrimitiveShape shape;
    glm::vec3 size;
};

// Sizes are full extents, not half extents: the box's 2.0 in y must span -1 to 1. The plane has no
// height, so its y extent must come out as 0.
const Case kCases[] = {
    {PrimitiveShape::Box, {1.0f, 2.0f, 0.5f}},      {PrimitiveShape::Sphere, {0.4f, 0.6f, 0.4f}},
    {PrimitiveShape::Cylinder, {0.3f, 1.0f, 0.5f}}, {PrimitiveShape::Cone, {0.6f, 0.8f, 0.6f}},
    {PrimitiveShape::Capsule, {0.2f, 0.9f, 0.2f}},  {PrimitiveShape::Plane, {10.0f, 0.0f, 4.0f}},
};

TEST(PrimitiveMesh, EveryShapeFillsItsSizeCentredOnTheOrigin) {
    for (const Case& c : kCases) {
        const MeshData mesh = BuildPrimitiveMesh(c.shape, c.size);
        ASSERT_FALSE(mesh.vertices.empty());
        glm::vec3 low(1e9f), high(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], c.size[axis], 1e-3f)
                << "shape " << static_cast<int>(c.shape) << " axis " << axis;
            // The sum of the two extremes is twice the offset of the middle, so a shape spanning 0
            // to 2 would give 2 here although its size is right.
            EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-3f);
        }
    }
}

// Lighting breaks when a normal points inwards or a triangle is wound the wrong way, so every
// triangle must face the way its normals do and away from the shape's centre.
TEST(PrimitiveMesh, TrianglesAndNormalsFaceOutwards) {
    for (const Case& c : kCases) {
        const MeshData mesh = BuildPrimitiveMesh(c.shape, c.size);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& d = mesh.vertices[mesh.indices[i + 2]];
            // The cross product points to the side from which a, b, d run counter-clockwise;
            // swapping two indices flips it.
            const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(face) < 1e-9f) {
                continue; // a sliver at a pole
            }
            const glm::vec3 centre = (a.position + b.position + d.position) / 3.0f;
            const glm::vec3 normal = glm::normalize(a.normal + b.normal + d.normal);
            EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-3f);
            EXPECT_GT(glm::dot(face, normal), 0.0f) << "shape " << static_cast<int>(c.shape);
            // A flat sheet through the origin has no inside, so only its winding and normals can
            // be checked.
            if (c.shape != PrimitiveShape::Plane) {
                EXPECT_GE(glm::dot(normal, centre), -1e-4f)
                    << "shape " << static_cast<int>(c.shape);
            }
        }
    }
}

TEST(PrimitiveShape, NamesParseExactly) {
    EXPECT_EQ(ParsePrimitiveShape("Capsule"), PrimitiveShape::Capsule);
    EXPECT_EQ(ParsePrimitiveShape("Plane"), PrimitiveShape::Plane);
    EXPECT_FALSE(ParsePrimitiveShape("capsule").has_value());
    EXPECT_FALSE(ParsePrimitiveShape("Torus").has_value());
}

} // namespace
} // namespace qelmo
