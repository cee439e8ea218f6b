#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "engine/physics/Contacts.h"
#include "framework/pooling/Pool.h"

#include <optional>

class AnimatorHelper;

/// Notes that a VIP has let fall. They pay the player who walks over them.
class MoneyDrop : public BaseBehaviour, public ITriggerListener {
public:
    static constexpr std::string_view ANIM_DROP = "Drop";
    static constexpr std::string_view ANIM_COLLECT = "Collect";

    /// Lays one that is fresh from the pool on the floor under `position`.
    void DropAt(Vec3 position);

    void OnTriggerEnter(Ref<Collider> other) override;

private:
    Ref<AnimatorHelper> m_animator;
    bool m_isCollected = false;

    COMPONENT(MoneyDrop, BaseBehaviour, m_animator);
};

/// Keeps the money drops that are not lying about, and knows where they may lie. While the player
/// is away, VIP customers would strew the shop with notes for as long as it stays open; once a few
/// dozen lie about, they drop no more until some are collected.
class MoneyDropManager : public VXCore::SceneSingleton<MoneyDropManager> {
public:
    static constexpr int INITIAL_SIZE = 10;
    static constexpr int MOST_LYING_ABOUT = 40;

    /// Whether a drop under `position` would lie where the player can walk over it. Customers also
    /// walk the street, which the player cannot reach.
    bool IsOnFloor(Vec3 position) const { return m_floor.Contains({ position.x, position.z }); }
    /// Lays a drop from the pool on the floor under `position`, unless too many lie about.
    void Drop(Vec3 position);
    /// Takes back a drop that has been collected.
    void Return(Ref<MoneyDrop> drop);
    int CountLyingAbout() const { return m_lyingAbout; }

private:
    void Init() override { m_pool.emplace(true, m_moneyPrefab, INITIAL_SIZE, GetObject()); }

    Template<MoneyDrop> m_moneyPrefab;
    /// The player's floor in x and z. With none, every place is floor.
    Rect m_floor { Vec2(-INFINITY), Vec2(INFINITY) };
    std::optional<VXGameCore::Pool<MoneyDrop>> m_pool;
    int m_lyingAbout = 0;

    COMPONENT(MoneyDropManager, SceneSingleton<MoneyDropManager>, m_moneyPrefab, m_floor);
};
