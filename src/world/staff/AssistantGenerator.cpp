/*
 * Spawns an assistant for each purchase upgrade that has been bought, at wake-up for earlier
 * purchases and later whenever an upgrade goes through. A check walks the whole list of ids, and
 * the set of ids at work prevents a second spawn.
 */
#include "world/staff/AssistantGenerator.h"

#include "ads/game/AdLocations.h"
#include "core/facade/Vexmoor.h"
#include "framework/upgrades/UpgradeManager.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/staff/Assistant.h"

using VXGameplay::UpgradeManager;

void AssistantGenerator::Awake()
{
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &AssistantGenerator::UpgradeUpgraded);
    CheckAssistants(true);
}

void AssistantGenerator::CheckAssistants(bool firstCheck)
{
    for (const auto& upgrade : ProjectUpgrades::s_assistantPurchaseUpgradeIDs) {
        GenerateAssistant(std::string(upgrade), firstCheck);
    }
}

void AssistantGenerator::GenerateAssistant(const std::string& upgrade, bool firstCheck)
{
    const Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
    const bool isHired = upgrades->IsRegistered(upgrade) && upgrades->GetLevel(upgrade) > 0;
    // An id is inserted only once hired. Level 0 to 1 inserts it and spawns; at level 2 the insert
    // fails and nothing happens.
    if (!isHired || !m_atWork.insert(upgrade).second) {
        return;
    }
    m_assistantPrefab.Instantiate(GetObject());
    if (!firstCheck) {
        Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_HIRING_ASSISTANT);
    }
}
