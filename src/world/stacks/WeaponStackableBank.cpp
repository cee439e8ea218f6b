/*
 * Keeps a bank's guns on holders: a gun that the base class stacks is parented to a free holder,
 * and one that it unstacks is let go again. The holders, not a grid, decide how much room is left
 * and where the next object lands. The event goes out once they are up to date, so a listener can
 * count them.
 */
#include "world/stacks/WeaponStackableBank.h"

#include <algorithm>

Ref<SceneObject> ArcadeIdleWeaponHolder::GetWeaponPivotParent() const
{
    return m_weaponPivot ? m_weaponPivot : GetObject();
}

void ArcadeIdleWeaponHolder::StoreWeapon(Ref<ArcadeIdleWeapon> weapon)
{
    const Ref<SceneObject> object = weapon->GetObject();
    m_heldWeapon = weapon;
    // Taken before the angles are zeroed below, so that the gun can leave with the turn it came
    // with.
    m_initialRotation = object->GetRotation();
    object->SetParent(GetWeaponPivotParent(), Keep::LOCAL);
    object->SetLocalPosition({});
    object->SetLocalEulerAngles({});
}

void ArcadeIdleWeaponHolder::TryRemoveWeapon(Ref<ArcadeIdleWeapon> weapon)
{
    // An empty holder must not match a null gun, which UnstackCurrency can pass in.
    if (m_heldWeapon && m_heldWeapon == weapon) {
        weapon->GetObject()->SetRotation(m_initialRotation);
        m_heldWeapon = {};
    }
}

void ArcadeIdleWeaponHolder::WipeData()
{
    if (const Ref<ArcadeIdleWeapon> weapon = std::exchange(m_heldWeapon, {})) {
        weapon->Return();
    }
}

Ref<ArcadeIdleWeaponHolder> WeaponStackableBank::GetFreeWeaponHolder() const
{
    // The limit never exceeds the number of holders, so past this check the search finds one and
    // its result can be dereferenced.
    if (OccupiedHolderCount() >= GetStackLimit()) {
        return {};
    }
    return *std::ranges::find_if(m_weaponHolders, [](auto holder) { return !holder->HasWeapon(); });
}

int WeaponStackableBank::OccupiedHolderCount() const
{
    return static_cast<int>(
        std::ranges::count_if(m_weaponHolders, [](auto holder) { return holder->HasWeapon(); }));
}

void WeaponStackableBank::TakeWeaponFromHolder(Ref<ArcadeIdleWeapon> weapon)
{
    for (const Ref<ArcadeIdleWeaponHolder>& holder : m_weaponHolders) {
        holder->TryRemoveWeapon(weapon);
    }
}

int WeaponStackableBank::GetStackLimit() const
{
    const int limit = Super::GetStackLimit();
    // With 3 holders, a limit of 5 or NO_LIMIT gives 3, and a limit of 2 stays 2.
    return limit < 0 ? GetMaxVisuals() : std::min(limit, GetMaxVisuals());
}

Vec3 WeaponStackableBank::CalculateExtraOffset(int extra) const
{
    for (const Ref<ArcadeIdleWeaponHolder>& holder : m_weaponHolders) {
        // Only free holders use up `extra`: with the first of three taken, an `extra` of 1 passes
        // the second and picks the third.
        if (!holder->HasWeapon() && extra-- == 0) {
            return GetObject()->InverseTransformPoint(
                holder->GetWeaponPivotParent()->GetPosition());
        }
    }
    return {};
}

Ref<VXArcadeIdle::CurrencyObject> WeaponStackableBank::StackCurrency(
    const Currency& currency, Vec3 offset, bool hidden)
{
    const Ref<ArcadeIdleWeaponHolder> holder = GetFreeWeaponHolder();
    const Ref<CurrencyObject> unit = Super::StackCurrency(currency, offset, hidden);
    if (const Ref<ArcadeIdleWeapon> weapon = unit.As<ArcadeIdleWeapon>(); weapon && holder) {
        holder->StoreWeapon(weapon);
        if (m_customer && holder == m_weaponHolders.front()) {
            holder->GetObject()->SetActive(false);
        }
    }
    StackableBankUpdated.Send();
    return unit;
}

Ref<VXArcadeIdle::CurrencyObject> WeaponStackableBank::UnstackCurrency(const Currency& currency)
{
    const Ref<CurrencyObject> unit = Super::UnstackCurrency(currency);
    TakeWeaponFromHolder(unit.As<ArcadeIdleWeapon>());
    StackableBankUpdated.Send();
    return unit;
}

void WeaponStackableBank::OnStackCleared()
{
    for (const Ref<ArcadeIdleWeaponHolder>& holder : m_weaponHolders) {
        holder->WipeData();
    }
    StackableBankUpdated.Send();
}
