#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/assets/ConfigAsset.h"

namespace VXUserInterface {

class Screen;

/// The animator states with which a screen comes and goes. Times are seconds of game time.
class ScreenTransitionData : public ConfigAsset {
public:
    bool hasIntro = false;
    std::string introAnimation;
    float waitBeforeIntroTime = 0;
    bool hasOutro = false;
    std::string outroAnimation;
    float stayAliveAfterOutroTime = 0;

    CONFIG(ScreenTransitionData, ConfigAsset, hasIntro, introAnimation, waitBeforeIntroTime,
        hasOutro, outroAnimation, stayAliveAfterOutroTime);
};

/// Beside a screen: chooses its transition by the screen that it comes from or goes to.
class ScreenTransitions : public BaseBehaviour {
public:
    struct SpecificTransition {
        /// The other screen's class, without its namespace.
        std::string screenTypeString;
        AssetRef<ScreenTransitionData> transition;

        FIELDS(screenTypeString, transition);
    };

    /// The first entry for that screen's class, or else the generic transition.
    AssetRef<ScreenTransitionData> GetTransitionTo(Ref<Screen> screen) const;

    AssetRef<ScreenTransitionData> GenericTransition() const { return m_genericTransition; }
    void SetGenericTransition(AssetRef<ScreenTransitionData> transition)
    {
        m_genericTransition = std::move(transition);
    }
    const std::vector<SpecificTransition>& GetSpecificTransitions() const
    {
        return m_specificTransitions;
    }

private:
    AssetRef<ScreenTransitionData> m_genericTransition;
    std::vector<SpecificTransition> m_specificTransitions;

    COMPONENT(ScreenTransitions, BaseBehaviour, m_genericTransition, m_specificTransitions);
};

} // namespace VXUserInterface
