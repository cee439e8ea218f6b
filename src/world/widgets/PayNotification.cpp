/*
 * Writes the amount with a plus sign, plays one animation and destroys the object from that
 * animation's callback.
 */
#include "world/widgets/PayNotification.h"

#include "core/animation/AnimatorHelper.h"
#include "core/localisation/MoneyText.h"
#include "engine/ui/Text.h"

void PayNotification::ConfigAndPlayNotification(int64_t amount)
{
    m_worldText->SetText("+" + VXCore::MoneyText(amount));
    m_animatorHelper->Play(ANIM_NOTIFICATION, Bind(this, [this] { GetObject()->Destroy(); }));
}
