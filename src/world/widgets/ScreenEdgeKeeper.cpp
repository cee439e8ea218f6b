#include "world/widgets/ScreenEdgeKeeper.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <span>

namespace {

/// The screen's rectangle round what the object and those below it would draw if they stood
/// `offset` back from where they are; empty when any of it lies behind the camera.
template <class Lettering>
std::optional<Rect> ScreenRectOf(std::span<Lettering> texts, std::span<const Ref<Renderer>> parts,
    const Camera::Projection& camera, Vec3 offset)
{
    Rect rect { Vec2(INFINITY), Vec2(-INFINITY) };
    bool isBehind = false;
    const auto grow = [&](Vec3 world) {
        const Vec3 at = camera.ToScreenPoint(world - offset);
        isBehind = isBehind || !(at.z > 0);
        rect.min = glm::min(rect.min, Vec2(at));
        rect.max = glm::max(rect.max, Vec2(at));
    };
    for (Lettering& lettering : texts) {
        const Ref<WorldText>& text = lettering.text;
        if (!text || !text->IsActiveAndEnabled() || text->GetText().empty()) {
            continue;
        }
        if (text->GetText() != lettering.measured) {
            lettering.measured = text->GetText();
            lettering.half = Vec2(text->GetPreferredLength(0), text->GetPreferredLength(1)) / 2.0f;
        }
        // Centred on its object, as the shop's lettering is.
        for (const Vec2& corner : { Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1) }) {
            grow(text->GetObject()->TransformPoint(Vec3(corner * lettering.half, 0)));
        }
    }
    for (const Ref<Renderer>& part : parts) {
        if (!part || !part->IsActiveAndEnabled()) {
            continue;
        }
        const Bounds bounds = part->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            grow(Vec3(corner & 1 ? bounds.max.x : bounds.min.x,
                corner & 2 ? bounds.max.y : bounds.min.y,
                corner & 4 ? bounds.max.z : bounds.min.z));
        }
    }
    if (isBehind || !(rect.min.x <= rect.max.x)) {
        return std::nullopt;
    }
    return rect;
}

/// How far to move a stretch from `low` to `high` along one axis so that it lies within `from` to
/// `to`; 0 when it does already.
float ShiftInto(float low, float high, float from, float to)
{
    if (low < from) {
        return std::min(from - low, to - high);
    }
    if (high > to) {
        return std::max(to - high, from - low);
    }
    return 0;
}

} // namespace

void ScreenEdgeKeeper::Awake()
{
    m_home = GetObject()->GetLocalPosition();
    for (const Ref<WorldText>& text :
        GetObject()->GetComponentsInChildren<WorldText>(Inactive::INCLUDE)) {
        m_texts.push_back({ .text = text });
    }
    m_parts = GetObject()->GetComponentsInChildren<Renderer>(Inactive::INCLUDE);
}

void ScreenEdgeKeeper::LateUpdate()
{
    SceneObject& object = *GetObject();
    const Ref<SceneObject> parent = object.GetParent();
    const Vec3 home = parent ? parent->TransformPoint(m_home) : m_home;
    const std::optional<Vec3> moved = FindPlaceInSight(home, object.GetPosition() - home);
    // Placed again only when it would stand elsewhere: a sign that stays where it is leaves what it
    // draws as it was.
    if (!moved) {
        if (object.GetLocalPosition() != m_home) {
            object.SetLocalPosition(m_home);
        }
    } else if (*moved != m_movedTo || object.GetLocalPosition() != m_movedLocal) {
        object.SetPosition(*moved);
        m_movedTo = *moved;
        m_movedLocal = object.GetLocalPosition();
    }
}

std::optional<Vec3> ScreenEdgeKeeper::FindPlaceInSight(Vec3 home, Vec3 offset)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Camera::Projection& projection = camera->GetProjection();
    const std::optional<Rect> rect = ScreenRectOf(
        std::span(m_texts), std::span<const Ref<Renderer>>(m_parts), projection, offset);
    if (!rect) {
        return std::nullopt;
    }
    const Vec2 screen = projection.pixelSize;
    const float margin = m_margin * screen.x;
    // Wholly off the screen on either axis, it is not cut.
    if (rect->max.x <= 0 || rect->min.x >= screen.x || rect->max.y <= 0
        || rect->min.y >= screen.y) {
        return std::nullopt;
    }
    // Only up from the bottom: what the top edge cuts is far off, and moving it down would lay it
    // over what stands in front of it, as a rack's count over the rack's own sign.
    const Vec2 shift(ShiftInto(rect->min.x, rect->max.x, margin, screen.x - margin),
        std::max(0.0f, ShiftInto(rect->min.y, rect->max.y, margin, screen.y - margin)));
    if (shift == Vec2(0)) {
        return std::nullopt;
    }
    return camera->ScreenToWorldPoint(projection.ToScreenPoint(home) + Vec3(shift, 0));
}
