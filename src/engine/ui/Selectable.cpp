/*
 * Shows a control's state as a tint that fades and a depth that springs. Presses and state changes
 * go through `ShowState`, which restarts the fade and registers the control with the animator. The
 * animator calls `Animate` in each effects phase and drops the control once that returns false, so
 * controls at rest cost nothing. `Animate` reads the state anew each time, so a change needs no
 * more than that registration.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace {

// A spring that overshoots once, so that a released button bounces.
constexpr float STIFFNESS = 900;
// Below 2 * sqrt(900) = 60, from which the spring would no longer overshoot.
constexpr float DAMPING = 26;
constexpr float LONGEST_SPRING_STEP = 1.0f / 120;
constexpr float REST_DEPTH = 0.01f;
constexpr float REST_SPEED = 0.3f;
/// Taken at once, so that even the quickest tap shows.
constexpr float FIRST_DEPTH = 0.6f;
/// The width loses this share of what the height does.
constexpr float WIDTH_SQUASH = 0.4f;

} // namespace

/// Runs the controls that are fading or bouncing, also while the game is frozen.
class ControlAnimator : public EngineSystem {
public:
    void Add(Ref<Selectable> control)
    {
        // A control listed twice would be advanced twice in a frame.
        if (std::ranges::find(m_controls, control) == m_controls.end()) {
            m_controls.push_back(control);
        }
    }

    void OnPhase(FramePhase phase) override
    {
        if (phase == FramePhase::EFFECTS) {
            const float seconds = std::min(Time::UnscaledDelta(), Time::LONGEST_STEP);
            std::erase_if(m_controls,
                [&](Ref<Selectable> control) { return !control || !control->Animate(seconds); });
        }
    }

private:
    std::vector<Ref<Selectable>> m_controls;
};

void Selectable::OnEnable()
{
    // Counts the fade as finished, so that `Animate(0)` shows the right tint at once.
    m_fadeTime = m_colours.fadeDuration;
    Animate(0);
}

void Selectable::OnDisable()
{
    m_fingersDown = 0;
    m_depth = 0;
    m_depthSpeed = 0;
}

void Selectable::OnPointerDown(const PointerEvent& /*pointer*/)
{
    if (CanBePressed()) {
        ++m_fingersDown;
        m_depth = std::max(m_depth, FIRST_DEPTH);
        ShowState();
    }
}

void Selectable::OnPointerUp(const PointerEvent& /*pointer*/)
{
    // An up may arrive without a counted down, as when the control could not be pressed or was
    // disabled in between, so the count stops at 0.
    m_fingersDown = std::max(m_fingersDown - 1, 0);
    ShowState();
}

void Selectable::SetInteractable(bool interactable)
{
    if (std::exchange(m_interactable, interactable) != interactable) {
        ShowState();
    }
}

bool Selectable::CanBePressed() const
{
    // Starts at the object itself; one enabled group that is not interactable, at any height,
    // blocks the press.
    for (Ref<SceneObject> object = GetObject(); object; object = object->GetParent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return m_interactable && IsActiveAndEnabled();
}

void Selectable::SetColours(const ColourSet& colours)
{
    m_colours = colours;
    ShowState();
}

Ref<Graphic> Selectable::GetTargetGraphic() const
{
    return m_targetGraphic ? m_targetGraphic : GetComponent<Graphic>();
}

Vec2 Selectable::GetSquashScale() const
{
    // With a squash of 0.1 at full depth, the height shrinks to 0.9 and the width to 0.96. Past
    // its rest the depth is negative and the control swells.
    return 1.0f - Vec2(WIDTH_SQUASH, 1) * m_squash * m_depth;
}

void Selectable::ShowState()
{
    if (const Ref<Graphic> graphic = GetTargetGraphic()) {
        // Starts from the tint now showing, so a change in the middle of a fade does not jump.
        m_fadeFrom = graphic->GetTint();
    }
    m_fadeTime = 0;
    Engine::System<ControlAnimator>().Add(this);
}

Colour Selectable::GetStateTint() const
{
    // The order is the ranking: disabled hides pressed, and pressed hides selected.
    if (!m_interactable) {
        return m_colours.disabled;
    }
    if (m_fingersDown > 0) {
        return m_colours.pressed;
    }
    return EventSystem::Get().GetSelected() == GetObject() ? m_colours.selected : m_colours.normal;
}

bool Selectable::Animate(float seconds)
{
    m_fadeTime += seconds;
    const float fade = Maths::Divide(m_fadeTime, m_colours.fadeDuration, 1);
    if (const Ref<Graphic> graphic = GetTargetGraphic()) {
        const Colour tint = GetStateTint() * m_colours.multiplier;
        graphic->SetTint(fade < 1 ? Maths::Lerp(m_fadeFrom, tint, fade) : tint);
    }

    const float goal = m_fingersDown > 0 ? 1 : 0;
    // Cut into short steps, because a spring this stiff would grow unstable over a long frame:
    // 1/30 of a second takes about four. The speed is updated before the depth that uses it, which
    // also steadies it.
    while (seconds > 0) {
        const float step = std::min(seconds, LONGEST_SPRING_STEP);
        m_depthSpeed += (STIFFNESS * (goal - m_depth) - DAMPING * m_depthSpeed) * step;
        m_depth += m_depthSpeed * step;
        seconds -= step;
    }
    // Both must be small: the spring is fast as it passes its goal and still for a moment at its
    // furthest point.
    if (std::abs(goal - m_depth) > REST_DEPTH || std::abs(m_depthSpeed) > REST_SPEED) {
        return true;
    }
    m_depth = goal;
    m_depthSpeed = 0;
    // The spring has settled, but the fade may need more frames.
    return fade < 1;
}
