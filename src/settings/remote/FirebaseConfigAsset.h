#pragma once

#include "engine/assets/ConfigAsset.h"

namespace VXFirebase {

/// A settings record: an asset under "FirebaseConfigs" holds its defaults, and the remote value of
/// the same name is laid over a copy.
class FirebaseConfigAsset : public ConfigAsset {
public:
    virtual AssetRef<FirebaseConfigAsset> Copy() const = 0;

    /// Sets the fields that the text names, by their declared names; a list is replaced whole. A
    /// member that is unknown or null is passed over. One that does not fit its field (a text for a
    /// number, a price below zero) is refused by itself: it is logged and its field keeps its
    /// value, and so does a list with such an item; `refused` learns where each of them lies, by
    /// the names that lead to it. A text that is no JSON object is logged, changes nothing and
    /// gives false.
    bool OverrideValues(
        std::string_view json, std::vector<std::vector<std::string>>* refused = nullptr);
};

/// What a record derives from, naming itself.
template <class Record>
class CopyableConfigAsset : public FirebaseConfigAsset {
public:
    AssetRef<FirebaseConfigAsset> Copy() const override
    {
        return std::make_shared<Record>(static_cast<const Record&>(*this));
    }
};

} // namespace VXFirebase
