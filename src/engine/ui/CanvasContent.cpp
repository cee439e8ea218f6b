/*
 * Keeps the triangles of a canvas's elements, rebuilt only when a value they were made from has
 * changed, and finds the element that a screen point hits. Collecting walks the tree into a list
 * of elements in drawing order and a list of scopes: the groups, masks, controls and canvases
 * around them. A scope refers to its outer one by index and comes after it in the list, so one
 * pass forward can combine them all. Drawing and hit tests both work from these lists.
 */
#include "engine/ui/CanvasContent.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

#include <glm/matrix.hpp>

namespace {

template <class T>
Ref<T> EnabledOn(Ref<SceneObject> object)
{
    const Ref<T> component = object->GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

template <class T>
bool Update(T& kept, const T& current)
{
    return std::exchange(kept, current) != current;
}

} // namespace

// Whatever decides if an object is listed must move the root's structure version or make the
// content forget, or the old list stays in use.
void CanvasContent::CollectIfChanged(const Canvas& canvas)
{
    // The root's version, because groups above an inner canvas count too.
    const Ref<SceneObject> root = canvas.GetRootCanvas()->GetObject();
    if (root == m_root && root->GetStructureVersion() == m_structureVersion) {
        return;
    }
    m_root = root;
    m_structureVersion = root->GetStructureVersion();
    m_isBuilt = false;
    m_elements.clear();
    m_scopes.assign(1, {});

    size_t scope = 0;
    // Above the canvas only groups count. They are chained from the parent upwards, the reverse of
    // the order inside, which does no harm as alphas multiply: 0.5 and 0.8 give 0.4 either way.
    for (auto above = canvas.GetObject()->GetParent(); above; above = above->GetParent()) {
        scope =
            OpenScope({ .outer = scope, .object = above, .group = EnabledOn<CanvasGroup>(above) });
    }
    Collect(canvas.GetObject(), scope);
}

// An object with nothing to add shares its outer scope. Scopes are known by index because the
// vector may move them as it grows.
size_t CanvasContent::OpenScope(Scope scope)
{
    if (!scope.group && !scope.mask && !scope.control && !scope.canvas) {
        return scope.outer;
    }
    m_scopes.push_back(scope);
    return m_scopes.size() - 1;
}

void CanvasContent::Collect(Ref<SceneObject> object, size_t scope)
{
    scope = OpenScope({ scope, object, EnabledOn<CanvasGroup>(object), EnabledOn<Mask>(object),
        EnabledOn<Selectable>(object), object->GetComponent<Canvas>() });
    if (const Ref<Graphic> graphic = EnabledOn<Graphic>(object)) {
        m_elements.push_back({ graphic, scope });
    }
    for (int i = 0; i < object->GetChildCount(); ++i) {
        const Ref<SceneObject> child = object->GetChild(i);
        const Ref<Canvas> inner = child->GetComponent<Canvas>();
        // An inner canvas that overrides the sorting is drawn from its own content, so listing it
        // here would draw it twice.
        if (child->IsActive() && (!inner || (inner->IsEnabled() && !inner->OverridesSorting()))) {
            Collect(child, scope);
        }
    }
}

Ref<Graphic> CanvasContent::Raycast(const Canvas& canvas, Vec2 screenPoint)
{
    CollectIfChanged(canvas);
    // Goes from the last drawn, which is on top, to the first. An element that is hit but held
    // back by a scope lets the search go on beneath it.
    for (size_t i = m_elements.size(); i-- > 0;) {
        const Ref<Graphic> graphic = m_elements[i].graphic;
        if (!graphic->IsRaycastTarget()) {
            continue;
        }
        const std::optional<Vec2> local = graphic->GetRectTransform()->ScreenToLocal(screenPoint);
        if (local && graphic->IsHitAt(*local) && LetsThrough(m_elements[i].scope, screenPoint)) {
            return graphic;
        }
    }
    return {};
}

bool CanvasContent::LetsThrough(size_t scope, Vec2 screenPoint) const
{
    for (; scope != 0; scope = m_scopes[scope].outer) {
        const Scope& around = m_scopes[scope];
        if ((around.group && !around.group->BlocksRaycasts())
            || (around.canvas && !around.canvas->ReceivesPointers())
            || (around.mask
                && !RectTransform::Of(around.object)->ContainsScreenPoint(screenPoint))) {
            return false;
        }
    }
    return true;
}

bool CanvasContent::NoteChanges()
{
    bool hasChanged = !std::exchange(m_isBuilt, true);
    for (Scope& scope : std::span(m_scopes).subspan(1)) {
        // Has to run even once a change is found, as it also stores the value that Resolve reads;
        // hence `|=` and not `||`.
        hasChanged |= Update(scope.ownAlpha, scope.group ? scope.group->GetAlpha() : 1);
        hasChanged |=
            Update(scope.ownSquash, scope.control ? scope.control->GetSquashScale() : Vec2(1));
        hasChanged |= Update(scope.placementVersion, scope.object->GetPlacementVersion());
    }
    for (Element& element : m_elements) {
        const Graphic& graphic = *element.graphic;
        hasChanged |= Update(element.colour, graphic.GetColour() * graphic.GetTint());
        hasChanged |= Update(element.placementVersion, graphic.GetObject()->GetPlacementVersion());
        // Goes by the scope's alpha from the last build. A stale shape that cannot be seen causes
        // no rebuild; when its alpha rises, that is noticed as a change and the shape is fetched
        // then.
        hasChanged |=
            graphic.IsShapeStale() && m_scopes[element.scope].alpha * element.colour.a > 0;
    }
    return hasChanged;
}

void CanvasContent::Resolve(Scope& scope, const Mat4& worldToCanvas) const
{
    const Scope& outer = m_scopes[scope.outer];
    scope.alpha = outer.alpha * Maths::Clamp01(scope.ownAlpha);
    scope.squash = outer.squash;
    scope.clip = outer.clip;
    const bool isSquashed = scope.ownSquash != Vec2(1);
    if (!isSquashed && !scope.mask) {
        return;
    }

    const Rect rect = RectTransform::Of(scope.object)->GetRect();
    const Bounds box = Bounds { { rect.min, 0 }, { rect.max, 0 } }.Transformed(
        worldToCanvas * scope.object->GetWorldMatrix());
    if (isSquashed) {
        const Vec3 scale(scope.ownSquash, 1);
        // Scales about the middle of the rectangle: with the centre at 100 and a scale of 0.9 the
        // shift is 10, so 100 stays put and an edge at 150 moves to 145.
        scope.squash *= Maths::Compose(box.Centre() * (1.0f - scale), {}, scale);
    }
    if (scope.mask) {
        const Rect limit = outer.clip.value_or(Rect { box.min, box.max });
        // A mask can only narrow the clip around it: 0 to 100 and 60 to 150 leave 60 to 100. The
        // clip is upright in the canvas's space, even for a turned mask.
        scope.clip =
            Rect { glm::max(limit.min, Vec2(box.min)), glm::min(limit.max, Vec2(box.max)) };
    }
}

void CanvasContent::BuildIfChanged(const Canvas& canvas)
{
    CollectIfChanged(canvas);
    if (!NoteChanges()) {
        return;
    }
    m_triangles.Clear();
    const Mat4& canvasToWorld = canvas.GetObject()->GetWorldMatrix();
    // A canvas scaled to nothing has no inverse, so it keeps an empty list. Its own object has a
    // scope, whose placement version tells when to build again.
    if (glm::determinant(canvasToWorld) == 0) {
        return;
    }
    const Mat4 worldToCanvas = glm::inverse(canvasToWorld);
    for (Scope& scope : std::span(m_scopes).subspan(1)) {
        Resolve(scope, worldToCanvas);
    }
    for (const Element& element : m_elements) {
        const Scope& scope = m_scopes[element.scope];
        // A fade may leave an alpha above 1, which would brighten what is drawn premultiplied.
        const Colour colour =
            element.colour.WithAlpha(std::min(element.colour.a * scope.alpha, 1.0f));
        if (colour.a > 0) {
            const Mat4& toWorld = element.graphic->GetObject()->GetWorldMatrix();
            // The matrices apply from the right: element to world, world to canvas, then the
            // squash, which was worked out in the canvas's space.
            m_triangles.Add(element.graphic->GetShape(), scope.squash * worldToCanvas * toWorld,
                colour, scope.clip);
        }
    }
}

Rect CanvasContent::GetDrawnArea(const Canvas& canvas)
{
    BuildIfChanged(canvas);
    return m_triangles.GetArea();
}

void CanvasContent::Draw(const Canvas& canvas, TriangleBatch& batch)
{
    BuildIfChanged(canvas);
    // Reset before and after, so that neither an earlier clip or transform nor this canvas's own
    // carries over to what is drawn next.
    batch.ResetState();
    batch.SetTransform(canvas.GetObject()->GetWorldMatrix());
    m_triangles.AddTo(batch);
    batch.ResetState();
}
