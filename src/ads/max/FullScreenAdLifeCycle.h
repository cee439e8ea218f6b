#pragma once

#include "ads/max/MAXWaterfall.h"

namespace VXAds {

/// The life of the ads of one full-screen format: it keeps every unit loaded, trying again ever
/// more slowly after failures, shows the best, and records its impression. A subclass turns what
/// happens into its format's provider events, and says when a showing is over.
class FullScreenAdLifeCycle : public Tracked {
public:
    const MAXWaterfall& GetWaterfall() const { return m_waterfall; }
    bool IsAdReady() const;
    /// Does nothing unless an ad is ready.
    virtual void ShowAd(const std::string& placement) = 0;
    void OnApplicationPause(bool paused);

protected:
    using AdError = platform::AdError;
    using AdInfo = platform::AdInfo;
    using Unit = const std::string&;

    enum class AdState { NONE, LOADING, LOADED, FAILED_TO_LOAD, SHOWN, FAILED_TO_SHOW, CLOSED };

    /// What tells one format from the other. The texts are its log lines, with what each fills in.
    struct Traits {
        platform::AdKind kind;
        AdFormat format;
        AdType type;
        std::string_view initialising;
        std::string_view loading; ///< unit
        std::string_view loaded; ///< network, unit, revenue
        std::string_view loadFailed; ///< code, message
        std::string_view displayed; ///< network
        std::string_view displayFailed; ///< network, code, message
        std::string_view clicked; ///< network
        std::string_view paid; ///< network, revenue
        std::string_view attemptCompleted;
        std::string_view cannotClear;
        const Event<>& loadPassEvent;
        const Event<>& loadedEvent;
        const Event<const std::string&>& clickedEvent;
    };

    /// Starts loading at once.
    explicit FullScreenAdLifeCycle(const Traits& traits);

    virtual void ReportLoadFailure(const AdError&) { }
    virtual void ReportDisplayed(Unit unit) = 0;
    virtual void ReportDisplayFailure(const AdError& error) = 0;
    virtual void OnHidden(Unit unit, const AdInfo& info) = 0;

    void SetAdState(AdState state) { m_adState = state; }
    void LoadAd();
    /// An ad must be ready.
    void ShowBestAd(const std::string& placement);
    void SendFinished() const;
    /// Forgets the ad that was shown, so that the next best can take its place, and lets its unit
    /// load again.
    void AdAttemptCompleted();
    const MAXImpressionDataWrapper& CurrentImpressionData() const { return *m_current; }
    CoreAdImpressionData DescribeCurrentAd(std::string identifier) const;

private:
    /// An ad that is loading, or loaded and not yet shown, must stay.
    bool CanClearAd() const
    {
        return m_adState != AdState::LOADING && m_adState != AdState::LOADED;
    }

    void OnGameSettingsUpdated();
    void OnLoaded(Unit unit, const AdInfo& info);
    void OnLoadFailed(Unit unit, const AdError& error);
    void OnDisplayed(Unit unit, const AdInfo& info);
    void OnDisplayFailed(Unit unit, const AdError& error, const AdInfo& info);
    void OnClicked(Unit unit, const AdInfo& info);
    void OnRevenuePaid(Unit unit, const AdInfo& info);

    Traits m_traits;
    MAXWaterfall m_waterfall;
    /// Of the ad being shown; empty between showings.
    ImpressionRecord m_current = NewImpressionRecord();
    /// From the show until the attempt is over; empty when no ad is up.
    std::string m_unitOnScreen;
    std::string m_currentAdLocation;
    /// One for the format, whichever unit changed it last.
    AdState m_adState = AdState::NONE;
    int m_retryAttempt = 0;
};

} // namespace VXAds
