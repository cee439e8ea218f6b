/*
 * Decides whether a player may be offered the survey and runs its page from opening to closing.
 * Remote settings arrive through an event and are kept here; CanShowSurvey tests them against
 * stored counters and the use statistics. OpenSurvey builds the web view and then updates the
 * counters that the next check reads. Once a page has finished, a script is injected that adds a
 * close button; its message and the view's own close request both end in CloseSurvey.
 */
#include "analytics/survey/SurveyManager.h"

#include "analytics/schemas/AppSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "platform/phone/WebView.h"
#include "platform/services/Address.h"
#include "settings/adapters/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"

using VXCore::Zuvadiri;

namespace VXGameCore::Survey {
namespace {

constexpr std::string_view TIMES_SHOWN_KEY = "SURVEY_TIMES_SHOWN";
constexpr std::string_view BOOT_COUNT_LAST_SHOWN_KEY = "SURVEY_BOOT_COUNT_LAST_SHOWN";
constexpr std::string_view GAME_POPUP_TIMES_SHOWN_KEY = "SURVEY_GAME_POPUP_TIMES_SHOWN";
constexpr std::string_view TIMES_CLOSED_KEY = "SURVEY_TIMES_CLOSED";
constexpr float SHOW_SECONDS = 0.4f;

template <class... Arguments>
void LogSurvey(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::GAME_CORE);
}

const VXCore::UseStatsManager* UseStats()
{
    const Ref<VXCore::CoreAccess> core = Zuvadiri::Core();
    const Ref<VXCore::UseStatsManager> stats = core ? core->GetUseStats() : nullptr;
    return stats ? &*stats : nullptr;
}

// Without statistics this is 0, so a first-show threshold above 0 is not met.
int NumberOfBoots()
{
    const auto* stats = UseStats();
    return stats ? stats->GetNumberOfBoots() : 0;
}

} // namespace

SurveyManager::SurveyManager()
{
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &SurveyManager::HandleGameSettingsUpdated);
    LogSurvey("[SURVEY] SurveyManager Initialised");
}

SurveyManager::~SurveyManager()
{
    // The object survives scene loads, so a scene change will not remove it for us.
    if (m_webViewObject) {
        m_webViewObject->Destroy();
    }
}

void SurveyManager::HandleGameSettingsUpdated()
{
    const Ref<VXCore::GameSettingsAccess> access = Zuvadiri::GameSettings();
    // When no settings can be read, those taken earlier stay in force.
    if (const auto settings = access ? access->GetCoreSettings() : nullptr) {
        m_surveySettings = settings->survey;
    }
}

bool SurveyManager::CanShowSurvey() const
{
    // The order matters: the first test proves that m_surveySettings holds a value, and the other
    // two dereference it unchecked.
    return IsSurveySystemEnabled() && CanShowSurveyAfterBoots() && CanShowSurveyAfterGames();
}

bool SurveyManager::IsSurveySystemEnabled() const
{
    const int shown = Vexmoor::GetInt(TIMES_SHOWN_KEY, 0);
    LogSurvey("[SURVEY] timesSurveyShown {0}", shown);
    if (m_surveySettings && m_surveySettings->enabled
        && shown < m_surveySettings->timesToShowSurvey) {
        LogSurvey("[SURVEY] Survey system is enabled.");
        return true;
    }
    Debugger::Log(
        m_surveySettings ? "[SURVEY] Survey is disabled." : "[SURVEY] surveySettings are null",
        SharedSystems::GAME_CORE, Debugger::Colour::RED);
    return false;
}

bool SurveyManager::CanShowSurveyAfterBoots() const
{
    const int boots = NumberOfBoots();
    // Before the first show the total number of boots counts; afterwards only the boots since the
    // last show do. With a loop value of 4 and a last show at boot 5, the survey is due again at
    // boot 9, as 9 - 5 = 4.
    if (Vexmoor::GetInt(TIMES_SHOWN_KEY, 0) <= 0) {
        const bool canShow = boots >= m_surveySettings->firstShowAfterXBoots;
        LogSurvey("[SURVEY] Can Survey be shown first boot = {0} firstShowAfterXBoots = {1}",
            canShow, m_surveySettings->firstShowAfterXBoots);
        return canShow;
    }
    const int bootAtLastShow = Vexmoor::GetInt(BOOT_COUNT_LAST_SHOWN_KEY, 0);
    const bool canShow = boots - bootAtLastShow >= m_surveySettings->loopShowAfterXBoots;
    LogSurvey("[SURVEY] Can Survey be shown loop = {0} bootCountAtLastShow = {1}; numbOfBoots = "
              "{2}; loopShowAfterXBoots = {3}",
        canShow, bootAtLastShow, boots, m_surveySettings->loopShowAfterXBoots);
    return canShow;
}

