#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class RectTransform;
class Renderer;
class WorldText;

/// An element of the interface that stays over the shop, as a counter or a button: while it shows,
/// the shop's signs keep out from under it.
class ScreenCover : public BaseBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Those that are on now.
    static std::span<const ScreenCover* const> All();
    /// Where it covers the screen, in pixels; empty while it is shrunk away.
    Rect GetScreenRect() const;

private:
    Ref<RectTransform> m_rect;

    COMPONENT(ScreenCover, BaseBehaviour);
};

/// Keeps a sign in the shop whole on the screen: while part of what it draws would be cut by the
/// screen's edge, or lie under a cover of the interface, it is drawn moved along the screen the
/// least that brings it clear. Brought down from the top edge over the sign that it stands above,
/// it is set beside that sign instead. Once all of it would be off the screen it stays where it
/// belongs. It runs after the camera has moved in the frame before, so the sign lags the view by a
/// frame while the view moves.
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
    /// Corners of the box, in its parent's space, round the sign that it stands above and what
    /// stands beside that, which it is not to be brought down over; none while they are the same.
    Vec3 m_signMin {};
    Vec3 m_signMax {};

    COMPONENT(ScreenEdgeKeeper, BaseBehaviour, m_margin, m_signMin, m_signMax);
};
