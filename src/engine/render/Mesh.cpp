/*
 * Makes, loads and joins meshes, and keeps what is derived from their data in step with it. Every
 * path that replaces or edits the data ends in `NoteChange`, which renews the sub-mesh range, the
 * bounds and the version. Code added here that alters `m_data` must call it as well.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Model.h"
#include "engine/render/Shapes.h"

void MeshData::RecalculateNormals()
{
    normals.assign(positions.size(), {});
    // Indices left over after the last full triangle are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 corner = positions[indices[i]];
        // Left at its full length, which is twice the triangle's area, so large triangles weigh
        // more in the sum.
        const Vec3 facing =
            glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
        for (const uint32_t index : std::span(indices).subspan(i, 3)) {
            normals[index] += facing;
        }
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose triangles cancel out, has no direction to scale
        // and faces up.
        normal = length > 0 ? normal / length : Maths::UP;
    }
}

AssetRef<Mesh> Mesh::Load(const std::string& path)
{
    if (path == "Shapes/Quad") {
        // The shapes are built anew on each call, so the caller gets a mesh of its own.
        return Create(Shapes::Quad());
    }
    if (path == "Shapes/Cube") {
        return Create(Shapes::Cube());
    }
    if (path == "Shapes/Sphere") {
        return Create(Shapes::Sphere());
    }
    // Without a mark, `substr` takes the whole path and the first node with a mesh wins. With one,
    // "Models/Stations/CallBell#Bell" looks in the model before the mark for a node named "Bell".
    const size_t mark = path.find('#');
    if (const AssetRef<Model> model = Assets::Find<Model>(path.substr(0, mark))) {
        for (const ModelNode& node : model->nodes) {
            if (node.mesh && (mark == std::string::npos || node.name == path.substr(mark + 1))) {
                return node.mesh;
            }
        }
    }
    return nullptr;
}

AssetRef<Mesh> Mesh::Create(MeshData data)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->m_data = std::move(data);
    mesh->NoteChange();
    return mesh;
}

void Mesh::Combine(std::span<const CombineInstance> parts)
{
    MeshData whole;
    // Takes a pointer to one of the lists in `MeshData`. A list is made for the whole if a single
    // part has it, and is then filled for every vertex, so that it matches `positions` in length.
    const auto anyHas = [&](auto member) {
        return std::ranges::any_of(parts, [&](const CombineInstance& part) {
            return part.mesh && !((part.mesh->GetData()).*member).empty();
        });
    };
    const bool hasNormals = anyHas(&MeshData::normals);
    const bool hasColours = anyHas(&MeshData::colours);
    const bool hasUvs = anyHas(&MeshData::uvs);
    std::vector<MeshPart> made;
    for (const CombineInstance& part : parts) {
        // Skipped parts get no entry in `GetParts` either, so its indices can differ from those of
        // `parts`.
        if (!part.mesh || part.mesh->GetData().positions.empty()) {
            continue;
        }
        const MeshData& data = part.mesh->GetData();
        const auto first = static_cast<uint32_t>(whole.positions.size());
        const auto firstIndex = static_cast<uint32_t>(whole.indices.size());
        // The inverse transpose keeps normals at right angles to their surface when the scale is
        // uneven, where the plain matrix would tilt them.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (size_t i = 0; i < data.positions.size(); ++i) {
            whole.positions.emplace_back(part.transform * Vec4(data.positions[i], 1));
            if (hasNormals) {
                whole.normals.push_back(i < data.normals.size()
                        ? Maths::Normalised(turn * data.normals[i])
                        : Maths::UP);
            }
            if (hasColours) {
                whole.colours.push_back(i < data.colours.size() ? data.colours[i] : Vec3(1));
            }
            if (hasUvs) {
                whole.uvs.push_back(i < data.uvs.size() ? data.uvs[i] : Vec2());
            }
        }
        for (const uint32_t index : data.indices) {
            // Shifted past the vertices of earlier parts: after a part with 24, index 0 becomes
            // 24.
            whole.indices.push_back(first + index);
        }
        // Safe to read because parts without positions were skipped above.
        Bounds bounds { whole.positions[first], whole.positions[first] };
        for (const Vec3& position : std::span(whole.positions).subspan(first)) {
            bounds = bounds.Including(position);
        }
        made.push_back(
            { bounds, { firstIndex, static_cast<uint32_t>(whole.indices.size()) - firstIndex } });
    }
    // Replaced only once every part has been read, so this mesh may itself be among them.
    m_data = std::move(whole);
    NoteChange();
    m_parts = std::move(made);
}

void Mesh::NoteChange()
{
    // A lone range is stretched over all the indices, so an edit that goes from 36 to 72 need not
    // touch it. Two or more are left as they are, and whoever edits the indices must keep them
    // right.
    if (m_data.subMeshes.size() <= 1) {
        m_data.subMeshes.assign(1, { 0, static_cast<uint32_t>(m_data.indices.size()) });
    }
    // Starting from a vertex keeps the origin out of the bounds of a mesh that lies away from it;
    // an empty mesh gets a point at the origin.
    const Vec3 first = m_data.positions.empty() ? Vec3() : m_data.positions.front();
    m_bounds = { first, first };
    for (const Vec3& position : m_data.positions) {
        m_bounds = m_bounds.Including(position);
    }
    // A `GpuCopy` remembers the version it was uploaded from, so a higher number here shows it to
    // be out of date.
    ++m_version;
}
