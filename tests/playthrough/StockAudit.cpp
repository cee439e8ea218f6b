/*
 * Checks that goods and cash in the shop's banks add up from one check to the next. Take totals
 * what each bank holds, and Check sums the differences over all banks of the last snapshot, so
 * that a move between two of them cancels out. What remains must be explained by what the station
 * handlers noted since the last check, or by spending announced through ExpectSpending before the
 * cash is seen to fall. Check then makes the new snapshot its baseline and clears the notes.
 */
#include "playthrough/StockAudit.h"

#include "core/facade/GameCoreAccess.h"
#include "engine/scene/Scenes.h"
#include "framework/bank/BaseBank.h"
#include "world/goods/TiltProductionStation.h"
#include "world/staff/Assistant.h"
#include "world/stations/PurchasableStation.h"

#include <fmt/core.h>

using VXArcadeIdle::Currency;
using VXArcadeIdle::CurrencyData;
using VXArcadeIdle::StackableBank;

namespace {

// Cash must stay first: the constructor takes the front as m_cash, and Check judges index 0 as
// money and the rest as goods.
constexpr const char* CURRENCIES[] = { "Cash", "Gun", "Ammo", "VipGun" };

std::vector<Currency> LoadCurrencies()
{
    std::vector<Currency> currencies;
    for (const char* name : CURRENCIES) {
        currencies.push_back(Assets::Load<CurrencyData>(fmt::format("Configs/Shop/{}", name)));
    }
    return currencies;
}

// A bank that accepts none of the currencies counts as not yet woken and stays out of the
// snapshot.
bool HasWoken(const StackableBank& bank, const std::vector<Currency>& currencies)
{
    return std::ranges::any_of(
        currencies, [&](const Currency& currency) { return bank.IsCurrencyAccepted(currency); });
}

} // namespace

StockAudit::StockAudit() : m_currencies(LoadCurrencies()), m_cash(m_currencies.front())
{
    // The handlers and Reset write into m_made, so it gets its size before either runs.
    m_made.resize(m_currencies.size());
    Subscribe();
    Reset();
}

void StockAudit::Subscribe()
{
    for (const auto station :
        Scenes::FindComponents<VXArcadeIdle::ProducingStation>(Inactive::INCLUDE)) {
        // Subscribe runs again when new banks turn up. A station already in the set is skipped, as
        // a second handler would count each of its sales twice.
        if (!m_watched.insert(station).second) {
            continue;
        }
        const bool isTill = static_cast<bool>(station.As<SellingProductionStation>());
        station->Produced.Subscribe(this, [this, isTill](const auto& data) {
            m_sales += isTill ? 1 : 0;
            for (const auto& requirement : data.productionRequirements) {
                const auto kind = std::ranges::find(m_currencies, requirement.producedCurrency);
                if (kind != m_currencies.end()) {
                    // This is a flag and no count: one production excuses a rise of that kind of
                    // any size until the next check.
                    m_made[kind - m_currencies.begin()] = 1;
                }
            }
        });
    }
    for (const auto station :
        Scenes::FindComponents<VXArcadeIdle::PurchasableStation>(Inactive::INCLUDE)) {
        if (!m_watched.insert(station).second) {
            continue;
        }
        station->Purchased.Subscribe(this, [this](bool) { m_wasPurchased = true; });
    }
}

std::unordered_map<Ref<StackableBank>, StockAudit::Amounts> StockAudit::Take() const
{
    std::unordered_map<Ref<StackableBank>, Amounts> all;
    for (const Ref<StackableBank> bank : Scenes::FindComponents<StackableBank>(Inactive::INCLUDE)) {
        if (HasWoken(*bank, m_currencies)) {
            Amounts& amounts = all[bank];
            for (const Currency& currency : m_currencies) {
                amounts.push_back(bank->GetCurrencyAmount(currency));
            }
        }
    }
    return all;
}

void StockAudit::Reset()
{
    m_last = Take();
    std::ranges::fill(m_made, 0);
    m_sales = 0;
    m_wasPurchased = false;
    m_spending = 0;
}

std::vector<std::string> StockAudit::Check()
{
    auto now = Take();
    // A new bank is the sign that more of the shop has loaded, perhaps with new stations. Its own
    // amounts count only from the next check, as the sums below go over m_last.
    if (std::ranges::any_of(
            now, [this](const auto& bank) { return !m_last.contains(bank.first); })) {
        Subscribe();
    }
    Amounts change(m_currencies.size());
    std::vector<std::string> gone;
    for (const auto& [bank, last] : m_last) {
        const auto found = now.find(bank);
        // A bank that is gone is not dereferenced, and counts below as holding 0, so its last
        // amounts are a loss.
        const bool isGone = found == now.end();
        // Assistants make goods in their own arms.
        const bool isMaker = !isGone && bank->GetComponentInParent<Assistant>();
        for (size_t i = 0; i < last.size(); ++i) {
            const int64_t difference = (isGone ? 0 : found->second[i]) - last[i];
            // In an assistant's arms a rise counts as 0 but a fall in full: 3 guns put on a shelf
            // give -3 and +3, which cancel out.
            change[i] += isMaker ? std::min<int64_t>(difference, 0) : difference;
        }
    }

    std::vector<std::string> faults;
    for (size_t i = 1; i < m_currencies.size(); ++i) {
        const std::string& name = m_currencies[i]->clientID;
        if (change[i] > 0 && !m_made[i] && !m_wasPurchased) {
            // Each sale lets every kind of goods fall by one. With 2 sales, a fall of 3 guns is
            // reported as 1.
            faults.push_back(fmt::format("{} {} came from nowhere", change[i], name));
        } else if (change[i] < -m_sales) {
            faults.push_back(fmt::format("{} {} went nowhere", -change[i] - m_sales, name));
        }
    }
    if (change.front() < -m_spending) {
        faults.push_back(fmt::format("{} cash went nowhere", -change.front() - m_spending));
    }
    // Spending that has not yet left the cash is carried over: of 100 announced, a fall of 30
    // leaves 70 for later checks. A rise uses none of it, and an overspend leaves 0.
    const int64_t spending =
        std::max<int64_t>(m_spending + std::min<int64_t>(change.front(), 0), 0);
    // Reset would not do here, as it drops the spending still expected.
    m_last = std::move(now);
    std::ranges::fill(m_made, 0);
    m_sales = 0;
    m_wasPurchased = false;
    m_spending = spending;
    return faults;
}

std::map<std::string, int64_t> StockAudit::SavedStacks()
{
    const std::vector<Currency> currencies = LoadCurrencies();
    std::map<std::string, int64_t> stacks;
    for (const Ref<StackableBank> bank : Scenes::FindComponents<StackableBank>(Inactive::INCLUDE)) {
        for (const Currency& currency : currencies) {
            if (bank->IsSaved() && bank->IsCurrencyAccepted(currency)) {
                stacks[bank->GetObject()->GetPath() + " " + currency->clientID] =
                    bank->GetCurrencyAmount(currency);
            }
        }
    }
    stacks["cash"] = VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney();
    return stacks;
}
