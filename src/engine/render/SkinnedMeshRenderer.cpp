/*
 * Poses a mesh by its bones, on the processor, and estimates the box that the posed mesh fills.
 * AppendPose does the posing in world space; BakeMesh uses it and brings the result back into the
 * object's space. GetBounds looks only at the bones and a margin, so it needs no posing. Submit
 * queues the mesh with this renderer as its skin, which leaves the posing for later.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/RenderQueue.h"

namespace {

/// How far flesh, hair and hats reach beyond the bones, as a share of the mesh's longest side.
constexpr float REACH_BEYOND_BONES = 0.6f;

Mat4 Blend(const std::vector<Mat4>& matrices, const BoneWeights& influence)
{
    // The first influence always counts and the rest stop at the first weight of 0, so used
    // weights must come first: of 0.7, 0, 0.3, 0 only the 0.7 would be applied.
    Mat4 blended = matrices[influence.bones[0]] * influence.weights[0];
    for (int i = 1; i < 4 && influence.weights[i] > 0; ++i) {
        blended += matrices[influence.bones[i]] * influence.weights[i];
    }
    return blended;
}

} // namespace

void SkinnedMeshRenderer::AppendPose(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const
{
    const MeshData& rest = m_mesh->GetData();
    // Bones that are missing keep the object's own matrix, so their vertices move rigidly with the
    // object. The vector is a member only to reuse its memory, so one renderer must not be posed
    // from two threads at once.
    m_skinMatrices.assign(rest.bindPoses.size(), GetObject()->GetWorldMatrix());
    for (size_t i = 0; i < std::min(m_bones.size(), rest.bindPoses.size()); ++i) {
        if (m_bones[i]) {
            // The bind pose takes a vertex from the mesh's space to the bone's, and the bone's
            // matrix takes it from there to the world.
            m_skinMatrices[i] = m_bones[i]->GetWorldMatrix() * rest.bindPoses[i];
        }
    }
    // A bone may be scaled to nothing or mirrored, so normals go through its matrix as they are.
    const auto append = [&](size_t vertex, const Mat4& matrix) {
        positions.emplace_back(matrix * Vec4(rest.positions[vertex], 1));
        // The 0 keeps the bone's position out of the normal. Its length is not restored here, so a
        // scaled bone gives a normal that is not of unit length.
        normals.emplace_back(matrix * Vec4(rest.normals[vertex], 0));
    };
    for (size_t i = 0; i < rest.positions.size(); ++i) {
        if (rest.boneWeights.empty()) {
            append(i, GetObject()->GetWorldMatrix());
        } else if (const BoneWeights& influence = rest.boneWeights[i]; influence.weights.y > 0) {
            append(i, Blend(m_skinMatrices, influence));
        } else {
            // Without a second weight there is nothing to blend, so the matrix is used as it is
            // and the first weight is not applied.
            append(i, m_skinMatrices[influence.bones[0]]);
        }
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) const
{
    if (!m_mesh) {
        return;
    }
    const Mat4 toLocal = glm::inverse(GetObject()->GetWorldMatrix());
    baked.Edit([&](MeshData& posed) {
        const MeshData& rest = m_mesh->GetData();
        // Only what posing leaves alone is copied. Bone weights and bind poses are not, as the
        // baked mesh follows no bones.
        posed.colours = rest.colours;
        posed.uvs = rest.uvs;
        posed.indices = rest.indices;
        posed.subMeshes = rest.subMeshes;
        // AppendPose adds to what is there, so vertices of an earlier bake must go first.
        posed.positions.clear();
        posed.normals.clear();
        AppendPose(posed.positions, posed.normals);
        for (size_t i = 0; i < posed.positions.size(); ++i) {
            posed.positions[i] = toLocal * Vec4(posed.positions[i], 1);
            posed.normals[i] = Maths::Normalised(Vec3(toLocal * Vec4(posed.normals[i], 0)));
        }
    });
}

Bounds SkinnedMeshRenderer::GetBounds() const
{
    const SceneObject& object = *GetObject();
    const Bounds rest = m_mesh ? m_mesh->GetBounds() : Bounds();
    // Without a first bone to start from, the resting box moves with the object.
    if (m_bones.empty() || !m_bones.front()) {
        return rest.Transformed(object.GetWorldMatrix());
    }
    Bounds bounds { m_bones.front()->GetPosition(), m_bones.front()->GetPosition() };
    for (const Ref<SceneObject>& bone : m_bones) {
        if (bone) {
            bounds = bounds.Including(bone->GetPosition());
        }
    }
    // A mirrored object has a negative scale, which must not shrink the margin.
    const Vec3 size = glm::abs(rest.Size() * object.GetWorldScale());
    // A mesh of 1 by 2 by 0.5 at scale 1 reaches 2 * 0.6 = 1.2 beyond the outermost bones on every
    // side.
    const float reach = std::max({ size.x, size.y, size.z }) * REACH_BEYOND_BONES;
    return { bounds.min - reach, bounds.max + reach };
}

void SkinnedMeshRenderer::Submit(RenderQueue& queue)
{
    if (m_mesh) {
        queue.AddSlots(*this, *m_mesh, this);
    }
}

void SkinnedMeshRenderer::CheckContent() const
{
    if (m_mesh && m_bones.size() != m_mesh->GetData().bindPoses.size()) {
        throw ContentError("the bones are not as many as the mesh has");
    }
}
