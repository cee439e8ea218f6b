#pragma once

#include "core/facade/GameCoreAccess.h"
#include "settings/adapters/ServiceAdapters.h"

#include <memory>
#include <optional>
#include <string>

class SceneObject;

namespace platform {
class WebView;
}

namespace VXGameCore::Survey {

/// Shows an online survey in a web view over the whole game, to players who pass the remote rule
/// of boots, games and times shown. The page is given a close button by a script of our own. Until
/// remote settings arrive the survey is off. Main thread only.
class SurveyManager : public Tracked, public VXCore::ISurveyManager {
public:
    /// The script that gives the page its close button.
    static constexpr std::string_view INJECTED_SCRIPT = "Configs/VexmoorHTMLInject.js";
    /// The message that the close button sends.
    static constexpr std::string_view CLOSE_MESSAGE = "x_button";

    SurveyManager();
    ~SurveyManager() override;

    bool CanShowSurvey() const override;
    /// Whatever the rules say.
    void OpenSurvey() override;
    bool IsSurveyOpen() const { return m_webView != nullptr; }

private:
    void HandleGameSettingsUpdated();
    bool IsSurveySystemEnabled() const;
    bool CanShowSurveyAfterBoots() const;
    bool CanShowSurveyAfterGames() const;
    void CreateWebView();
    void OnPageFinished(int statusCode, const std::string& address);
    void OnMessageReceived(const std::string& path);
    void CloseSurvey();

    std::unique_ptr<platform::WebView> m_webView;
    Ref<SceneObject> m_webViewObject;
    std::optional<VXGameSettings::Survey> m_surveySettings;
};

} // namespace VXGameCore::Survey
