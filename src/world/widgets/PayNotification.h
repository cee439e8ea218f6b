#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;
class Text;

/// The amount that floats up from the till at a sale.
class PayNotification : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_NOTIFICATION = "Notification";

    /// It destroys itself afterwards.
    void ConfigAndPlayNotification(int64_t amount);

private:
    Ref<Text> m_worldText;
    Ref<AnimatorHelper> m_animatorHelper;

    COMPONENT(PayNotification, BaseBehaviour, m_worldText, m_animatorHelper);
};
