/*
 * Rounds a fraction to whole dashes before filling the ring, while keeping the exact fraction for
 * whoever reads it back.
 */
#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/ui/Image.h"

/// Shows a fraction on a dashed ring, in whole dashes.
class RingDashWidget : public BaseBehaviour {
public:
    float FillAmount() const { return m_fillAmount; }

    void SetFillAmount(float amount)
    {
        m_fillAmount = amount;
        const auto dashes = static_cast<float>(m_ringDots);
        // With 8 dashes, 0.3 is 2.4 dashes, which rounds to 2 and fills 0.25 of the ring.
        m_filledRing->SetFillAmount(Maths::Divide(Maths::Round(amount * dashes), dashes));
    }

private:
    Ref<Image> m_filledRing;
    int m_ringDots = 8;
    float m_fillAmount = 0;

    COMPONENT(RingDashWidget, BaseBehaviour, m_filledRing, m_ringDots, m_fillAmount);
    METHODS(SetFillAmount);
};
