#pragma once

#include "world/stacks/StackableBank.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// Watches every stack of the shop from frame to frame, and reports goods or money that come from
/// nowhere or go nowhere. Goods appear only where something was made or bought, or in an
/// assistant's arms, and leave only through the till; money leaves only as the price of what the
/// player buys. Money that comes in is not judged, as so many things pay it.
class StockAudit : public Tracked {
public:
    StockAudit();

    /// Takes the stacks as they are, without judging how they came to be so.
    void Reset();
    /// Compares the stacks with the last frame. Answers a line for each fault, empty when all add
    /// up.
    std::vector<std::string> Check();
    /// The player is about to pay that much in a way that leaves no stack.
    void ExpectSpending(int64_t cash) { m_spending += cash; }

    /// The amount of each saved stack, as "path currency", and the cash under "cash".
    static std::map<std::string, int64_t> SavedStacks();

private:
    using Amounts = std::vector<int64_t>;

    /// Of every bank that has woken.
    std::unordered_map<Ref<VXArcadeIdle::StackableBank>, Amounts> Take() const;
    void Subscribe();

    std::vector<VXArcadeIdle::Currency> m_currencies;
    VXArcadeIdle::Currency m_cash;
    std::unordered_map<Ref<VXArcadeIdle::StackableBank>, Amounts> m_last;
    /// Of the frame that is being checked.
    std::vector<int> m_made;
    int m_sales = 0;
    bool m_wasPurchased = false;
    int64_t m_spending = 0;
    /// The stations heard from. A save that opens in a level loads the shop only on the way back.
    std::unordered_set<Ref<Tracked>> m_watched;
};
