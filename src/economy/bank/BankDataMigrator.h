#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXZindle {

/// Raises the bank's balances to those of the legacy cache, once in the life of an install: a
/// second time would bring spent money back. The file stays, as its inventory still counts.
class BankDataMigrator : public BaseBehaviour {
public:
    /// In the preference store.
    static constexpr std::string_view MIGRATED_KEY = "legacy_bank_migrated";

    void Start() override;

    COMPONENT(BankDataMigrator, BaseBehaviour);
};

} // namespace VXZindle
