/*
 * Lays a remote JSON text over a record's fields: the text is parsed whole, then the reader goes
 * through the declared fields and calls back for each member it refuses. Log lines show long
 * values shortened.
 */
#include "settings/remote/FirebaseConfigAsset.h"

#include "core/logging/Debugger.h"

#include <fmt/core.h>

namespace VXFirebase {
namespace {

constexpr size_t MOST_SHOWN = 160;

/// A value for the log, cut short when it is long.
std::string Shown(const Json& value)
{
    std::string text = value.Dump();
    if (text.size() > MOST_SHOWN) {
        // A dump of 200 characters becomes its first 160 and three dots, 163 in all.
        text.resize(MOST_SHOWN);
        text += "...";
    }
    return text;
}

} // namespace

bool FirebaseConfigAsset::OverrideValues(
    std::string_view json, std::vector<std::vector<std::string>>* refused)
{
    const auto refuse = [refused](const FieldReader& member, const Json& kept,
                            std::string_view complaint) {
        Debugger::Warning(fmt::format("Refused the remote value {} = {} ({}); it keeps {}",
                              member.Place(), Shown(member.Value()), complaint, Shown(kept)),
            SharedSystems::FIREBASE);
        // The caller's list is optional; the warning above is logged either way.
        if (refused) {
            refused->push_back(member.Path());
        }
    };
    try {
        const Json values = Json::Parse(json);
        if (!values.IsObject()) {
            throw JsonError("the text is not an object");
        }
        const std::string name = GetName();
        GetFields().Read(FieldReader(values,
            { .place = name, .isLenient = true, .keepsListsWhole = true, .onRefused = refuse }));
        // True says that the text was a readable object, even when some of its members were
        // refused.
        return true;
    } catch (const JsonError& error) {
        Debugger::Error(fmt::format(
            "Could not update Config asset: {} with JSON, because - {}", GetName(), error.what()));
        return false;
    }
}

} // namespace VXFirebase
