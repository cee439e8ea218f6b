/*
 * Holds three settings that the setters only store: setting one notifies nobody, so whatever uses
 * them has to read them again.
 */
#pragma once

#include "engine/scene/Component.h"

/// Fades everything from its object down, locks the controls there, or lets presses through.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return m_alpha; }
    // Keeps the alpha between 0 and 1: 1.5 is stored as 1 and -0.2 as 0.
    void SetAlpha(float alpha) { m_alpha = Maths::Clamp01(alpha); }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;

    COMPONENT(CanvasGroup, Component, m_alpha, m_interactable, m_blocksRaycasts);
    METHODS(SetAlpha, SetInteractable, SetBlocksRaycasts);
};
