#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"

#include <set>
#include <string>

class Assistant;

/// Puts one assistant at its own object for each that the player has hired.
class AssistantGenerator : public BaseBehaviour {
public:
    void Awake() override;

private:
    void UpgradeUpgraded(const std::string& /*upgrade*/) { CheckAssistants(false); }
    /// The first check brings back the hires of earlier runs, which earn no ad.
    void CheckAssistants(bool firstCheck);
    void GenerateAssistant(const std::string& upgrade, bool firstCheck);

    Template<Assistant> m_assistantPrefab;
    /// The ids of the hires who are in the shop.
    std::set<std::string> m_atWork;

    COMPONENT(AssistantGenerator, BaseBehaviour, m_assistantPrefab);
};
