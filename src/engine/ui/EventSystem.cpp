/*
 * Turns touches into pointer, click and drag events in the pointer phase of a frame. Begin looks
 * up the handlers under the finger and stores them in a press; Move and End then tell those same
 * handlers, wherever the finger has gone since. Each press is known by its finger, so several can
 * run side by side.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Selectable.h"

namespace {

/// In units of a screen canvas. A finger that would lose a button to a drag gets more slack.
constexpr float DRAG_THRESHOLD = 8;
constexpr float TAKE_OVER_THRESHOLD = 24;

using Handlers = std::vector<Ref<Component>>;

/// Those of the nearest object, from `object` upward, that has any.
template <class Handler>
Handlers FindHandlers(Ref<SceneObject> object)
{
    // Handlers that are off do not count, so the search goes on to the parent when an object has
    // no others.
    for (; object; object = object->GetParent()) {
        Handlers handlers = object->GetComponents<Component>();
        std::erase_if(handlers, [](Ref<Component> component) {
            return !component->IsActiveAndEnabled() || !component.As<Handler>();
        });
        if (!handlers.empty()) {
            return handlers;
        }
    }
    return {};
}

Ref<SceneObject> ObjectOf(const Handlers& handlers)
{
    // All handlers in a list come from one object, so the first stands for them all. Null if there
    // is none or it was destroyed.
    return !handlers.empty() && handlers[0] ? handlers[0]->GetObject() : nullptr;
}

Ref<SceneObject> ObjectUnder(Vec2 screenPoint)
{
    const Ref<Graphic> graphic = EventSystem::Raycast(screenPoint);
    return graphic ? graphic->GetObject() : nullptr;
}

/// The end of a press or a drag is owed even to a handler that was switched off meanwhile: it would
/// otherwise think that the finger is still down.
template <class Handler>
void Tell(const Handlers& handlers, void (Handler::*method)(const PointerEvent&),
    const PointerEvent& pointer, Inactive inactive = Inactive::SKIP)
{
    // Each handler is checked right before its call, because an earlier one may have destroyed it
    // or switched it off.
    for (const Ref<Component> component : handlers) {
        if (component && (inactive == Inactive::INCLUDE || component->IsActiveAndEnabled())) {
            component->Guard(
                "a pointer handler", [&] { (*component.As<Handler>().*method)(pointer); });
        }
    }
}

} // namespace

Ref<Graphic> EventSystem::Raycast(Vec2 screenPoint)
{
    return CanvasStack::Get().Raycast(screenPoint);
}

void EventSystem::SetSelected(Ref<SceneObject> object)
{
    // The selection has already changed when the old control and the new one show their state, so
    // both see the new value.
    for (const Ref<SceneObject> changed : { std::exchange(m_selected, object), object }) {
        if (const auto control = changed ? changed->GetComponent<Selectable>() : nullptr) {
            control->ShowState();
        }
    }
}

void EventSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::POINTERS) {
        return;
    }
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase == TouchPhase::BEGAN) {
            Begin(touch);
            continue;
        }
        const auto press = std::ranges::find(
            m_presses, touch.fingerId, [](const Press& held) { return held.pointer.pointerId; });
        // A finger whose beginning was not seen here has no press to continue.
        if (press == m_presses.end()) {
            continue;
        }
        press->pointer.position = touch.position;
        press->pointer.delta = touch.delta;
        // Movement goes before the end, so a drag still hears of the last stretch in the frame in
        // which the finger lifts.
        if (touch.delta != Vec2()) {
            Move(*press);
        }
        if (touch.phase == TouchPhase::ENDED) {
            End(*press);
            m_presses.erase(press);
        }
    }
}

void EventSystem::Begin(const Touch& touch)
{
    const Ref<SceneObject> hit = ObjectUnder(touch.position);
    const auto control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    // Done before the handlers hear of the press, so they already find the new selection. A
    // control that cannot be pressed clears it.
    SetSelected(control && control->CanBePressed() ? control->GetObject() : nullptr);

    // The two searches may end at different objects: for a button in a scrolling list, at the
    // button for the press and at the list for the drag.
    m_presses.push_back({ { touch.fingerId, touch.position, {}, touch.position, hit },
        FindHandlers<IPointerHandler>(hit), FindHandlers<IDragHandler>(hit) });
    Tell(m_presses.back().pressed, &IPointerHandler::OnPointerDown, m_presses.back().pointer);
}

void EventSystem::Move(Press& press)
{
    const PointerEvent& pointer = press.pointer;
    if (!press.isDragging) {
        // True when the drag would go to another object than the press. At a scale factor of 2 the
        // finger then has to travel 48 instead of 16.
        const bool takesOver =
            !press.pressed.empty() && ObjectOf(press.pressed) != ObjectOf(press.dragged);
        const float threshold =
            (takesOver ? TAKE_OVER_THRESHOLD : DRAG_THRESHOLD) * Canvas::GetScaleFactor();
        // With nobody to drag, the press stays a possible click however far the finger strays.
        if (press.dragged.empty()
            || glm::distance(pointer.position, pointer.pressPosition) < threshold) {
            return;
        }
        press.isDragging = true;
        if (takesOver) {
            // The emptied list leaves End nobody to tell, so a press that became a drag elsewhere
            // gets neither a second release nor a click.
            Tell(std::exchange(press.pressed, {}), &IPointerHandler::OnPointerUp, pointer,
                Inactive::INCLUDE);
        }
        Tell(press.dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    Tell(press.dragged, &IDragHandler::OnDrag, pointer);
}

void EventSystem::End(const Press& press)
{
    const PointerEvent& pointer = press.pointer;
    // Decided before OnPointerUp, whose handlers may move or hide what lies under the finger.
    const bool isClick = ObjectOf(press.pressed)
        == ObjectOf(FindHandlers<IPointerHandler>(ObjectUnder(pointer.position)));
    Tell(press.pressed, &IPointerHandler::OnPointerUp, pointer, Inactive::INCLUDE);
    if (isClick) {
        // Unlike the release, a click is not owed to a handler that was switched off meanwhile.
        Tell(press.pressed, &IPointerHandler::OnPointerClick, pointer);
    }
    if (press.isDragging) {
        Tell(press.dragged, &IDragHandler::OnEndDrag, pointer, Inactive::INCLUDE);
    }
}
