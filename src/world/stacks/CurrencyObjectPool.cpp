#include "world/stacks/CurrencyObjectPool.h"

#include "framework/pooling/Pool.h"

namespace VXArcadeIdle {

void CurrencyObjectPool::TryToCreatePool(const Currency& currency)
{
    std::shared_ptr<CurrencyObject::Pool>& pool = m_pools[currency->clientID];
    if (!pool) {
        pool = std::make_shared<CurrencyObject::Pool>(
            true, currency->visualPrefab, INITIAL_SIZE, GetObject());
    }
}

Ref<CurrencyObject> CurrencyObjectPool::GetCurrencyObject(
    const Currency& currency, Ref<SceneObject> parent)
{
    TryToCreatePool(currency);
    const std::shared_ptr<CurrencyObject::Pool>& pool = m_pools[currency->clientID];
    const Ref<CurrencyObject> unit = pool->GetElement(parent);
    // A parent that was bouncing when the unit came or went would leave its mark for good.
    unit->GetObject()->SetLocalScale(Vec3(1));
    unit->Configure(currency, pool);
    return unit;
}

} // namespace VXArcadeIdle
