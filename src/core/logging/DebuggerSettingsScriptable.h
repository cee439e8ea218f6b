#pragma once

#include "core/logging/SharedSystems.h"
#include "engine/assets/ConfigAsset.h"

#include <vector>

/// Whether a debug console shows the lines of one logging system.
class DebuggerSetting {
public:
    DebuggerSetting() = default;
    DebuggerSetting(SharedSystems::Systems debugSystem, bool isEnabled)
        : m_debugSystem(debugSystem)
        , m_isEnabled(isEnabled)
    {
    }

    SharedSystems::Systems DebugSystem() const { return m_debugSystem; }
    std::string SystemName() const { return EnumName(m_debugSystem); }
    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool isEnabled) { m_isEnabled = isEnabled; }

private:
    SharedSystems::Systems m_debugSystem = SharedSystems::SERVER;
    bool m_isEnabled = true;

    FIELDS(m_debugSystem, m_isEnabled);
};

/// The switches of a debug console. The logger itself holds no line back, whatever they say.
class DebuggerSettingsScriptable : public ConfigAsset {
public:
    static constexpr std::string_view PATH = "DebuggerSettings/DebuggerSettings";

    /// Every system, switched on, in the order of their names.
    DebuggerSettingsScriptable();
    explicit DebuggerSettingsScriptable(std::vector<DebuggerSetting> settings);

    const std::vector<DebuggerSetting>& GetSettings() const { return m_debuggerSettings; }
    bool IsDebugConsoleEnabled() const { return m_debugConsoleEnabled; }
    void SetAllEnabled(bool value);

private:
    std::vector<DebuggerSetting> m_debuggerSettings;
    bool m_debugConsoleEnabled = true;

    CONFIG(DebuggerSettingsScriptable, ConfigAsset, m_debuggerSettings, m_debugConsoleEnabled);
};
