#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

#include <vector>

class Collider2D;

/// For a component that wants to know of flat shapes entering or leaving a 2D trigger on its
/// object. It hears while it is enabled, at the end of a fixed step.
class ITrigger2DListener {
public:
    virtual void OnTriggerEnter2D(Ref<Collider2D> /*other*/) { }
    virtual void OnTriggerExit2D(Ref<Collider2D> /*other*/) { }

protected:
    ~ITrigger2DListener() = default;
};

/// A flat shape in the world's XY plane, for overlaps only: nothing is pushed or stopped. It
/// follows its object's position and scale, though not its turn. Two shapes meet when at least one
/// is a trigger. A shape that is switched off leaves without an exit, and meets anew when it comes
/// back.
class Collider2D : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return m_isTrigger; }
    /// In the world: the smallest and the largest corner.
    std::pair<Vec2, Vec2> GetBox() const;
    bool Overlaps(const Collider2D& other) const;

protected:
    Vec2 WorldCentre() const;
    Vec2 WorldScale() const;

private:
    /// Half the size in the world, for a box; the radius twice over, for a circle.
    virtual Vec2 Extent() const = 0;
    virtual bool IsRound() const { return false; }

    bool m_isTrigger = false;
    Vec2 m_offset;

    COMPONENT(Collider2D, Component, m_isTrigger, m_offset);
};

class BoxCollider2D : public Collider2D {
private:
    Vec2 Extent() const override { return m_size * WorldScale() / 2.0f; }

    Vec2 m_size { 1 };

    COMPONENT(BoxCollider2D, Collider2D, m_size);
};

class CircleCollider2D : public Collider2D {
private:
    Vec2 Extent() const override;
    bool IsRound() const override { return true; }

    float m_radius = 0.5f;

    COMPONENT(CircleCollider2D, Collider2D, m_radius);
};

/// Finds, once in each fixed step, which flat shapes meet, and tells the listeners of both sides
/// what began and what ended, in the order in which the shapes were switched on.
class Physics2D : public EngineSystem {
public:
    static Physics2D& Get() { return Engine::System<Physics2D>(); }

    void OnPhase(FramePhase phase) override;
    void Add(Ref<Collider2D> collider) { m_colliders.push_back(collider); }
    void Remove(const Collider2D& collider);

private:
    static void Tell(const Collider2D& hearing, Ref<Collider2D> other, bool hasEntered);

    std::vector<Ref<Collider2D>> m_colliders;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> m_meetings;
};
