#include "engine/render/Mesh.h"

#include "engine/render/Model.h"
#include "engine/render/Shapes.h"

void MeshData::RecalculateNormals()
{
    normals.assign(positions.size(), {});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 corner = positions[indices[i]];
        const Vec3 facing =
            glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
        for (const uint32_t index : std::span(indices).subspan(i, 3)) {
            normals[index] += facing;
        }
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        normal = length > 0 ? normal / length : Maths::UP;
    }
}

AssetRef<Mesh> Mesh::Load(const std::string& path)
{
    if (path == "Shapes/Quad") {
        return Create(Shapes::Quad());
    }
    if (path == "Shapes/Cube") {
        return Create(Shapes::Cube());
    }
    if (path == "Shapes/Sphere") {
        return Create(Shapes::Sphere());
    }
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

void Mesh::NoteChange()
{
    if (m_data.subMeshes.size() <= 1) {
        m_data.subMeshes.assign(1, { 0, static_cast<uint32_t>(m_data.indices.size()) });
    }
    const Vec3 first = m_data.positions.empty() ? Vec3() : m_data.positions.front();
    m_bounds = { first, first };
    for (const Vec3& position : m_data.positions) {
        m_bounds = m_bounds.Including(position);
    }
    ++m_version;
}
