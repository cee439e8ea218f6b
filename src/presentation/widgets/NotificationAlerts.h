#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXGameplay {
class ObjectCustomisationCategoryUIItem;
}

/// Shows a badge on the cosmetics button for as long as the player can afford a random unlock.
class StartScreenNotificationAlert : public BaseBehaviour {
public:
    void Start() override;

private:
    void CheckShowNotificationAlert();

    Ref<SceneObject> m_shopNotification;

    COMPONENT(StartScreenNotificationAlert, BaseBehaviour, m_shopNotification);
};

/// The same for one tab of the cosmetics screen.
class TabNotificationAlert : public BaseBehaviour {
public:
    void Start() override;

private:
    void CheckShowNotificationAlert();

    Ref<SceneObject> m_notificationAlert;
    Ref<VXGameplay::ObjectCustomisationCategoryUIItem> m_objectCustomisationCategoryUIItem;

    COMPONENT(TabNotificationAlert, BaseBehaviour, m_notificationAlert,
        m_objectCustomisationCategoryUIItem);
};
