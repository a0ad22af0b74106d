/*
 * Checks the triangle lists BuildImageMesh makes for partly filled, rotated and empty images. Each
 * test builds into a vector whose vertices are read three at a time as separate triangles, then
 * asks about the result: whether a point is covered, how large the area is, which uv goes with a
 * position. The answers do not depend on how the shape is cut into triangles or which way they
 * wind.
 */
#include "engine/render/ImageMesh.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace merrowin::engine;

namespace {

// Twice the signed area of triangle a, b, p; its sign tells on which side of the line a to b the
// point lies, and zero means on it. With a (0, 0), b (100, 0), p (50, 25) it is 100 * 25 = 2500.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Accepts both signs, so winding does not matter. Zero counts as inside, so probe points must stay
// off the cut lines.
bool Covers(const std::vector<MeshVertex>& mesh, glm::vec2 p) {
    // Written as i + 2 < size() because size() - 2 would wrap around on an empty mesh.
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const float a = Cross(mesh[i].position, mesh[i + 1].position, p);
        const float b = Cross(mesh[i + 1].position, mesh[i + 2].position, p);
        const float c = Cross(mesh[i + 2].position, mesh[i].position, p);
        if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) return true;
    }
    return false;
}

// Sums unsigned areas, so an overlap counts twice and shows up as too large a total.
float Area(const std::vector<MeshVertex>& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3)
        area += std::abs(Cross(mesh[i].position, mesh[i + 1].position, mesh[i + 2].position)) * 0.5f;
    return area;
}

} // namespace

TEST(ImageMesh, AFillShowsItsProportionFromItsOrigin) {
    struct Case {
        const char* name;
        ImageFill fill;
        std::vector<glm::vec2> shown;
        std::vector<glm::vec2> hidden;
    };
    // A 100 x 100 image at the origin; quadrant centres at 25 and 75.
    const Case cases[] = {
        {"whole", {}, {{50, 50}, {1, 99}, {99, 1}}, {{101, 50}}},
        {"left quarter", {FillMethod::Horizontal, 0.25f, 0}, {{10, 50}, {24, 99}}, {{26, 50}, {90, 50}}},
        {"right quarter", {FillMethod::Horizontal, 0.25f, 1}, {{90, 50}}, {{70, 50}, {10, 50}}},
        {"bottom half", {FillMethod::Vertical, 0.5f, 0}, {{50, 25}}, {{50, 75}}},
        {"top half", {FillMethod::Vertical, 0.5f, 1}, {{50, 75}}, {{50, 25}}},
        {"quarter from the top, clockwise",
         {FillMethod::Radial360, 0.25f, 2, true},
         {{75, 75}},
         {{25, 75}, {75, 25}, {25, 25}}},
        {"quarter from the top, anticlockwise",
         {FillMethod::Radial360, 0.25f, 2, false},
         {{25, 75}},
         {{75, 75}, {25, 25}}},
        {"three quarters from the bottom, clockwise",
         {FillMethod::Radial360, 0.75f, 0, true},
         {{25, 25}, {25, 75}, {75, 75}},
         {{75, 25}}},
        {"an eighth from the right, anticlockwise",
         {FillMethod::Radial360, 0.125f, 1, false},
         {{90, 60}},
         {{60, 90}, {90, 40}}},
        {"nothing", {FillMethod::Radial360, 0, 0}, {}, {{50, 50}}},
        {"over full is full", {FillMethod::Horizontal, 3, 0}, {{99, 50}}, {}},
    };
    std::vector<MeshVertex> mesh;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector is shared by all cases, so the call has to replace its contents: triangles
        // left from "whole" would cover the hidden points that follow.
        BuildImageMesh({0, 0, 100, 100}, 0, c.fill, mesh);
        for (const auto p : c.shown)
            EXPECT_TRUE(Covers(mesh, p)) << p.x << "," << p.y;
        for (const auto p : c.hidden)
            EXPECT_FALSE(Covers(mesh, p)) << p.x << "," << p.y;
    }
}

TEST(ImageMesh, AFullRadialFillCoversTheWholeImageOnce) {
    std::vector<MeshVertex> mesh;
    for (int origin = 0; origin < 4; ++origin) {
        // 100 x 50 gives 5000 for every origin and both directions; a gap would lower the sum.
        BuildImageMesh({10, 20, 100, 50}, 0, {FillMethod::Radial360, 1, origin, origin % 2 == 0}, mesh);
        EXPECT_NEAR(Area(mesh), 5000, 0.01f) << origin;
    }
}

TEST(ImageMesh, TextureCoordinatesFollowTheImageAndTheCut) {
    std::vector<MeshVertex> mesh;
    BuildImageMesh({0, 0, 100, 100}, 0, {FillMethod::Horizontal, 0.5f, 0}, mesh);
    for (const auto& vertex : mesh) {
        // u runs from the left edge, v from the top edge.
        EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 100);
        // Positions grow upwards and v downwards, so y = 100 has v = 0.
        EXPECT_FLOAT_EQ(vertex.uv.y, 1 - vertex.position.y / 100);
        EXPECT_LE(vertex.uv.x, 0.5f);
    }
}

TEST(ImageMesh, ARotationTurnsTheImageAboutItsCentre) {
    std::vector<MeshVertex> mesh;
    BuildImageMesh({0, 0, 200, 100}, 90, {}, mesh); // now 100 wide and 200 tall about (100, 50)
    EXPECT_TRUE(Covers(mesh, {100, 145}));
    EXPECT_TRUE(Covers(mesh, {55, -45}));
    EXPECT_FALSE(Covers(mesh, {190, 50}));
    // The image's right edge (u = 1) now faces up.
    for (const auto& vertex : mesh) {
        if (vertex.uv.x == 1) {
            EXPECT_NEAR(vertex.position.y, 150, 1e-3f);
        }
    }
}

TEST(ImageMesh, AnEmptyRectangleShowsNothing) {
    // Starts with three vertices, so the test passes only if the old ones are removed.
    std::vector<MeshVertex> mesh(3);
    BuildImageMesh({0, 0, 0, 100}, 0, {}, mesh);
    EXPECT_TRUE(mesh.empty());
}
