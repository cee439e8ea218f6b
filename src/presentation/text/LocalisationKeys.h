#pragma once

#include <string_view>

/// A constant for each key of the localisation files, named as the key with "_" for ".":
/// `LocalisationKeys::Generic_MoneyFormat` is "Generic.MoneyFormat".
namespace LocalisationKeys {

#define BARE_KEY(name) KEY_ROW(name, #name)
#define KEY(group, entry) KEY_ROW(group##_##entry, #group "." #entry)
#define NESTED_KEY(group, inner, entry)                                                            \
    KEY_ROW(group##_##inner##_##entry, #group "." #inner "." #entry)

#define KEY_ROW(name, key) inline constexpr char name[] = key;
#include "presentation/text/LocalisationKeys.inc"
#undef KEY_ROW

#define KEY_ROW(name, key) name,
inline constexpr const char* ALL[] {
#include "presentation/text/LocalisationKeys.inc"
};
#undef KEY_ROW

#undef NESTED_KEY
#undef KEY
#undef BARE_KEY

} // namespace LocalisationKeys
