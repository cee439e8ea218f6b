#include "settings/remote/FirebaseConfigAsset.h"

#include "core/logging/Debugger.h"

#include <fmt/core.h>

namespace VXFirebase {

bool FirebaseConfigAsset::OverrideValues(std::string_view json)
{
    try {
        const Json values = Json::Parse(json);
        if (!values.IsObject()) {
            throw JsonError("the text is not an object");
        }
        GetFields().Read(FieldReader(values, { .place = {}, .isLenient = true }));
        return true;
    } catch (const JsonError& error) {
        Debugger::Error(fmt::format(
            "Could not update Config asset: {} with JSON, because - {}", GetName(), error.what()));
        return false;
    }
}

} // namespace VXFirebase
