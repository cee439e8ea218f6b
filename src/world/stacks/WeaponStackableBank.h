#pragma once

#include "engine/base/Event.h"
#include "world/stacks/StackableBank.h"

/// Marks a unit as one that goes on a holder.
class ArcadeIdleWeapon : public VXArcadeIdle::CurrencyObject {
    COMPONENT(ArcadeIdleWeapon, VXArcadeIdle::CurrencyObject);
};

/// The place of one gun, on a rack or in somebody's arms.
class ArcadeIdleWeaponHolder : public BaseBehaviour {
public:
    bool HasWeapon() const { return static_cast<bool>(m_heldWeapon); }
    /// The holder's own object, unless another is set.
    Ref<SceneObject> GetWeaponPivotParent() const;

    void StoreWeapon(Ref<ArcadeIdleWeapon> weapon);
    /// Does nothing for a gun that lies elsewhere.
    void TryRemoveWeapon(Ref<ArcadeIdleWeapon> weapon);
    /// Sends the gun back to its pool.
    void WipeData();

private:
    Ref<SceneObject> m_weaponPivot;
    Quat m_initialRotation;
    Ref<ArcadeIdleWeapon> m_heldWeapon;

    COMPONENT(ArcadeIdleWeaponHolder, BaseBehaviour, m_weaponPivot);
};

/// A bank whose goods lie on holders in place of a grid. It still needs a stacking config, even an
/// empty one, to show them. Goods take off and land turned as the bank's own object is.
class WeaponStackableBank : public VXArcadeIdle::StackableBank {
public:
    using Holders = std::vector<Ref<ArcadeIdleWeaponHolder>>;

    /// After an object has come or gone.
    Event<> StackableBankUpdated;

    const Holders& WeaponHolders() const { return m_weaponHolders; }
    /// Only while the bank is empty.
    void SetWeaponHolders(Holders holders) { m_weaponHolders = std::move(holders); }
    /// None at the limit.
    Ref<ArcadeIdleWeaponHolder> GetFreeWeaponHolder() const;
    int OccupiedHolderCount() const;
    int GetMaxVisuals() const { return static_cast<int>(m_weaponHolders.size()); }
    void TakeWeaponFromHolder(Ref<ArcadeIdleWeapon> weapon);

    /// Never more than there are holders.
    int GetStackLimit() const override;
    void ReStack() override { }

private:
    using Currency = VXArcadeIdle::Currency;
    using CurrencyObject = VXArcadeIdle::CurrencyObject;

    Vec3 CalculateExtraOffset(int extra) const override;
    Ref<CurrencyObject> StackCurrency(const Currency& currency, Vec3 offset, bool hidden) override;
    Ref<CurrencyObject> UnstackCurrency(const Currency& currency) override;
    void OnStackCleared() override;

    /// A customer has the first gun in the hand, so its holder is hidden.
    bool m_customer = false;
    /// In the order in which they fill.
    Holders m_weaponHolders;

    COMPONENT(WeaponStackableBank, VXArcadeIdle::StackableBank, m_customer, m_weaponHolders);
};
