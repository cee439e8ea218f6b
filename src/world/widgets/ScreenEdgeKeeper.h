#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Keeps a sign in the shop whole on the screen: while part of what it draws would be cut by the
/// screen's edge, it is drawn moved in along the screen, just clear of the edge. Once all of it
/// would be off the screen it stays where it belongs. It runs after the camera has moved in the
/// frame before, so the sign lags the view by a frame while the view moves.
class ScreenEdgeKeeper : public BaseBehaviour {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    /// Where it belongs, in its parent's space.
    Vec3 m_home;
    /// Of the screen's width, the gap kept from each edge.
    float m_margin = 0.01f;

    COMPONENT(ScreenEdgeKeeper, BaseBehaviour, m_margin);
};
