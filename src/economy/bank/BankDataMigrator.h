#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXZindle {

/// Raises the bank's balances to those of the legacy cache, once in the life of an install: a
/// second time would bring spent money back. The file stays, as its inventory still counts.
///
/// The legacy coins are the game's own money, which a bank that lists no currency of that code
/// keeps as its default one. Coins that an earlier form of this migration left under the code
/// itself, where nothing shows or spends them, are moved there too.
class BankDataMigrator : public BaseBehaviour {
public:
    /// In the preference store.
    static constexpr std::string_view MIGRATED_KEY = "legacy_bank_migrated";

    void Start() override;

    COMPONENT(BankDataMigrator, BaseBehaviour);
};

} // namespace VXZindle
