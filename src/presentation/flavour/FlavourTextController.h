#pragma once

#include "core/behaviour/BaseBehaviour.h"

class ParticleSystem;
class Text;

/// Flashes up the short line with which a minigame remarks on the player's call. Its object must be
/// authored switched on, and hides itself.
class FlavourTextController : public BaseBehaviour {
public:
    static constexpr float WAIT_TIME = 2;

    void Awake() override;

    /// Replaces a line that is still up. Only a good one sets off the particles.
    void ShowFlavourText(const std::string& key, bool isGood);

private:
    Routine HideLater();

    Colour m_goodColor { 0, 1, 0, 1 };
    Colour m_badColor { 1, 0, 0, 1 };
    Ref<Text> m_flavourText;

    std::vector<Ref<ParticleSystem>> m_flavourParticles;

    COMPONENT(FlavourTextController, BaseBehaviour, m_goodColor, m_badColor, m_flavourText);
};
