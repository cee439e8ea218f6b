/*
 * Holds a debug console's switches, built either from the shared systems, all switched on, or from
 * a given list, and can set them all at once.
 */
#include "core/logging/DebuggerSettingsScriptable.h"

#include <algorithm>

DebuggerSettingsScriptable::DebuggerSettingsScriptable()
{
    for (const EnumEntry& system : EnumEntries<SharedSystems::Systems>()) {
        m_debuggerSettings.emplace_back(static_cast<SharedSystems::Systems>(system.value), true);
    }
    // The order is by name and not by enum value, so a position in this list is not a system's
    // number.
    std::ranges::sort(m_debuggerSettings, {}, &DebuggerSetting::SystemName);
}

DebuggerSettingsScriptable::DebuggerSettingsScriptable(std::vector<DebuggerSetting> settings)
    : m_debuggerSettings(std::move(settings))
{
}

void DebuggerSettingsScriptable::SetAllEnabled(bool value)
{
    for (DebuggerSetting& setting : m_debuggerSettings) {
        setting.SetIsEnabled(value);
    }
}
