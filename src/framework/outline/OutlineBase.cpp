/*
 * Gives outlines their depth tests, fill properties and a second set of normals for the swollen
 * fill. The normals are baked into the mesh data itself, so renderers that share a mesh share the
 * result, and a filled channel marks the mesh as done. Mode, colour and width stay in the
 * component and reach the materials only when the two writing methods are called.
 */
#include "framework/outline/OutlineBase.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <map>

namespace {

struct DepthTests {
    DepthTest mask;
    DepthTest fill;
};

using Mode = OutlineBase::Mode;

// The mask decides where the fill must stay away. In OutlineVisible it marks hidden pixels too, so
// only the rim shows; in OutlineAndSilhouette it marks just the visible ones, so the fill also
// covers the hidden part. Every mode needs an entry, because the lookup throws without one.
const std::map<Mode, DepthTests> DEPTH_TESTS {
    { Mode::OutlineAll, { DepthTest::ALWAYS, DepthTest::ALWAYS } },
    { Mode::OutlineVisible, { DepthTest::ALWAYS, DepthTest::LESS_OR_EQUAL } },
    { Mode::OutlineHidden, { DepthTest::ALWAYS, DepthTest::GREATER } },
    { Mode::OutlineAndSilhouette, { DepthTest::LESS_OR_EQUAL, DepthTest::ALWAYS } },
    { Mode::SilhouetteOnly, { DepthTest::LESS_OR_EQUAL, DepthTest::GREATER } },
};

} // namespace

std::vector<Vec3> OutlineBase::SmoothNormals(const MeshData& mesh)
{
    // Positions are matched exactly, so vertices that differ by a rounding error stay apart.
    std::map<std::array<float, 3>, std::vector<size_t>> verticesAt;
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        const Vec3 position = mesh.positions[i];
        verticesAt[{ position.x, position.y, position.z }].push_back(i);
    }

    std::vector<Vec3> smoothed = mesh.normals;
    for (const auto& [position, vertices] : verticesAt) {
        if (vertices.size() == 1) {
            continue;
        }
        Vec3 sum;
        for (const size_t vertex : vertices) {
            sum += mesh.normals[vertex];
        }
        // Two vertices at one corner with normals (1, 0, 0) and (0, 1, 0) both get about (0.71,
        // 0.71, 0).
        for (const size_t vertex : vertices) {
            smoothed[vertex] = Maths::Normalised(sum);
        }
    }
    return smoothed;
}

void OutlineBase::SetDepthTests(Mode mode, Material& mask, Material& fill)
{
    mask.depthTest = DEPTH_TESTS.at(mode).mask;
    fill.depthTest = DEPTH_TESTS.at(mode).fill;
}

void OutlineBase::WriteFillProperties(MaterialProperties& properties) const
{
    properties.SetColour("_OutlineColor", m_outlineColor);
    // The stored width is left alone, so it counts again once the mode changes.
    properties.SetFloat(
        "_OutlineWidth", m_outlineMode == Mode::SilhouetteOnly ? 0 : m_outlineWidth);
}

void OutlineBase::BakeSmoothNormals(bool recalculateNormals) const
{
    // A skinned mesh is drawn posed, where normals smoothed at rest would point astray: a channel
    // of zeros keeps it on its own.
    for (const Ref<SkinnedMeshRenderer>& renderer :
        GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const AssetRef<Mesh>& mesh = renderer->GetMesh();
        if (mesh && mesh->GetData().outlineNormals.empty()) {
            mesh->Edit(
                [](MeshData& data) { data.outlineNormals.assign(data.positions.size(), {}); });
        }
    }
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        const AssetRef<Mesh>& mesh = renderer->GetMesh();
        if (!mesh || !mesh->GetData().outlineNormals.empty()) {
            continue;
        }
        mesh->Edit([&](MeshData& data) {
            // This has to come first, since the smoothing reads the normals that it writes.
            if (recalculateNormals) {
                data.RecalculateNormals();
            }
            data.outlineNormals = SmoothNormals(data);
        });
    }
}
