/*
 * Ties a unit to its pool by a weak pointer, so a unit that outlives the pool can still be
 * returned without effect.
 */
#include "world/stacks/CurrencyData.h"

#include "framework/pooling/Pool.h"

namespace VXArcadeIdle {

void CurrencyObject::Configure(Currency data, std::shared_ptr<Pool> pool)
{
    m_currencyData = std::move(data);
    m_myPool = pool;
}

void CurrencyObject::Return()
{
    if (const std::shared_ptr<Pool> pool = m_myPool.lock()) {
        pool->ReturnElement(this);
    }
}

} // namespace VXArcadeIdle
