#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

/// The tints of a control's graphic in each of its states. A finger does not hover, so nothing
/// shows `highlighted`.
struct ColourSet {
    Colour normal;
    Colour highlighted;
    Colour pressed { 0.9f, 0.9f, 0.9f, 1 };
    Colour selected;
    Colour disabled { 0.72f, 0.72f, 0.76f, 1 };
    float multiplier = 1;
    float fadeDuration = 0.08f;

    FIELDS(normal, highlighted, pressed, selected, disabled, multiplier, fadeDuration);
};

/// A control: it can be pressed and selected, and shows that by a tint and by squashing. Both run
/// in real time. The squash is only drawn, so it disturbs neither animations nor the touch area.
/// A subclass that overrides a callback calls this class's too.
class Selectable : public Component, public IPointerHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    /// Its own switch. A control that is not interactable still stops presses.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Enabled, and interactable by its own switch and those of the canvas groups above it.
    bool CanBePressed() const;

    const ColourSet& GetColours() const { return m_colours; }
    void SetColours(const ColourSet& colours);
    /// Unless one was given, the graphic of its own object.
    Ref<Graphic> GetTargetGraphic() const;

    /// The scale at which it is drawn, about its middle.
    Vec2 GetSquashScale() const;

private:
    friend class ControlAnimator;
    friend class EventSystem;

    void ShowState();
    Colour GetStateTint() const;
    /// Answers false once it has come to rest.
    bool Animate(float seconds);

    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    ColourSet m_colours;
    /// The share of its height that it loses under the finger.
    float m_squash = 0.1f;

    int m_fingersDown = 0;
    Colour m_fadeFrom;
    float m_fadeTime = 0;
    float m_depth = 0;
    float m_depthSpeed = 0;

    COMPONENT(Selectable, Component, m_interactable, m_targetGraphic, m_colours, m_squash);
    METHODS(SetInteractable);
};
