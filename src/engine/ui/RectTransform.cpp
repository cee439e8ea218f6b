/*
 * Turns anchors, sizes and pivot, or the slot given by a layout group, into the local position of
 * the object, and converts between the rectangle and the screen. `GetPlacement` works out the box
 * afresh on each call, and `Place` writes the pivot's position into the object. Because the object
 * can also be moved directly, the setters first fold such a move into `m_position`, while the old
 * fields still say what it is measured from. A change that may affect layout only flags the root
 * canvas; `RebuildLayout` does the work.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace {

bool IsInWorld(Ref<SceneObject> object)
{
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    return canvas && canvas->GetSpace() == CanvasSpace::WORLD;
}

} // namespace

Ref<RectTransform> RectTransform::Of(Ref<SceneObject> object)
{
    Ref<RectTransform> rectangle = object->GetComponent<RectTransform>();
    if (!rectangle) {
        rectangle = object->AddComponent<RectTransform>();
        rectangle->m_anchor = Anchors::Stretch();
        rectangle->Reshape();
    }
    return rectangle;
}

void RectTransform::SetAnchors(Anchors anchors)
{
    AdoptPosition();
    // Fixes the pivot where it is now. One that was never set follows the middle of the anchors
    // and would jump with them.
    m_pivot = GetPivot();
    m_anchor = anchors;
    Reshape();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    AdoptPosition();
    m_pivot = pivot;
    Reshape();
}

Vec2 RectTransform::GetAnchoredPosition() const
{
    const Vec2 local = GetObject()->GetLocalPosition();
    // A position other than the one `Place` last wrote means that someone moved the object. With a
    // resting pivot at x = 100, an object moved to 130 reports 30. In a slot, or with no rectangle
    // above, the stored position holds.
    const bool wasMoved = local != m_drivenPosition && !IsInSlot() && GetParentRectangle();
    return wasMoved ? local - GetRestingPivot() : m_position;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    // Records the object's present position as known. Otherwise the same call inside `Place` would
    // take an earlier direct move for a new one and overwrite the position set here.
    AdoptPosition();
    m_position = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 size)
{
    if (size != m_size) {
        AdoptPosition();
        m_size = size;
        Reshape();
    }
}

Rect RectTransform::GetRect() const
{
    const Vec2 size = GetSize();
    // A size of 200 by 100 with its pivot at (0.5, 0) spans (-100, 0) to (100, 100).
    return { -size * GetPivot(), size * (1.0f - GetPivot()) };
}

Rect RectTransform::GetScreenRect() const
{
    const Rect rect = GetRect();
    const Ref<Camera> camera = IsInWorld(GetObject()) ? Camera::Main() : nullptr;
    // Starts inside out, so that the first corner sets both ends. All four corners are needed,
    // because under rotation any of them may be the outermost.
    Rect box { Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max()) };
    for (const float x : { rect.min.x, rect.max.x }) {
        for (const float y : { rect.min.y, rect.max.y }) {
            const Vec3 world = GetObject()->TransformPoint({ x, y, 0 });
            const Vec2 corner = camera ? camera->WorldToScreenPoint(world) : world;
            box = { glm::min(box.min, corner), glm::max(box.max, corner) };
        }
    }
    return box;
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    const Ref<SceneObject> object = GetObject();
    const Vec3 scale = object->GetWorldScale();
    // A rectangle flattened to nothing has no way back from world to local.
    if (scale.x == 0 || scale.y == 0) {
        return {};
    }
    const bool isInWorld = IsInWorld(object);
    if (isInWorld && !Camera::Main()) {
        return {};
    }
    const Ray ray = isInWorld ? Camera::Main()->ScreenPointToRay(screenPoint)
                              : Ray { Vec3(screenPoint, 0), Maths::FORWARD };
    const Vec3 normal = object->GetForward();
    const float slant = glm::dot(ray.direction, normal);
    const float distance =
        Maths::Divide(glm::dot(object->GetPosition() - ray.origin, normal), slant);
    // A slant of 0 is a ray parallel to the plane. A negative distance counts as a miss only in
    // the world, where it lies behind the camera; on a screen canvas a tilted element may reach to
    // either side of the ray's start.
    if (slant == 0 || (isInWorld && distance < 0)) {
        return {};
    }
    return object->InverseTransformPoint(ray.PointAt(distance));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const
{
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && GetRect().Contains(*local);
}

void RectTransform::RebuildLayout()
{
    const auto rectangles = GetComponentsInChildren<RectTransform>();
    const auto groups = GetComponentsInChildren<LayoutGroup>();
    // Widths first, because the height of a wrapped text depends on its width. Wishes travel up the
    // tree, and room is then handed down.
    for (const int axis : { 0, 1 }) {
        // Backward, which relies on parents being listed before their children: a group then sums
        // fitted lengths that are already up to date.
        for (size_t i = rectangles.size(); i-- > 0;) {
            RectTransform& rectangle = *rectangles[i];
            if (rectangle.Fits(axis)) {
                const auto content = rectangle.GetComponent<ILayoutContent>();
                rectangle.m_contentSize[axis] = content ? content->GetPreferredLength(axis) : 0;
            }
        }
        for (const Ref<LayoutGroup> group : groups) {
            if (group->IsEnabled()) {
                group->Arrange(axis);
            }
        }
    }
    // Only now, since a placement needs both axes of the slots and content sizes.
    for (const Ref<RectTransform> rectangle : rectangles) {
        rectangle->Place();
    }
}

void RectTransform::NoteContentChange() const
{
    if (m_fit != ContentFit::NONE) {
        RequestLayout();
    }
}

Ref<RectTransform> RectTransform::GetParentRectangle() const
{
    const Ref<SceneObject> parent = GetObject()->GetParent();
    // The cached rectangle is kept only while it sits on the direct parent. One found further up
    // is searched for again on each call.
    if (!m_parentRectangle || m_parentRectangle->GetObject() != parent) {
        m_parentRectangle = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    }
    return m_parentRectangle;
}

bool RectTransform::IsScreenRoot() const
{
    const Ref<Canvas> canvas = GetParentRectangle() ? nullptr : GetComponent<Canvas>();
    return canvas && canvas->GetSpace() == CanvasSpace::SCREEN;
}

Rect RectTransform::GetParentRect() const
{
    if (const Ref<RectTransform> parent = GetParentRectangle()) {
        return parent->GetRect();
    }
    if (IsScreenRoot()) {
        // A screen 1920 pixels wide at a scale factor of 2 is 960 units wide to its children.
        return { {}, Vec2(Engine::Get().GetScreenSize()) / Canvas::GetScaleFactor() };
    }
    return {};
}

// Along an axis where the parent spans 0 to 400, anchors at 0 and 1 with margins of 10 and 20 give
// a span of 10 to 380. Anchors both at 0.5 give a point at 200; with a size of 100 and a pivot of
// 0.5 the box runs from 150 to 250. Margins count only where the anchors differ, and a fitted axis
// ignores both span and size delta for its length.
Rect RectTransform::GetPlacement() const
{
    if (IsInSlot()) {
        return m_slot;
    }
    const Rect parent = GetParentRect();
    Rect span { parent.min + parent.Size() * m_anchor.min,
        parent.min + parent.Size() * m_anchor.max };
    Vec2 size;
    for (const int axis : { 0, 1 }) {
        if (m_anchor.min[axis] != m_anchor.max[axis]) {
            span.min[axis] += m_margins.min[axis];
            span.max[axis] -= m_margins.max[axis];
        }
        size[axis] = Fits(axis) ? m_contentSize[axis] : span.Size()[axis] + m_size[axis];
    }
    // The difference between span and size is split by the pivot, so the rectangle grows away from
    // it.
    const Vec2 corner = span.min + (span.Size() - size) * GetPivot();
    return { corner, corner + size };
}

Vec2 RectTransform::GetRestingPivot() const
{
    const Rect placement = GetPlacement();
    return placement.min + placement.Size() * GetPivot();
}

float RectTransform::GetOwnLength(int axis) const
{
    return Fits(axis) ? m_contentSize[axis] : m_size[axis];
}

bool RectTransform::Fits(int axis) const
{
    return m_fit == ContentFit::BOTH
        || m_fit == (axis == 0 ? ContentFit::WIDTH : ContentFit::HEIGHT);
}

bool RectTransform::IsInSlot() const
{
    return m_slotGiver && m_slotGiver == GetObject()->GetParent();
}

void RectTransform::AdoptPosition()
{
    // Has to come first: it detects a move by comparing with the old `m_drivenPosition`, which the
    // next line replaces.
    m_position = GetAnchoredPosition();
    m_drivenPosition = GetObject()->GetLocalPosition();
}

void RectTransform::Place()
{
    AdoptPosition();
    const Ref<SceneObject> object = GetObject();
    const Vec2 pivot = GetRestingPivot() + m_position;
    Vec3 local = object->GetLocalPosition();
    if (GetParentRectangle()) {
        local = { pivot, local.z };
    } else if (IsScreenRoot()) {
        // A root has no rectangle to be local to, so its pivot is scaled to screen pixels, taken
        // as a world position and brought back into the space of its parent, if it has one.
        const Vec3 world(pivot * Canvas::GetScaleFactor(), 0);
        local = object->GetParent() ? object->GetParent()->InverseTransformPoint(world) : world;
    }
    // A new size counts as a move too, so that the placement version tells a canvas of both.
    const Rect rect = GetRect();
    if (local != object->GetLocalPosition() || rect != m_placedRect) {
        object->SetLocalPosition(local);
    }
    m_drivenPosition = local;
    m_placedPosition = m_position;
    m_placedSize = m_size;
    m_placedRect = rect;
}

void RectTransform::Reshape()
{
    // Placed at once, so that the position is right straight away; groups and fitted sizes follow
    // when the canvas does its layout.
    Place();
    RequestLayout();
}

void RectTransform::RequestLayout() const
{
    if (const Ref<Canvas> canvas = Canvas::RootOf(GetObject())) {
        canvas->m_needsLayout = true;
    }
}

void RectTransform::NoticeAnimatedFields()
{
    if (m_position != m_placedPosition) {
        // Read before the setter, because `Place` brings `m_placedSize` up to date. The position
        // is passed by value, so folding in a direct move cannot lose the animated one.
        const bool isResized = m_size != m_placedSize;
        SetAnchoredPosition(m_position);
        if (isResized) {
            RequestLayout();
        }
    } else if (m_size != m_placedSize) {
        Reshape();
    }
}
