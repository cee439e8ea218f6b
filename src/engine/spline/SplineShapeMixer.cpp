#include "engine/spline/SplineShapeMixer.h"

#include "engine/render/ColourSpace.h"
#include "engine/render/MeshRenderer.h"

void SplineShapeMixer::LateUpdate()
{
    if (m_isChanged) {
        Rebuild();
    }
}

void SplineShapeMixer::Rebuild()
{
    m_isChanged = false;
    if (!m_path) {
        return;
    }
    if (!m_mesh) {
        m_mesh = Mesh::Create();
        m_mesh->label = GetObject()->GetName() + " (Mixed Shape)";
        if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
            renderer->SetMesh(m_mesh);
        }
    }
    const int segments = std::max(m_segments, 1);
    const Mat4 toLocal = glm::inverse(GetObject()->GetWorldMatrix());
    const Vec3 colour = ColourSpace::ToLinear(m_colour);
    m_mesh->Edit([&](MeshData& data) {
        // Emptied rather than replaced, so that a shape that changes every frame keeps its room.
        for (auto* list : { &data.positions, &data.normals, &data.colours }) {
            list->clear();
        }
        data.indices.clear();
        for (int i = 0; i <= segments; ++i) {
            const float percent = static_cast<float>(i) / static_cast<float>(segments);
            const float mix = m_mixCurve.Evaluate(percent);
            const float halfWidth = std::lerp(m_firstWidth, m_secondWidth, mix) / 2;
            const Vec3 along = m_path->GetDirectionAtPercent(percent);
            const Vec3 across = Maths::Normalised(glm::cross(Maths::UP, along)) * halfWidth;
            const Vec3 centre = m_path->GetPositionAtPercent(percent);
            for (const Vec3& edge : { centre - across, centre + across }) {
                data.positions.emplace_back(toLocal * Vec4(edge, 1));
                data.normals.push_back(Maths::UP);
                data.colours.push_back(colour);
            }
            if (i > 0) {
                const auto first = static_cast<uint32_t>(2 * i - 2);
                data.indices.insert(data.indices.end(),
                    { first, first + 2, first + 1, first + 1, first + 2, first + 3 });
            }
        }
    });
}
