#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

class Rigidbody;
class ColliderProxy;
class ColliderShape;

/// A volume that follows its object. It belongs to the nearest `Rigidbody` on that object or above
/// it; with none it is scenery. A trigger stops nothing and only reports what overlaps it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In the object's space.
    Vec3 GetCentre() const { return m_centre; }
    void SetCentre(Vec3 centre);

    bool HasTag(std::string_view tag) const { return GetObject()->HasTag(tag); }
    Ref<Rigidbody> GetRigidbody() const;
    /// In the world. A collider that is switched off is a point.
    Bounds GetBounds() const;

    virtual bool IsConvex() const { return true; }
    /// Adds its surface in the world, three corners a triangle. Round shapes are roughed out.
    void AppendTriangles(std::vector<Vec3>& corners) const;

protected:
    void NoteShapeChange();

private:
    friend class ColliderProxy;

    /// Makes `shape` this volume, round its centre, at the object's `scale`.
    virtual void BuildShape(ColliderShape& shape, Vec3 scale) const = 0;

    bool m_isTrigger = false;
    Vec3 m_centre;
    /// Set while the collider is in the world.
    std::unique_ptr<ColliderProxy> m_proxy;

    COMPONENT(Collider, Component, m_isTrigger, m_centre);
};

class BoxCollider : public Collider {
public:
    Vec3 GetSize() const { return m_size; }
    void SetSize(Vec3 size);

private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;

    Vec3 m_size { 1 };

    COMPONENT(BoxCollider, Collider, m_size);
};

/// It stays round: the largest of the object's scales holds.
class SphereCollider : public Collider {
public:
    float GetRadius() const { return m_radius; }
    void SetRadius(float radius);

private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;

    float m_radius = 0.5f;

    COMPONENT(SphereCollider, Collider, m_radius);
};

/// Its height, which includes the round ends, lies along `axis`.
class CapsuleCollider : public Collider {
public:
    float GetRadius() const { return m_radius; }
    float GetHeight() const { return m_height; }
    void SetShape(float radius, float height, Vec3 axis = Maths::UP);

private:
    void BuildShape(ColliderShape& shape, Vec3 scale) const override;

    float m_radius = 0.5f;
    float m_height = 2;
    Vec3 m_axis = Maths::UP;

    COMPONENT(CapsuleCollider, Collider, m_radius, m_height, m_axis);
};
