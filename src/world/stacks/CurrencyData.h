#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace VXGameCore {
template <class T>
class Pool;
}

namespace VXArcadeIdle {

class CurrencyObject;

/// One kind of thing that the shop counts: cash, guns, ammunition.
class CurrencyData : public ConfigAsset {
public:
    /// Names the kind among the pools and within a stack.
    std::string clientID;
    /// What a bank appends to its prefix to make the key of its balance. Cash has the empty one.
    std::string currencyID;
    /// Multiplies what is produced when this is paid as the cost.
    int value = 1;
    AssetRef<Sprite> icon;
    Template<CurrencyObject> visualPrefab;

    CONFIG(CurrencyData, ConfigAsset, clientID, currencyID, value, icon, visualPrefab);
};

using Currency = AssetRef<CurrencyData>;

/// One pooled unit of a currency, lying in a stack or flying between two.
class CurrencyObject : public BaseBehaviour {
public:
    using Pool = VXGameCore::Pool<CurrencyObject>;

    virtual void Configure(Currency data, std::shared_ptr<Pool> pool);
    /// Does nothing for an object that came from no pool.
    virtual void Return();

    const Currency& GetCurrencyData() const { return m_currencyData; }

private:
    Currency m_currencyData;
    std::weak_ptr<Pool> m_myPool;

    COMPONENT(CurrencyObject, BaseBehaviour);
};

} // namespace VXArcadeIdle
