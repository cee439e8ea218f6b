#pragma once

#include "engine/assets/ConfigAsset.h"

namespace VXFirebase {

/// A settings record: an asset under "FirebaseConfigs" holds its defaults, and the remote value of
/// the same name is laid over a copy.
class FirebaseConfigAsset : public ConfigAsset {
public:
    /// Sets the fields that the text names, by their declared names; a list is replaced whole. A
    /// member that is unknown, null or ill-fitting is passed over. A text that is no JSON object is
    /// logged and changes nothing.
    void OverrideValues(std::string_view json);
};

} // namespace VXFirebase
