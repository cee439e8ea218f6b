#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VXCore {

/// The localised picture that every amount of money is written through: the counters, the price
/// tiles and every price on a button.
inline constexpr std::string_view MONEY_FORMAT_KEY = "Generic.MoneyFormat";

/// The amount through a picture such as "#,##0" (10751 reads "10,751"); a picture that is not one
/// gives the bare digits.
std::string WriteMoney(int64_t amount, std::string_view picture);

/// The amount through the player's language's money picture; the bare digits before the
/// localisation service has started.
std::string MoneyText(int64_t amount);

} // namespace VXCore
