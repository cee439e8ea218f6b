/*
 * Carries shots from a pool to their impact and back, and holds two helpers that change a mesh's
 * materials. The pool makes its bullets switched off; a shooter takes one, places it, switches it
 * on, which resets it in OnEnable, and then calls AddSpeed. A timeout or the short delay after a
 * hit switches it off again, and that alone frees it for the next Take.
 */
#include "levels/shooter/Bullet.h"

#include "core/lists/ListExtensions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/timing/CoroutineUtils.h"

void Bullet::OnEnable()
{
    m_onHit = false;
    m_time = 0;
}

void Bullet::CheckContent() const
{
    if (!m_rigidbody || !m_meshRenderer) {
        throw ContentError("a bullet needs its rigidbody and meshRenderer");
    }
}

void Bullet::AddSpeed(Vec3 direction, Ref<SceneObject> objectFrom)
{
    // The last hit left the body kinematic, and a kinematic body ignores forces, so this comes
    // before the push.
    m_rigidbody->SetKinematic(false);
    m_rigidbody->SetVelocity({});
    m_rigidbody->SetAngularVelocity({});
    m_rigidbody->AddForce(direction * m_bulletSpeed, ForceMode::ACCELERATION);
    m_meshRenderer->SetEnabled(m_showMesh);
    m_objectFrom = objectFrom;
}

void Bullet::Update()
{
    // After a hit the timeout no longer applies; the routine started in OnCollisionEnter switches
    // the bullet off instead.
    if (m_time >= DEACTIVATE_TIME && !m_onHit) {
        DeactivateBullet();
    } else {
        m_time += Time::Delta();
    }
}

void Bullet::OnCollisionEnter(const Collision& collision)
{
    if (m_onHit || (m_objectFrom && collision.object == m_objectFrom)) {
        return;
    }
    m_onHit = true;
    if (m_vfx) {
        m_vfx->SetActive(true);
    }
    m_meshRenderer->SetEnabled(false);
    m_rigidbody->SetVelocity({});
    m_rigidbody->SetAngularVelocity({});
    m_rigidbody->SetKinematic(true);
    m_returning = StartRoutine(
        CoroutineUtils::Delay(DESTRUCTION_DELAY, Bind(this, &Bullet::DeactivateBullet)));
}

void Bullet::DeactivateBullet()
{
    if (m_vfx) {
        m_vfx->SetActive(false);
    }
    GetObject()->SetActive(false);
}

void BulletColorChanger::OnEnable()
{
    if (m_meshRenderer && !m_materials.empty()) {
        m_meshRenderer->SetSharedMaterials({ ListExtensions::GetRandom(m_materials) });
    }
}

void Gun::Awake()
{
    m_meshRenderer = GetComponentInChildren<MeshRenderer>(Inactive::INCLUDE);
}

void Gun::MakeVisible(bool visible)
{
    if (!m_meshRenderer || visible == m_addedMaterial) {
        return;
    }
    std::vector<AssetRef<Material>> materials = m_meshRenderer->GetSharedMaterials();
    if (visible) {
        materials.push_back(m_material);
    } else if (!materials.empty()) {
        // The extra material is the last one, as it was pushed on the end, so nothing else may
        // append to this mesh in between.
        materials.pop_back();
    }
    m_meshRenderer->SetSharedMaterials(std::move(materials));
    m_addedMaterial = visible;
}

void BulletPool::Fill(const Template<Bullet>& bullet, Ref<SceneObject> parent, int count)
{
    m_template = bullet;
    m_parent = parent;
    for (int i = 0; i < count; ++i) {
        Make();
    }
}

Ref<Bullet> BulletPool::Take(bool mayGrow)
{
    for (const Ref<Bullet> bullet : m_bullets) {
        // Take does not mark the bullet as used, so the caller must switch it on before taking
        // another, or it gets the same one again.
        if (bullet && !bullet->GetObject()->IsActiveInHierarchy()) {
            return bullet;
        }
    }
    return mayGrow && m_template ? Make() : nullptr;
}

Ref<Bullet> BulletPool::Make()
{
    const Ref<Bullet> bullet = m_template.Instantiate(m_parent);
    bullet->GetObject()->SetActive(false);
    m_bullets.push_back(bullet);
    return bullet;
}
