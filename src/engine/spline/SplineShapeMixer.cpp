/*
 * Builds a flat band along a path and reshapes it on request. The path is sampled in world space
 * into centres and sideways directions, which are kept between rebuilds; each rebuild then applies
 * the widths and converts to the object's own space. The samples are taken again when the path is
 * another one, the segment count differs, or the path's `Refreshed` has emptied them.
 */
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
    // Any number of `MarkChanged` calls in a frame cost one rebuild. Without a path the request is
    // dropped and the mesh stays as it is.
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
    // At least one, since the percentages below divide by it.
    const int segments = std::max(m_segments, 1);
    if (m_sampledPath != m_path || m_samples.size() != static_cast<size_t>(segments) + 1) {
        TakeSamples(segments);
    }
    const Mat4 toLocal = glm::inverse(GetObject()->GetWorldMatrix());
    const Vec3 colour = ColourSpace::ToLinear(m_colour);
    m_mesh->Edit([&](MeshData& data) {
        const size_t vertexCount = 2 * m_samples.size();
        // Laid out again only when the band's length or colour changes; otherwise its edges move.
        if (data.positions.size() != vertexCount || data.colours.empty()
            || data.colours.front() != colour) {
            data.normals.assign(vertexCount, Maths::UP);
            data.colours.assign(vertexCount, colour);
            data.indices.clear();
            // Two vertices per sample, even ones on one edge and odd ones on the other. 48
            // segments give 98 vertices and 288 indices; the first quad is 0, 2, 1 and 1, 2, 3.
            for (uint32_t first = 0; first + 2 < vertexCount; first += 2) {
                data.indices.insert(data.indices.end(),
                    { first, first + 2, first + 1, first + 1, first + 2, first + 3 });
            }
            data.positions.resize(vertexCount);
        }
        for (int i = 0; i <= segments; ++i) {
            const float percent = static_cast<float>(i) / static_cast<float>(segments);
            const float mix = m_mixCurve.Evaluate(percent);
            // Widths of 0.2 and 1 at a mix of 0.5 give 0.6, so 0.3 to each side. A curve that
            // leaves 0 to 1 carries the width beyond the two given.
            const float halfWidth = std::lerp(m_firstWidth, m_secondWidth, mix) / 2;
            const Sample& sample = m_samples[i];
            const Vec3 across = sample.across * halfWidth;
            data.positions[2 * i] = toLocal * Vec4(sample.centre - across, 1);
            data.positions[2 * i + 1] = toLocal * Vec4(sample.centre + across, 1);
        }
    });
}

void SplineShapeMixer::TakeSamples(int segments)
{
    // The subscription moves only when the path does; sampling the same path again must not
    // subscribe twice.
    if (m_sampledPath != m_path) {
        if (m_sampledPath) {
            m_sampledPath->Refreshed.Unsubscribe(this, &SplineShapeMixer::ForgetSamples);
        }
        m_path->Refreshed.Subscribe(this, &SplineShapeMixer::ForgetSamples);
        m_sampledPath = m_path;
    }
    m_samples.clear();
    for (int i = 0; i <= segments; ++i) {
        const float percent = static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 along = m_path->GetDirectionAtPercent(percent);
        m_samples.push_back({ .centre = m_path->GetPositionAtPercent(percent),
            .across = Maths::Normalised(glm::cross(Maths::UP, along)) });
    }
}
