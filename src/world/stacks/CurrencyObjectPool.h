#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "world/stacks/CurrencyData.h"

#include <map>

namespace VXArcadeIdle {

/// Keeps a growing pool of visible units for each currency.
class CurrencyObjectPool : public VXCore::SceneSingleton<CurrencyObjectPool> {
public:
    static constexpr int INITIAL_SIZE = 50;

    void TryToCreatePool(const Currency& currency);
    /// Switched on, under `parent`, and for the caller to place.
    Ref<CurrencyObject> GetCurrencyObject(const Currency& currency, Ref<SceneObject> parent);

private:
    void Init() override { }

    std::map<std::string, std::shared_ptr<CurrencyObject::Pool>> m_pools;

    COMPONENT(CurrencyObjectPool, SceneSingleton<CurrencyObjectPool>);
};

} // namespace VXArcadeIdle
