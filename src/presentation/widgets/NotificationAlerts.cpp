/*
 * Switches badges on or off by whether a random unlock is affordable, in any category for one and
 * in a single tab's category for the other. Both ask the manager again at each money event and
 * ignore the event's own arguments, so a change in any currency causes a check.
 */
#include "presentation/widgets/NotificationAlerts.h"

#include "framework/customisation/ObjectCustomisationCategoryUIItem.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "framework/events/GameCoreEvents.h"

using VXGameCore::GameCoreEvents;
using VXGameplay::ObjectCustomisationManager;

void StartScreenNotificationAlert::Start()
{
    GameCoreEvents::MoneyValueChanged.Subscribe(
        this, [this](const auto&...) { CheckShowNotificationAlert(); });
    // The event reports only later changes, so the first state has to be set here.
    CheckShowNotificationAlert();
}

void StartScreenNotificationAlert::CheckShowNotificationAlert()
{
    m_shopNotification->SetActive(
        ObjectCustomisationManager::Instance()->CanAffordAnyRandomUnlock());
}

void TabNotificationAlert::Start()
{
    // Not sooner: a tab learns its category between its waking and its start.
    GameCoreEvents::MoneyValueChanged.Subscribe(
        this, [this](const auto&...) { CheckShowNotificationAlert(); });
    CheckShowNotificationAlert();
}

void TabNotificationAlert::CheckShowNotificationAlert()
{
    m_notificationAlert->SetActive(ObjectCustomisationManager::Instance()->CanAffordRandomUnlock(
        m_objectCustomisationCategoryUIItem->CategoryData()));
}
