/*
 * Shows the button if the game core allows a survey at Start; a press opens the survey or,
 * offline, an information pop-up.
 */
#include "analytics/survey/SurveyButton.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "platform/phone/Reachability.h"

using VXCore::Zuvadiri;

namespace VXGameCore::Survey {

void SurveyButton::Start()
{
    const Ref<VXCore::GameCoreAccess> gameCore = Zuvadiri::GameCore();
    // With no game core the button is hidden.
    GetObject()->SetActive(gameCore && gameCore->CanShowSurvey());
}

void SurveyButton::ButtonGiveFeedbackPressed()
{
    if (platform::Get().Network().IsReachable()) {
        Zuvadiri::GameCore()->ShowSurvey();
    } else {
        Zuvadiri::Core()->ShowPopUpInfo({});
    }
}

} // namespace VXGameCore::Survey
