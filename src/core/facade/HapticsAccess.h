#pragma once

#include "core/facade/Zuvadiri.h"
#include "core/haptics/HapticsManager.h"

namespace VXCore {

/// The area of vibration: see `HapticsManager`. With no manager behind it nothing happens.
class HapticsAccess : public Tracked {
public:
    explicit HapticsAccess(Ref<HapticsManager> manager = {}) : m_hapticsManager(manager) { }

    void Trigger(HapticType type) { Forward(&HapticsManager::Trigger, type); }
    void TriggerForDuration(HapticType type, float totalDuration = 0, float burstDuration = 0,
        float delay = 0, bool useRealTime = false, Callback callback = {})
    {
        Forward(&HapticsManager::TriggerForDuration, type, totalDuration, burstDuration, delay,
            useRealTime, std::move(callback));
    }
    void TriggerBurst(HapticBurst burst = {})
    {
        Forward(&HapticsManager::TriggerBurst, std::move(burst));
    }

    void StopContinousHaptics() { Forward(&HapticsManager::StopContinuousHaptics); }
    void StopBurstHaptics() { Forward(&HapticsManager::StopBurstHaptics); }
    void StopAllHaptics() { Forward(&HapticsManager::StopAllContinousHaptics); }

    bool GetSupported() const { return m_hapticsManager && m_hapticsManager->Supported(); }
    bool GetEnabled() const { return m_hapticsManager && m_hapticsManager->Enabled(); }
    void SetEnabled(bool enabled) { Forward(&HapticsManager::SetHapticsEnable, enabled); }
    void SetAutoTriggerOnUIClick(bool triggers)
    {
        Forward(&HapticsManager::SetAutoTriggerOnUIClicks, triggers);
    }

private:
    template <class Method, class... Arguments>
    void Forward(Method method, Arguments&&... arguments)
    {
        Bind(m_hapticsManager, method)(std::forward<Arguments>(arguments)...);
    }

    Ref<HapticsManager> m_hapticsManager;
};

} // namespace VXCore
