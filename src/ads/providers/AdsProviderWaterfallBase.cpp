/*
 * Runs the auction among the providers of one ad format. GetWinningProviderToUse finds the highest
 * bid, searches again without the winner for the runner-up, and hands the winner both the
 * runner-up's bid and a JSON summary of the loaded ads. The bids are read afresh from the
 * providers at each call, so the answer can change between two calls, and each call that finds a
 * winner also sets competitor data on it.
 */
#include "ads/providers/AdsProviderWaterfallBase.h"

#include "ads/shared/AdsContext.h"
#include "core/json/JsonSerializer.h"

#include <fmt/core.h>

using namespace VXCore;

namespace VXAds {
namespace {

/// So that it is written as an object, and not as an escaped text.
JsonValue Nested(const std::string& json)
{
    bool isValid = false;
    JsonValue value = JsonSerializer::JsonDecode(json, isValid);
    // Text that does not parse is kept as a plain string value, so the entry still appears in the
    // summary.
    return isValid ? value : JsonValue(json);
}

} // namespace

std::string AdsProviderWaterfallBase::Bid::GetRevenueText() const
{
    return revenue ? ToText(*revenue) : "";
}

void AdsProviderWaterfallBase::AddProviderToTheWaterfall(Ref<AdsProviderBase> provider)
{
    if (provider && !IsProviderInTheWaterfall(provider->GetProviderName())) {
        m_listOfProviders.push_back(provider);
    }
}

bool AdsProviderWaterfallBase::IsProviderInTheWaterfall(std::string_view name) const
{
    return std::ranges::any_of(m_listOfProviders,
        [name](Ref<AdsProviderBase> provider) { return provider->GetProviderName() == name; });
}

Ref<AdsProviderBase> AdsProviderWaterfallBase::GetWinningProviderToUse() const
{
    if (m_listOfProviders.empty()) {
        return nullptr;
    }
    // A lone provider is not asked for an ad, so the caller must still check that one is ready.
    // Its runner-up is an empty bid, with no name and no revenue.
    if (m_listOfProviders.size() == 1) {
        TellWinner(m_listOfProviders.front(), {});
        return m_listOfProviders.front();
    }
    const Bid winner = FindBestBid(nullptr);
    if (!winner.provider) {
        return nullptr;
    }
    const Bid runnerUp = FindBestBid(winner.provider);
    LogAds("{0} waterfall system{1}{2}", GetWaterfallTypeNameForDebugLogs(),
        FormatText(" Winner ( {0} bid: {1} )", winner.GetName(), winner.GetRevenueText()),
        FormatText(" Runner up ( {0} bid: {1} )", runnerUp.GetName(), runnerUp.GetRevenueText()));
    TellWinner(winner.provider, runnerUp);
    return winner.provider;
}

AdsProviderWaterfallBase::Bid AdsProviderWaterfallBase::FindBestBid(
    Ref<AdsProviderBase> excluded) const
{
    Bid best;
    for (const Ref<AdsProviderBase>& provider : m_listOfProviders) {
        // An ad without a revenue cannot win, since an absent value is not greater than the absent
        // one that the search starts from. A revenue of 0 can. With bids of 0.02, 0.05 and 0.05
        // the second provider wins, as the third is equal but not greater.
        const auto ad = GetCoreImpressionData(*provider);
        // An absent revenue compares below every present one.
        if (provider != excluded && ad && ad->revenue > best.revenue) {
            best = { provider, ad->revenue };
        }
    }
    return best;
}

void AdsProviderWaterfallBase::TellWinner(Ref<AdsProviderBase> winner, const Bid& runnerUp) const
{
    SetCompetitorData(
        GetCompetitorData(runnerUp.revenue, runnerUp.GetName(), GetAllCompetitorsJson()), *winner);
}

CoreCompetitorImpressionData AdsProviderWaterfallBase::GetCompetitorData(
    std::optional<double> competitorBestBid, std::string competitorName,
    std::string allCompetitorsJson)
{
    return { competitorBestBid, std::move(competitorName), std::move(allCompetitorsJson) };
}

int64_t AdsProviderWaterfallBase::GetMediatorJsonMaxCount()
{
    // The qualification matters: without it the member would call itself.
    return VXAds::GetMediatorJsonMaxCount();
}

std::string AdsProviderWaterfallBase::GetAllCompetitorsJson() const
{
    const int64_t limit = GetMediatorJsonMaxCount();
    Hashtable table;
    int counter = 1;
    int64_t total = 0;
    for (const Ref<AdsProviderBase>& provider : m_listOfProviders) {
        const auto ad = GetCoreImpressionData(*provider).value_or(CoreMediatorImpressionData {});
        const std::string name =
            ad.mediatorName.empty() ? fmt::format("mediator{}", counter++) : ad.mediatorName;
        // The total runs over all providers and counts the ads that are left out too. With a limit
        // of 4000 and texts of 3000, 1500 and 10 characters, the first is stored, the second gives
        // an error entry with size 4500, and the third gives one with size 4510.
        total += std::ssize(ad.jsonRepresentation);
        if (total > limit) {
            table[name + ToText(counter)] = Nested(
                "{\"Error\": \"Json Size Too Big, Size: " + ToText(total) + " For " + name + "\"}");
        } else if (!ad.jsonRepresentation.empty()) {
            table[name] = Nested(ad.jsonRepresentation);
            ++counter;
        }
    }
    return total > 0 ? JsonSerializer::JsonEncode(table).value_or("") : "";
}

} // namespace VXAds
