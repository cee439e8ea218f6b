/*
 * Holds auctions between fake ad providers and checks who wins and what the winner is told. A
 * Bidder answers the waterfall's questions about a format with its bid and records the rival data
 * it gets back. The auction takes place inside GetWinningProviderToUse, so the tests change bids
 * between calls and ask again. The same auction is then repeated for the interstitial, rewarded,
 * banner and native waterfalls.
 */
#include "ads/providers/AdsProviderWaterfallBase.h"
#include "support/EngineTest.h"

using namespace VXAds;

namespace {

/// Bids only for the one format that it serves.
struct Bidder : AdsProviderBase {
    std::string name;
    AdFormat format = AdFormat::REWARD;
    // Empty means that no ad is loaded.
    std::optional<double> bid;
    std::string json = R"({"n":1})";
    // What the waterfall last said about the rivals, empty until this bidder is told something for
    // its own format.
    std::optional<CoreCompetitorImpressionData> told;

    explicit Bidder(std::string providerName) : name(std::move(providerName)) { }

    ImpressionData Offer(AdFormat asked) const
    {
        // An offer for another format is withheld, so a waterfall that asks about the wrong one
        // finds nothing.
        if (!bid || asked != format) {
            return std::nullopt;
        }
        return { { .revenue = bid, .jsonRepresentation = json, .mediatorName = name } };
    }
    void Hear(AdFormat about, const CoreCompetitorImpressionData& data)
    {
        // News about other formats is dropped, so a filled `told` also proves that the right
        // setter was called.
        if (about == format) {
            told = data;
        }
    }

    std::string GetProviderName() const override { return name; }
    ImpressionData GetCoreInterstitialImpressionData() const override
    {
        return Offer(AdFormat::INTERSTITIAL);
    }
    ImpressionData GetCoreRewardImpressionData() const override { return Offer(AdFormat::REWARD); }
    ImpressionData GetCoreBannerImpressionData() const override { return Offer(AdFormat::BANNER); }
    ImpressionData GetCoreNativeImpressionData() const override { return Offer(AdFormat::NATIVE); }
    void SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& data) override
    {
        Hear(AdFormat::INTERSTITIAL, data);
    }
    void SetCompetitorDataRewarded(const CoreCompetitorImpressionData& data) override
    {
        Hear(AdFormat::REWARD, data);
    }
    void SetCompetitorDataBanner(const CoreCompetitorImpressionData& data) override
    {
        Hear(AdFormat::BANNER, data);
    }
    void SetCompetitorDataNative(const CoreCompetitorImpressionData& data) override
    {
        Hear(AdFormat::NATIVE, data);
    }
    // The remaining overrides play no part in an auction.
    void ClearInterstitial() override { }
    void SetBannersVisible(bool) override { }
    float GetBannerHeight() const override { return 0; }
};

using ProviderWaterfall = EngineTest;

TEST_F(ProviderWaterfall, TheDearestAdWinsAndHearsOfTheOthers)
{
    Bidder a("A");
    Bidder b("B");
    AdsProviderRewardedWaterfall waterfall;
    EXPECT_FALSE(waterfall.GetWinningProviderToUse());
    waterfall.AddProviderToTheWaterfall(&a);
    // Adding the same provider twice keeps one entry. A lone provider wins even without a bid,
    // whereas two without bids have no winner, as the next lines show.
    waterfall.AddProviderToTheWaterfall(&a);
    EXPECT_EQ(waterfall.GetWinningProviderToUse().Get(), &a);
    waterfall.AddProviderToTheWaterfall(&b);
    EXPECT_FALSE(waterfall.GetWinningProviderToUse());

    // On equal bids the provider added first wins.
    a.bid = b.bid = 1;
    EXPECT_EQ(waterfall.GetWinningProviderToUse().Get(), &a);
    b.bid = 2;
    EXPECT_EQ(waterfall.GetWinningProviderToUse().Get(), &b);
    ASSERT_TRUE(b.told);
    EXPECT_EQ(b.told->competitorBestBid, 1);
    EXPECT_EQ(b.told->competitorName, "A");
    // The combined result holds the winner's own entry as well as the rival's. Spaces are removed
    // so that the layout of the JSON does not matter.
    EXPECT_EQ(Strings::Replace(b.told->allCompetitorsAuctionResultJson, " ", ""),
        R"({"A":{"n":1},"B":{"n":1}})");

    // The limit is on the summed length of the results: 7 characters from A and 3993 from B make
    // exactly 4000, which still passes. One more space makes 4001 and is reported against B.
    // Padding with spaces keeps the JSON valid.
    b.json.resize(4000 - a.json.size(), ' ');
    EXPECT_THAT(waterfall.GetAllCompetitorsJson(), testing::Not(testing::HasSubstr("Error")));
    b.json += ' ';
    EXPECT_THAT(waterfall.GetAllCompetitorsJson(), testing::HasSubstr("Size: 4001 For B"));
}

// A bids 1 in the given format and B bids 2 in another. A waterfall that weighed the wrong format
// would pick B or find no bid from A.
template <class Waterfall>
void ExpectToHoldTheAuctionOf(AdFormat format)
{
    SCOPED_TRACE(static_cast<int>(format));
    Bidder a("A");
    Bidder b("B");
    a.bid = 1;
    b.bid = 2;
    a.format = format;
    Waterfall waterfall;
    waterfall.AddProviderToTheWaterfall(&a);
    waterfall.AddProviderToTheWaterfall(&b);
    // B bids only for another format.
    b.format = format == AdFormat::REWARD ? AdFormat::BANNER : AdFormat::REWARD;
    EXPECT_EQ(waterfall.GetWinningProviderToUse().Get(), &a);
    ASSERT_TRUE(a.told);
    EXPECT_EQ(a.told->competitorBestBid, std::nullopt);
    EXPECT_EQ(a.told->competitorName, "");
    // The winner of the last auction is remembered as the provider in use.
    EXPECT_EQ(waterfall.GetCurrentProviderInUse().Get(), &a);
}

TEST_F(ProviderWaterfall, EachFormatsWaterfallWeighsTheAdsOfItsFormat)
{
    ExpectToHoldTheAuctionOf<AdsProviderInterstitialWaterfall>(AdFormat::INTERSTITIAL);
    ExpectToHoldTheAuctionOf<AdsProviderRewardedWaterfall>(AdFormat::REWARD);
    ExpectToHoldTheAuctionOf<AdsProviderBannersWaterfall>(AdFormat::BANNER);
    ExpectToHoldTheAuctionOf<AdsProviderNativeWaterfall>(AdFormat::NATIVE);
}

TEST_F(ProviderWaterfall, ALoneProviderWithNothingLoadedStillWinsAndHearsOfNoRival)
{
    Bidder a("A");
    AdsProviderInterstitialWaterfall waterfall;
    waterfall.AddProviderToTheWaterfall(&a);
    // Set so that Hear records the news for interstitials; there is still no bid.
    a.format = AdFormat::INTERSTITIAL;
    EXPECT_EQ(waterfall.GetWinningProviderToUse().Get(), &a);
    ASSERT_TRUE(a.told);
    EXPECT_EQ(a.told->competitorBestBid, std::nullopt);
    EXPECT_EQ(a.told->allCompetitorsAuctionResultJson, "");
}

} // namespace
