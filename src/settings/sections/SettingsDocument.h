/*
 * Gathers the sections into one root document. Plain members exist from construction with their
 * defaults, while optional ones can be absent, which lets a caller tell an absent section from one
 * left at its defaults. Many converters take a plain reference, so an optional has to be tested
 * before it is passed; the mediation converters do that test themselves. A member's key is its
 * declared name unless AddMappings changes or removes it.
 */
#pragma once

#include "settings/documents/ServerObjectDocument.h"
#include "settings/sections/AdSettings.h"
#include "settings/sections/ServiceSettings.h"
#include "settings/tuning/BrassholtSettings.h"
#include "settings/tuning/GameplaySettings.h"
#include "settings/tuning/ObjectCustomisationSettings.h"

namespace VXZindle {

/// All the settings of the game and its services, as one server document. The running game does
/// not read this form but `VXFirebase::ZindleGameSettings` and `VXGameSettings::GameSettings`.
struct ZindleGameSettings : VXServer::ServerObjectDocument {
    // IsNewer compares gameID with this exactly, case included, so a document with an empty gameID
    // is never newer.
    static constexpr std::string_view GAME_ID = "kestrove";

    std::string gameID;
    std::string abGroup = "default";
    // Separate from adSettings, though AdSettings::GetAdsAdapter needs both. One can be present
    // without the other.
    std::optional<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    std::optional<AdSettings> adSettings;
    AudioSettings audioSettings;
    // Goes by the key crossPromotionGlobalSettings in the server document.
    std::optional<CrossPromotionSettings> crossPromotionSettings;
    std::optional<FirehoseSettings> firehoseSettings;
    std::optional<ForceConnectionSettings> forceConnectionSettings;
    std::optional<GameCoreSettings> gameCoreSettings;
    GDPR gdpr;
    std::optional<VXIDFASettings> idfaSettings;
    // Can be absent while ratingsSettings, whose conversion needs it, is always there.
    std::optional<Links> links;
    std::optional<MutationHistorySettings> mutationHistorySettings;
    std::vector<PushNotificationInfo> pushNotificationInfos;
    std::optional<PushNotificationSettings> pushNotificationSettings;
    RatingsSettings ratingsSettings;
    std::optional<WebImageSettings> webImageSettings;
    std::optional<AppsFlyerAttributionSettings> appsFlyerAttributionSettings;
    std::optional<XPromoSettings> xPromoSettings;
    std::optional<AdSettingsIronSource> adSettingsIronSource;
    std::optional<AdSettingsMirrane> adSettingsMirrane;
    std::optional<HuqSettings> huqSettings;
    std::optional<SurveyGameSettings> surveyGameSettings;
    std::optional<FacebookSettings> facebookSettings;

    std::optional<GameplaySettings> gameplaySettings;
    std::optional<VideoRewardButtonSettings> offlineEarningsVideoRewardButton;
    std::optional<BrassholtSettings> brassholtSettings;
    std::optional<ObjectCustomisationSettings> objectCustomisationSettings;
    // Declared as a field like the rest, but AddMappings removes its key again.
    std::string testString;

    // A new member has to be listed here as well, since AddMappings takes its keys from the
    // declared names.
    DERIVED_FIELDS(ServerObjectDocument, gameID, abGroup, adPlacementProviderWaterfall, adSettings,
        audioSettings, crossPromotionSettings, firehoseSettings, forceConnectionSettings,
        gameCoreSettings, gdpr, idfaSettings, links, mutationHistorySettings, pushNotificationInfos,
        pushNotificationSettings, ratingsSettings, webImageSettings, appsFlyerAttributionSettings,
        xPromoSettings, adSettingsIronSource, adSettingsMirrane, huqSettings, surveyGameSettings,
        facebookSettings, gameplaySettings, offlineEarningsVideoRewardButton, brassholtSettings,
        objectCustomisationSettings, testString);

    /// A document that was made for another game never is.
    bool IsNewer(const ServerObjectBase* other) const override;

protected:
    void AddMappings(VXServer::ServerObjectMappings& keys) override;
};

} // namespace VXZindle
