#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <optional>
#include <string>
#include <vector>

class Renderer;
class WorldText;

/// Keeps a sign in the shop whole on the screen: while part of what it draws would be cut by the
/// screen's edge, it is drawn moved in along the screen, just clear of the edge. Once all of it
/// would be off the screen it stays where it belongs. It runs after the camera has moved in the
/// frame before, so the sign lags the view by a frame while the view moves.
class ScreenEdgeKeeper : public BaseBehaviour {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    /// Where in the world it is to be drawn for what it draws to be whole, with its home at `home`
    /// in the world and it now standing `offset` from there; none when it is to stay at home.
    std::optional<Vec3> FindPlaceInSight(Vec3 home, Vec3 offset);

    /// Where it belongs, in its parent's space.
    Vec3 m_home;
    /// Where it was last moved to, in the world and in its parent's space.
    Vec3 m_movedTo {};
    Vec3 m_movedLocal {};
    /// A text that it draws, and half its size, which is measured again only when it changes.
    struct Lettering {
        Ref<WorldText> text;
        std::string measured;
        Vec2 half {};
    };

    /// What it draws, gathered once: a sign's parts stay as they are made.
    std::vector<Lettering> m_texts;
    std::vector<Ref<Renderer>> m_parts;
    /// Of the screen's width, the gap kept from each edge.
    float m_margin = 0.01f;

    COMPONENT(ScreenEdgeKeeper, BaseBehaviour, m_margin);
};
