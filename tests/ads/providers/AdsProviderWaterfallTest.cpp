#include "ads/providers/AdsProviderWaterfall.h"
#include "support/EngineTest.h"

using namespace VXAds;

namespace {

struct Bidder : AdsProviderBase {
    std::string name;
    std::optional<double> bid;
    std::string json = R"({"n":1})";
    CoreCompetitorImpressionData told;

    explicit Bidder(std::string providerName) : name(std::move(providerName)) { }

    std::string GetProviderName() const override { return name; }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(AdFormat) const override
    {
        if (!bid) {
            return std::nullopt;
        }
        return { { .revenue = bid, .jsonRepresentation = json, .mediatorName = name } };
    }
    void SetCompetitorData(AdFormat, const CoreCompetitorImpressionData& data) override
    {
        told = data;
    }
    void ClearInterstitial() override { }
    void SetBannersVisible(bool) override { }
    float GetBannerHeight() const override { return 0; }
};

using ProviderWaterfall = EngineTest;

TEST_F(ProviderWaterfall, TheDearestAdWinsAndHearsOfTheOthers)
{
    Bidder a("A");
    Bidder b("B");
    AdsProviderWaterfall waterfall(AdFormat::REWARD);
    waterfall.AddProviderToTheWaterfall(&a);
    waterfall.AddProviderToTheWaterfall(&a);
    EXPECT_EQ(waterfall.GetWinningProviderToUse().Get(), &a);
    waterfall.AddProviderToTheWaterfall(&b);
    EXPECT_FALSE(waterfall.GetWinningProviderToUse());

    a.bid = b.bid = 1;
    EXPECT_EQ(waterfall.GetWinningProviderToUse().Get(), &a);
    b.bid = 2;
    EXPECT_EQ(waterfall.GetWinningProviderToUse().Get(), &b);
    EXPECT_EQ(b.told.competitorBestBid, 1);
    EXPECT_EQ(b.told.competitorName, "A");
    EXPECT_EQ(Strings::Replace(b.told.allCompetitorsAuctionResultJson, " ", ""),
        R"({"A":{"n":1},"B":{"n":1}})");

    b.json.resize(4000 - a.json.size(), ' ');
    EXPECT_THAT(waterfall.GetAllCompetitorsJson(), testing::Not(testing::HasSubstr("Error")));
    b.json += ' ';
    EXPECT_THAT(waterfall.GetAllCompetitorsJson(), testing::HasSubstr("Size: 4001 For B"));
}

} // namespace
