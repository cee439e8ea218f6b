#pragma once

#include "core/json/JsonValue.h"
#include "engine/base/Strings.h"

/// The service layer's JSON reader and writer. Stored records rely on its ways: commas are optional
/// and may repeat, text after the value is ignored, a number with a point is a `float` and any
/// other an `int` or, if need be, an `int64_t`, and the writer emits ASCII only.
namespace VXCore::JsonSerializer {

/// Deeper nesting is refused in both directions.
constexpr int MAX_DEPTH = 128;

/// Null, with `success` false, for text that cannot be read. Any thread may call.
JsonValue JsonDecode(std::string_view json, bool& success);
JsonValue JsonDecode(std::string_view json);

/// Always text that `JsonDecode` accepts: a number that it could not hold is logged and written as
/// null. None only for a tree deeper than `MAX_DEPTH`.
OptionalText JsonEncode(const JsonValue& json, bool isPretty = false);
OptionalText JsonEncode(const Hashtable& json, bool isPretty = false);

/// Makes the JSON object that is embedded in a line of `text` readable, and leaves the rest.
std::string BeautifyJsonSubstring(std::string_view text);

} // namespace VXCore::JsonSerializer
