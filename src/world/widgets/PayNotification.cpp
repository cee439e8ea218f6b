#include "world/widgets/PayNotification.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/ui/Text.h"

void PayNotification::ConfigAndPlayNotification(int64_t amount)
{
    m_worldText->SetText("+" + std::to_string(amount));
    m_animatorHelper->Play("Notification", Bind(this, [this] { GetObject()->Destroy(); }));
}
