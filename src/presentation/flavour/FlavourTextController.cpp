/*
 * Shows a localised line whenever the ShowFlavourText event arrives, coloured by whether the call
 * was good, and switches its own object off again after WAIT_TIME.
 */
#include "presentation/flavour/FlavourTextController.h"

#include "core/facade/Vexmoor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "world/events/GameplayEvents.h"

void FlavourTextController::Awake()
{
    GetObject()->SetActive(false);
    GameplayEvents::ShowFlavourText.Subscribe(this, &FlavourTextController::ShowFlavourText);
    m_flavourParticles = GetComponentsInChildren<ParticleSystem>(Inactive::INCLUDE);
    for (const Ref<ParticleSystem> particles : m_flavourParticles) {
        // Otherwise switching the object on for a bad line would set the particles off as well.
        particles->SetPlayOnEnable(false);
    }
}

void FlavourTextController::ShowFlavourText(const std::string& key, bool isGood)
{
    // Switching off ends the wait of the line before, and lets the entrance play again.
    GetObject()->SetActive(false);
    GetObject()->SetActive(true);
    m_flavourText->SetText(Vexmoor::GetLocalisedText(key));
    m_flavourText->SetColour(isGood ? m_goodColor : m_badColor);
    if (isGood) {
        for (const Ref<ParticleSystem> particles : m_flavourParticles) {
            particles->Clear();
            particles->Play();
        }
    }
    // The wait counts from the latest line: with two seconds, one that comes 1.5 s after another
    // stays up until 3.5 s.
    StartRoutine(HideLater());
}

Routine FlavourTextController::HideLater()
{
    co_await Seconds(WAIT_TIME);
    GetObject()->SetActive(false);
}
