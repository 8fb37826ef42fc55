/*
 * Builds indexed triangle meshes with normals for a fixed set of shapes centred on the origin.
 * MakePrimitive composes them from flat quads, discs and surfaces revolved around Y. Each helper
 * appends to the mesh and offsets its indices by the vertices already there, so parts can be
 * combined in one mesh. Triangles run counter-clockwise seen from the side their normals point to.
 */
#include "frontend/Primitives.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace frontend {

namespace {

constexpr int kSegments = 24;  // around the axis
constexpr int kRings = 12;     // pole to pole of a sphere

// u and v are half extents, and u cross v gives the facing side; swapping them turns both the
// normal and the winding around.
void Quad(MeshData& m, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        m.positions.push_back(centre + u * c.x + v * c.y);
        m.normals.push_back(n);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// Rings of a surface of revolution around Y: each ring a height, a radius and a normal's
// (radial, vertical) parts; consecutive rings are joined by quads.
struct Ring {
    float y, radius, normalRadial, normalY;
};

// Rings must be listed from bottom to top, or the triangles face inwards.
void Revolve(MeshData& m, const std::vector<Ring>& rings) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (const Ring& r : rings)
        for (int s = 0; s <= kSegments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            const float c = std::cos(a), sn = std::sin(a);
            m.positions.emplace_back(c * r.radius, r.y, sn * r.radius);
            m.normals.push_back(glm::normalize(glm::vec3(c * r.normalRadial, r.normalY, sn * r.normalRadial)));
        }
    const uint32_t stride = kSegments + 1;
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t s = 0; s < kSegments; ++s) {
            // b is the same column one ring up: with base 0, ring 1 and column 2, a is 27 and b is
            // 52.
            const uint32_t a = base + r * stride + s, b = a + stride;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) m.indices.push_back(i);
        }
}

// The facing value is 1 or -1: it is the normal's y and also selects the winding.
void Disc(MeshData& m, float y, float radius, float facing) {
    const auto centre = static_cast<uint32_t>(m.positions.size());
    m.positions.emplace_back(0, y, 0);
    m.normals.emplace_back(0, facing, 0);
    for (int s = 0; s <= kSegments; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        m.positions.emplace_back(std::cos(a) * radius, y, std::sin(a) * radius);
        m.normals.emplace_back(0, facing, 0);
    }
    for (uint32_t s = 0; s < kSegments; ++s) {
        const uint32_t a = centre + 1 + s;
        if (facing > 0)
            for (uint32_t i : {centre, a + 1, a}) m.indices.push_back(i);
        else
            for (uint32_t i : {centre, a, a + 1}) m.indices.push_back(i);
    }
}

// Half a sphere of `radius` centred at `y`, the top one (up) or the bottom one.
void Cap(std::vector<Ring>& rings, float y, float radius, bool up) {
    for (int i = 0; i <= kRings / 2; ++i) {
        // Latitude from the bottom pole to the equator, or from the equator to the top pole.
        const float t = static_cast<float>(i) / (kRings / 2);
        const float lat = up ? glm::half_pi<float>() * t : -glm::half_pi<float>() * (1.0f - t);
        // The normal comes from the latitude rather than the position, so it stays well defined at
        // the pole, where the radius shrinks to zero.
        rings.push_back({y + std::sin(lat) * radius, std::cos(lat) * radius, std::cos(lat), std::sin(lat)});
    }
}

}  // namespace

MeshData MakePrimitive(PrimitiveShape shape) {
    MeshData m;
    switch (shape) {
    case PrimitiveShape::Box: {
        const float h = 0.5f;
        Quad(m, {h, 0, 0}, {0, 0, -h}, {0, h, 0});
        Quad(m, {-h, 0, 0}, {0, 0, h}, {0, h, 0});
        Quad(m, {0, h, 0}, {h, 0, 0}, {0, 0, -h});
        Quad(m, {0, -h, 0}, {h, 0, 0}, {0, 0, h});
        Quad(m, {0, 0, h}, {h, 0, 0}, {0, h, 0});
        Quad(m, {0, 0, -h}, {-h, 0, 0}, {0, h, 0});
        break;
    }
    case PrimitiveShape::Sphere: {
        std::vector<Ring> rings;
        // Thirteen rings, from pole to pole in steps of 15 degrees.
        for (int i = 0; i <= kRings; ++i) {
            const float lat = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / kRings;
            rings.push_back({std::sin(lat) * 0.5f, std::cos(lat) * 0.5f, std::cos(lat), std::sin(lat)});
        }
        Revolve(m, rings);
        break;
    }
    case PrimitiveShape::Capsule: {
        std::vector<Ring> rings;
        // The lower cap ends at its equator and the upper one starts at its own, so joining those
        // two rings makes the straight side. The capsule reaches from -1 to 1.
        Cap(rings, -0.5f, 0.5f, false);
        Cap(rings, 0.5f, 0.5f, true);
        Revolve(m, rings);
        break;
    }
    case PrimitiveShape::Cylinder:
        Revolve(m, {{-1.0f, 0.5f, 1, 0}, {1.0f, 0.5f, 1, 0}});
        // The discs have their own rim vertices, so the edge stays sharp instead of sharing
        // normals with the side.
        Disc(m, 1.0f, 0.5f, 1);
        Disc(m, -1.0f, 0.5f, -1);
        break;
    case PrimitiveShape::Plane:
        // Ten units on a side, facing up.
        Quad(m, {0, 0, 0}, {5, 0, 0}, {0, 0, -5});
        break;
    case PrimitiveShape::Quad:
        // One unit on a side, facing -Z, because u points along -X.
        Quad(m, {0, 0, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0});
        break;
    // Not a shape: the mesh stays empty.
    case PrimitiveShape::Count:
        break;
    }
    return m;
}

}  // namespace frontend
