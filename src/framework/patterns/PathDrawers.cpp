/*
 * Builds lines when the object starts and fills them with points. A position movement gives its
 * two ends once, while a spline is sampled along its length and, if asked, again at each fixed
 * step.
 */
#include "framework/patterns/PathDrawers.h"

#include "core/logging/Debugger.h"
#include "engine/render/LineRenderer.h"
#include "framework/patterns/PatternMovement.h"
#include "framework/patterns/Spline.h"

namespace VXGameplay {

Ref<LineRenderer> PathDrawer::AddLine()
{
    // A template wins outright: the authored material and width curve are then not used.
    if (m_lineTemplate) {
        return m_lineTemplate.Instantiate(GetObject())->GetComponent<LineRenderer>();
    }
    const auto line = SceneObject::Create("LineRender", GetObject())->AddComponent<LineRenderer>();
    if (m_lineMat) {
        line->SetSharedMaterial(m_lineMat);
    }
    if (!m_lineCurve.IsEmpty()) {
        line->SetWidth(1);
        line->SetWidthCurve(m_lineCurve);
    }
    return line;
}

void PatternDrawer::Start()
{
    for (const Ref<PatternMovement>& movement : GetObject()->GetComponents<PatternMovement>()) {
        if (movement->PatternType() != PatternMovement::TYPE::POSITION) {
            continue;
        }
        if (const Ref<LineRenderer> line = AddLine()) {
            line->SetPoints({ movement->Initial(), movement->End() });
        }
    }
}

void SplineDrawer::Start()
{
    if (!m_spline) {
        Debugger::Error("Spline is null");
        return;
    }
    m_lr = AddLine();
    FillLine();
}

void SplineDrawer::FixedUpdate()
{
    if (m_updateInRealtime) {
        FillLine();
    }
}

void SplineDrawer::FillLine()
{
    // The fixed step still comes when the start found no spline or no line.
    if (!m_lr || !m_spline) {
        return;
    }
    // At least one piece, so the division below is sound. An accuracy of 4 gives five points, at
    // 0, 0.25, 0.5, 0.75 and 1.
    const float pieces = std::max(m_accuracy, 1.0f);
    for (int sample = 0; sample <= Maths::FloorToInt(pieces); ++sample) {
        m_lr->SetPoint(sample, m_spline->GetPoint(static_cast<float>(sample) / pieces));
    }
}

} // namespace VXGameplay
