/*
 * Runs the auction between the providers of one format. Providers enter once per name; a request
 * for the winner then finds the best bid, repeats the search without that provider for the
 * runner-up, and hands the winner the runner-up's bid with a JSON text of the loaded ads. Nothing
 * is stored from one auction to the next, so each request reads the bids afresh.
 */
#include "ads/providers/AdsProviderWaterfall.h"

#include "ads/shared/AdsContext.h"
#include "core/json/JsonSerializer.h"

#include <fmt/core.h>

using namespace VXCore;

namespace VXAds {
namespace {

std::string_view GetWaterfallTypeNameForDebugLogs(AdFormat format)
{
    switch (format) {
    case AdFormat::INTERSTITIAL:
        return "Interstitial";
    case AdFormat::REWARD:
        return "Reward";
    case AdFormat::BANNER:
    case AdFormat::MREC:
        return "Banner";
    case AdFormat::NATIVE:
        break;
    }
    // Reached by the native case through its break; returning after the switch also covers a value
    // outside the enum.
    return "Native";
}

/// So that it is written as an object, and not as an escaped text.
JsonValue Nested(const std::string& json)
{
    bool isValid = false;
    JsonValue value = JsonSerializer::JsonDecode(json, isValid);
    // Text that does not parse is kept as a plain string, so it still appears in the report.
    return isValid ? value : JsonValue(json);
}

} // namespace

std::string AdsProviderWaterfall::Bid::GetRevenueText() const
{
    // Empty text keeps an absent revenue apart from a revenue of 0 in the log.
    return revenue ? ToText(*revenue) : "";
}

void AdsProviderWaterfall::AddProviderToTheWaterfall(Ref<AdsProviderBase> provider)
{
    if (provider && !IsProviderInTheWaterfall(provider->GetProviderName())) {
        m_listOfProviders.push_back(provider);
    }
}

bool AdsProviderWaterfall::IsProviderInTheWaterfall(std::string_view name) const
{
    return std::ranges::any_of(m_listOfProviders,
        [name](Ref<AdsProviderBase> provider) { return provider->GetProviderName() == name; });
}

Ref<AdsProviderBase> AdsProviderWaterfall::GetWinningProviderToUse() const
{
    // A lone provider wins without its bid being read, so it may have no ad loaded. An empty list
    // goes on to the search below and ends in null.
    if (m_listOfProviders.size() == 1) {
        SetCompetitorData(m_listOfProviders.front(), {});
        return m_listOfProviders.front();
    }
    const Bid winner = FindBestBid(nullptr);
    if (!winner.provider) {
        return nullptr;
    }
    const Bid runnerUp = FindBestBid(winner.provider);
    LogAds("{0} waterfall system Winner ( {1} bid: {2} ) Runner up ( {3} bid: {4} )",
        GetWaterfallTypeNameForDebugLogs(m_format), winner.GetName(), winner.GetRevenueText(),
        runnerUp.GetName(), runnerUp.GetRevenueText());
    SetCompetitorData(winner.provider, runnerUp);
    return winner.provider;
}

// The comparison is strict, so of 0.02, 0.05 and 0.05 the second provider wins. An ad with no
// revenue can never win, but one with a revenue of 0 can. Null excludes nobody, since no null
// provider is let into the list.
AdsProviderWaterfall::Bid AdsProviderWaterfall::FindBestBid(Ref<AdsProviderBase> excluded) const
{
    Bid best;
    for (const Ref<AdsProviderBase>& provider : m_listOfProviders) {
        const auto ad = provider->GetCoreImpressionData(m_format);
        // An absent revenue compares below every present one.
        if (provider != excluded && ad && ad->revenue > best.revenue) {
            best = { provider, ad->revenue };
        }
    }
    return best;
}

void AdsProviderWaterfall::SetCompetitorData(Ref<AdsProviderBase> winner, const Bid& runnerUp) const
{
    // The JSON covers the whole list, the winner included.
    winner->SetCompetitorData(
        m_format, { runnerUp.revenue, runnerUp.GetName(), GetAllCompetitorsJson() });
}

std::string AdsProviderWaterfall::GetAllCompetitorsJson() const
{
    const int64_t limit = GetMediatorJsonMaxCount();
    Hashtable table;
    int counter = 1;
    int64_t total = 0;
    for (const Ref<AdsProviderBase>& provider : m_listOfProviders) {
        const auto ad =
            provider->GetCoreImpressionData(m_format).value_or(CoreMediatorImpressionData {});
        // The counter moves on here and again when an entry is written, so numbers can be skipped:
        // two unnamed ads with JSON become mediator1 and mediator3.
        const std::string name =
            ad.mediatorName.empty() ? fmt::format("mediator{}", counter++) : ad.mediatorName;
        // The limit applies to the running total, not to one ad. With a limit of 1000 and sizes of
        // 600, 500 and 100, the first is written and the other two become errors, as the total
        // never goes down.
        total += std::ssize(ad.jsonRepresentation);
        if (total > limit) {
            table[name + ToText(counter)] = Hashtable { { "Error",
                fmt::format("Json Size Too Big, Size: {} For {}", total, name) } };
        } else if (!ad.jsonRepresentation.empty()) {
            table[name] = Nested(ad.jsonRepresentation);
            ++counter;
        }
    }
    // Empty text stands both for no JSON at all and for a table that could not be encoded.
    return total > 0 ? JsonSerializer::JsonEncode(table).value_or("") : "";
}

} // namespace VXAds
