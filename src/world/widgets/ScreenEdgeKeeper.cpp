#include "world/widgets/ScreenEdgeKeeper.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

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

/// The covers that are on, in the order they came on.
std::vector<const ScreenCover*>& Covers()
{
    static std::vector<const ScreenCover*> covers;
    return covers;
}

/// The least move along the screen that takes `rect` clear of `cover` and keeps it between
/// `screenMin` and `screenMax`, only left or right when `isAsideOnly`; none when it is clear
/// already, or when no such move stays on the screen.
std::optional<Vec2> ShiftClear(const Rect& rect, const Rect& cover, Vec2 screenMin, Vec2 screenMax,
    float margin, bool isAsideOnly = false)
{
    if (!(rect.min.x < cover.max.x + margin && cover.min.x - margin < rect.max.x
            && rect.min.y < cover.max.y + margin && cover.min.y - margin < rect.max.y)) {
        return std::nullopt;
    }
    std::optional<Vec2> best;
    const auto consider = [&](Vec2 shift) {
        const bool fits = rect.min.x + shift.x >= screenMin.x && rect.max.x + shift.x <= screenMax.x
            && rect.min.y + shift.y >= screenMin.y && rect.max.y + shift.y <= screenMax.y;
        if (fits && (!best || glm::length(shift) < glm::length(*best))) {
            best = shift;
        }
    };
    consider({ cover.min.x - margin - rect.max.x, 0 });
    consider({ cover.max.x + margin - rect.min.x, 0 });
    if (!isAsideOnly) {
        consider({ 0, cover.min.y - margin - rect.max.y });
        consider({ 0, cover.max.y + margin - rect.min.y });
    }
    return best;
}

} // namespace

void ScreenCover::OnEnable()
{
    m_rect = RectTransform::Of(GetObject());
    Covers().push_back(this);
}

void ScreenCover::OnDisable()
{
    std::erase(Covers(), this);
}

std::span<const ScreenCover* const> ScreenCover::All()
{
    return Covers();
}

Rect ScreenCover::GetScreenRect() const
{
    const Rect rect = m_rect->GetScreenRect();
    if (!(rect.Size().x > 1 && rect.Size().y > 1)) {
        return { Vec2(0), Vec2(0) };
    }
    return rect;
}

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
    Vec2 shift(ShiftInto(rect->min.x, rect->max.x, margin, screen.x - margin),
        ShiftInto(rect->min.y, rect->max.y, margin, screen.y - margin));
    // Out from under what the interface keeps over the shop, each in turn, down or aside,
    // whichever is least: a cover hides all of what it lies over, where the top edge cuts only
    // part.
    for (const ScreenCover* cover : ScreenCover::All()) {
        const Rect over = cover->GetScreenRect();
        if (over.Size() == Vec2(0)) {
            continue;
        }
        const Rect at { rect->min + shift, rect->max + shift };
        if (const std::optional<Vec2> clear =
                ShiftClear(at, over, Vec2(margin), screen - Vec2(margin), margin)) {
            shift += *clear;
        }
    }
    // Brought down, by the top edge or a cover, over the sign that it stands above, it is set
    // beside the sign, on whichever side stays on the screen, the nearer if both do.
    if (shift.y < 0 && m_signMin != m_signMax) {
        const Ref<SceneObject> parent = GetObject()->GetParent();
        Rect sign { Vec2(INFINITY), Vec2(-INFINITY) };
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local(corner & 1 ? m_signMax.x : m_signMin.x,
                corner & 2 ? m_signMax.y : m_signMin.y, corner & 4 ? m_signMax.z : m_signMin.z);
            const Vec3 at =
                projection.ToScreenPoint(parent ? parent->TransformPoint(local) : local);
            sign.min = glm::min(sign.min, Vec2(at));
            sign.max = glm::max(sign.max, Vec2(at));
        }
        const Rect at { rect->min + shift, rect->max + shift };
        if (const std::optional<Vec2> clear = ShiftClear(
                at, sign, Vec2(margin), screen - Vec2(margin), margin, /*isAsideOnly=*/true)) {
            shift += *clear;
        }
    }
    if (shift == Vec2(0)) {
        return std::nullopt;
    }
    return camera->ScreenToWorldPoint(projection.ToScreenPoint(home) + Vec3(shift, 0));
}
