#pragma once

#include "settings/documents/Bounded.h"
#include "settings/documents/ServerObjectMappings.h"

namespace VXZindle {

/// The base of a settings record, whose server keys are the names in its `FIELDS`.
template <class Record>
class SettingsSection : public VXServer::ServerObjectBase {
protected:
    void AddMappings(VXServer::ServerObjectMappings& keys) override
    {
        keys.AddDeclaredNames(static_cast<Record&>(*this));
    }
};

} // namespace VXZindle
