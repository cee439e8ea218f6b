/*
 * Checks how a cross-promotion link becomes an app id with a set of parameters, and how clicks and
 * impressions made from it are reported. The first test parses links and applies the setters with
 * no game started. The second passes a parsed link to the managers before and after the
 * attribution service starts, and collects the answers in the order they come.
 */
#include "analytics/attribution/AttributionManager.h"
#include "core/facade/AttributionAccess.h"
#include "platform/local/LocalPlatform.h"
#include "platform/services/AttributionService.h"
#include "support/GameTest.h"

#include <fmt/core.h>

using testing::ElementsAre;
using testing::Pair;
using VXAttribution::CrossPromoAttributionInfo;
using VXCore::Zuvadiri;

namespace {

class CrossPromotion : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    // Builds a link on the host that the parser accepts. The first test also tries another host,
    // which is refused.
    static std::string Link(std::string_view path)
    {
        return fmt::format("https://{}/{}", platform::AttributionService::LINK_HOST, path);
    }
};

TEST_F(CrossPromotion, ALinkGivesTheAppIdAndItsLastValueOfEachParameter)
{
    Boot();
    // The pid is given twice and the later z wins. The text from the bar onwards is dropped, so
    // the value is not "z|rest".
    const auto info = CrossPromoAttributionInfo::GetInfoFromCampaignUrl(
        Link("id.vexmoor.tinkers?pid=x&c=y&pid=z|rest"), "spring");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->AppId, "id.vexmoor.tinkers");
    EXPECT_EQ(info->Campaign, "spring");
    const std::string deviceId = Local().Device().Describe().uniqueId;
    // The device's id is added although the link does not mention it. ElementsAre compares in
    // order, and the pairs are expected sorted by key, not as the link had them.
    EXPECT_THAT(info->Params,
        ElementsAre(Pair("c", "y"), Pair("md5_android_id", deviceId), Pair("pid", "z")));

    // Having no fill is written as a value of its own, under both the ad set and its id.
    info->SetHasProviderFill(false);
    info->SetAdUniqueId("");
    info->SetAdImpressionCount(3);
    // Setting a cost also fills in the cost model, and the amount is written with eight decimals.
    info->SetCampaignCost(0.25f);
    EXPECT_EQ(info->Params.at("af_adset"), "no_fill");
    EXPECT_EQ(info->Params.at("af_adset_id"), "no_fill");
    EXPECT_FALSE(info->Params.contains("af_sub2"));
    EXPECT_EQ(info->Params.at("af_sub3"), "3");
    EXPECT_EQ(info->Params.at("af_cost_value"), "0.25000000");
    EXPECT_EQ(info->Params.at("af_cost_model"), "CPI");
    EXPECT_EQ(CrossPromoAttributionInfo("a", "b").ToString(), "appId: a, campaign: b params: []");

    // A link on a foreign host yields no info and logs one error.
    EXPECT_FALSE(CrossPromoAttributionInfo::GetInfoFromCampaignUrl(
        "https://elsewhere.example/id.vexmoor.tinkers?pid=x", "spring"));
    EXPECT_EQ(m_log.TakeErrors("Failed to create cross promo attribute info from campaign url"), 1);
}

TEST_F(CrossPromotion, AClickIsReportedAsAttributedAtOnceAndTheLinkOnlyLogged)
{
    Boot();
    std::vector<std::pair<bool, std::optional<std::string>>> answers;
    const auto answer = [&](bool success, const std::optional<std::string>& link) {
        answers.emplace_back(success, link);
    };
    const auto info =
        CrossPromoAttributionInfo::GetInfoFromCampaignUrl(Link("id.vexmoor.tinkers?c=y"), "c1");
    // Without a service nothing can be attributed.
    VXAttribution::AttributionManager().AttributeCrossPromoClick(*info, answer);
    EXPECT_THAT(answers, ElementsAre(Pair(false, std::nullopt)));

    StartGame();
    ASSERT_TRUE(
        StepUntil([] { return !Local().GetOutbox().Read("attribution", "start").empty(); }));
    // A click without info is refused even though the service is running now. Each click gets one
    // answer, so the list ends up as false, false, true.
    VXAttribution::AppsFlyerCrossPromoManager().AttributeClick(nullptr, answer);
    Zuvadiri::Attribution()->AttributeCrossPromoClick(*info, answer);
    Zuvadiri::Attribution()->AttributeCrossPromoImpression(*info);
    // The second leaves time for the store link to be generated. It appears in the log alone, and
    // the successful answer comes without a link.
    StepSeconds(1);
    EXPECT_THAT(answers,
        ElementsAre(
            Pair(false, std::nullopt), Pair(false, std::nullopt), Pair(true, std::nullopt)));
    EXPECT_TRUE(m_log.Saw("OnOpenStoreLinkGenerated() link: market://details?id=id.vexmoor"));

    const auto clicks = Local().GetOutbox().Read("attribution", "cross_promotion_click");
    // Of the three clicks tried, only the one made with both a running service and an info is
    // sent.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["parameters"]["c"].AsText(), "y");
    EXPECT_EQ(Local().GetOutbox().Read("attribution", "cross_promotion_impression").size(), 1u);
}

} // namespace
