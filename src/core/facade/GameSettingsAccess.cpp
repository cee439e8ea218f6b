#include "core/facade/GameSettingsAccess.h"

#include "settings/managers/GameSettingsManager.h"
#include "settings/managers/ZindleGameSettingsManager.h"

namespace VXCore {

void Zuvadiri::InitialiseGameSettingsZuvadiri(Ref<VXGameSettings::GameSettingsManager> manager)
{
    Fill(Instance().m_gameSettingsAccess, manager);
}

void Zuvadiri::InitialiseZindleGameSettingsZuvadiri(
    Ref<VXZindle::ZindleGameSettingsManager> manager)
{
    Fill(Instance().m_zindleGameSettingsAccess, manager);
}

std::shared_ptr<const VXGameSettings::GameSettings> GameSettingsAccess::GetCoreSettings() const
{
    return m_gameSettingsManager ? m_gameSettingsManager->GetGameSettings() : nullptr;
}

bool GameSettingsAccess::HasRemoteSettings() const
{
    return m_gameSettingsManager && m_gameSettingsManager->HasSettings();
}

const VXFirebase::ZindleGameSettings* ZindleGameSettingsAccess::GetZindleGameSettings() const
{
    return m_gameSettingsManager ? m_gameSettingsManager->GetZindleGameSettings() : nullptr;
}

bool ZindleGameSettingsAccess::HasRemoteSettings() const
{
    return m_gameSettingsManager && m_gameSettingsManager->HasSettings();
}

} // namespace VXCore
