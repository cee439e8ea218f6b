#pragma once

#include "core/behaviour/BaseBehaviour.h"

class CameraBrain;
class RectTransform;

/// Keeps the card of an item on the shelves whole on screen, however far off the middle the view
/// holds its item: the card turns about the upright through its parent, the middle of the shelves'
/// arc, as little as brings it inside the screen's edges, and goes back to its own place once it
/// fits there. It is placed each frame once the camera has its view, so it never lags a drag.
class ShelfCardClamp : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Degrees about the parent's upright by which the card stands off its own place.
    float Turn() const { return m_turn; }

private:
    void OnViewShown();
    void SetTurn(float degrees);
    /// Pixels by which the card would have to move sideways to lie inside the margins; 0 when it
    /// does, or when there is nothing of it to see.
    float FindOverflow() const;

    /// What must stay whole: a rectangle inside this object.
    Ref<RectTransform> m_card;
    /// Of the screen's width, kept clear on each side.
    float m_margin = 0.02f;

    Ref<CameraBrain> m_brain;
    Vec3 m_restPosition;
    Quat m_restRotation;
    float m_turn = 0;

    COMPONENT(ShelfCardClamp, BaseBehaviour, m_card, m_margin);
};
