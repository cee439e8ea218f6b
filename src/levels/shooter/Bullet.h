#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

class MeshRenderer;
class Rigidbody;

/// What a shooter of the rail fires. It only chooses the sound of the shot.
enum class WeaponType { PAINTBALL, MUSKET, RAYGUN, TASER, SHOTGUN, REVOLVER };

/// A pooled shot with a body of its own. It flies along the muzzle, stops dead on the first thing
/// that is not its shooter, shows its impact for a moment and returns to its pool; one that hits
/// nothing returns after a while. A returned bullet is simply switched off.
class Bullet : public BaseBehaviour, public ICollisionListener {
public:
    static constexpr float DESTRUCTION_DELAY = 0.5f;
    static constexpr float DEACTIVATE_TIME = 5;

    void OnEnable() override;
    void Update() override;
    void CheckContent() const override;
    void OnCollisionEnter(const Collision& collision) override;

    /// The shooter places the bullet at its muzzle and switches it on first. `direction` is a unit
    /// vector, which the bullet's speed scales.
    void AddSpeed(Vec3 direction, Ref<SceneObject> objectFrom);
    void DeactivateBullet();

    bool HasHit() const { return m_onHit; }

private:
    Ref<Rigidbody> m_rigidbody;
    Ref<SceneObject> m_vfx;
    Ref<MeshRenderer> m_meshRenderer;
    float m_bulletSpeed = 2000;
    bool m_showMesh = true;

    Ref<SceneObject> m_objectFrom;
    float m_time = 0;
    bool m_onHit = false;
    RoutineHandle m_returning;

    COMPONENT(Bullet, BaseBehaviour, m_rigidbody, m_vfx, m_meshRenderer, m_bulletSpeed, m_showMesh);
};

/// Paints its bullet in one of a few colours, anew each time it is fired.
class BulletColorChanger : public BaseBehaviour {
public:
    void OnEnable() override;

private:
    std::vector<AssetRef<Material>> m_materials;
    Ref<MeshRenderer> m_meshRenderer;

    COMPONENT(BulletColorChanger, BaseBehaviour, m_materials, m_meshRenderer);
};

/// Lays one extra material over the first mesh below it, on request from the scene.
class Gun : public BaseBehaviour {
public:
    void Awake() override;

    /// Repeated requests of one kind change nothing.
    void MakeVisible(bool visible);

private:
    AssetRef<Material> m_material;
    Ref<MeshRenderer> m_meshRenderer;
    bool m_addedMaterial = false;

    COMPONENT(Gun, BaseBehaviour, m_material);
    METHODS(MakeVisible);
};

/// The bullets of one shooter, made switched off under `parent` and reused. A free bullet is one
/// that is switched off.
class BulletPool {
public:
    void Fill(const Template<Bullet>& bullet, Ref<SceneObject> parent, int count);
    /// The first free bullet; when none is, a new one if the pool may grow, else none.
    Ref<Bullet> Take(bool mayGrow);
    size_t Size() const { return m_bullets.size(); }

private:
    Ref<Bullet> Make();

    Template<Bullet> m_template;
    Ref<SceneObject> m_parent;
    std::vector<Ref<Bullet>> m_bullets;
};