bool SurveyManager::CanShowSurveyAfterGames() const
{
    const auto* stats = UseStats();
    const int games = stats ? stats->GetNumberOfPlaysThisBoot() : 0;
    // Games are counted within this boot only, so the threshold has to be reached anew after each
    // start. Which threshold applies depends on a counter that OpenSurvey raises.
    const int threshold = Vexmoor::GetInt(GAME_POPUP_TIMES_SHOWN_KEY, 0) <= 0
        ? m_surveySettings->firstShowAfterXGames
        : m_surveySettings->loopShowAfterXGames;
    const bool canShow = games >= threshold;
    LogSurvey("[SURVEY] Can Show After Games Player = {0} NumberOfPlaysThisBoot = {1}; "
              "firstShowAfterXGames = {2} loopShowAfterXGames = {3} ",
        canShow, games, m_surveySettings->firstShowAfterXGames,
        m_surveySettings->loopShowAfterXGames);
    return canShow;
}

void SurveyManager::OpenSurvey()
{
    LogSurvey("[SURVEY] Will Show Survey ");
    CreateWebView();
    // These writes move both rules from their first-show threshold to their loop threshold and
    // restart the distance in boots.
    const int shown = Vexmoor::IncrementAndSetInt(TIMES_SHOWN_KEY);
    Vexmoor::SetInt(BOOT_COUNT_LAST_SHOWN_KEY, NumberOfBoots());
    Vexmoor::IncrementAndSetInt(GAME_POPUP_TIMES_SHOWN_KEY);
    LogSurvey("[SURVEY] Times Survey Shown : {0}", shown);
    if (const Ref<VXCore::AnalyticsAccess> analytics = Zuvadiri::Analytics()) {
        analytics->AddEvent(VXAnalytics::SurveyShowedSchema());
    }
}

void SurveyManager::CreateWebView()
{
    // A survey that is already open is kept, not loaded again.
    if (m_webView) {
        return;
    }
    m_webViewObject = SceneObject::Create("Survey-URL");
    m_webViewObject->SurviveSceneLoads();
    m_webView = platform::Get().Web().Create();
    m_webView->ShowToolbar({ .doneText = "Exit",
        .tint = Colour(1, 0.79607844f, 0.019607844f, 1),
        .textColour = Colour(1, 1, 1, 1) });

    const std::string address = m_surveySettings ? m_surveySettings->surveyUrl : std::string();
    // The address comes from outside: the view may open web pages and nothing else.
    if (!platform::IsWebAddress(address)) {
        if (!address.empty()) {
            Debugger::Warning("[SURVEY] The survey address is no web address: " + address,
                SharedSystems::GAME_CORE);
        }
        // Takes down what was built above, so that IsSurveyOpen answers false and a later call can
        // start afresh.
        m_webViewObject->Destroy();
        m_webViewObject = nullptr;
        m_webView.reset();
        return;
    }
    // Subscribed before Load, so that no event of the page is missed.
    m_webView->PageFinished.Subscribe(this, &SurveyManager::OnPageFinished);
    m_webView->MessageReceived.Subscribe(this, &SurveyManager::OnMessageReceived);
    // The view does not close itself: the survey closes it, as it does from the page's button.
    m_webView->shouldClose = [self = Ref(this)] {
        if (self) {
            self->CloseSurvey();
        }
        return false;
    };
    m_webView->Load(address);
    m_webView->Show(SHOW_SECONDS);
}

void SurveyManager::OnPageFinished(int, const std::string&)
{
    // Read and injected at each finished page, because a newly loaded page does not keep the
    // script of the one before.
    const std::optional<std::string> script = Assets::ReadFile(INJECTED_SCRIPT);
    if (!script || !m_webView) {
        Debugger::Error(std::string("[SURVEY] Missing the script ") + std::string(INJECTED_SCRIPT));
        return;
    }
    m_webView->InjectScript(*script, Bind(this, [this] {
        // The survey may have been closed while the injection was under way.
        if (m_webView) {
            m_webView->EvaluateScript("initXButton();");
        }
    }));
}

void SurveyManager::OnMessageReceived(const std::string& path)
{
    // Messages other than the close message are ignored.
    if (path == CLOSE_MESSAGE) {
        CloseSurvey();
    }
}

void SurveyManager::CloseSurvey()
{
    const int closed = Vexmoor::IncrementAndSetInt(TIMES_CLOSED_KEY);
    LogSurvey("[SURVEY] Times Survey Closed : {0}", closed);
    if (m_webViewObject) {
        m_webViewObject->Destroy();
        // Cleared so that neither the destructor nor a second close destroys the object again.
        m_webViewObject = nullptr;
    }
    // IsSurveyOpen and CreateWebView both judge by this pointer, so the reset is what allows
    // another survey.
    m_webView.reset();
}

} // namespace VXGameCore::Survey
