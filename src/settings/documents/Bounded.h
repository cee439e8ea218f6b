#pragma once

#include "engine/assets/Fields.h"
#include "settings/documents/ServerValue.h"

#include <fmt/core.h>

#include <limits>
#include <string>

namespace VXZindle {

/// A number of the settings that the game can use only from `LOWEST` to `HIGHEST`. Text that gives
/// it any other value is refused, and the field keeps what it held, whichever road the text takes
/// (an overlay by field name or a server response by key). It reads as the plain number.
template <class Number, auto LOWEST, auto HIGHEST = std::numeric_limits<Number>::max()>
class Bounded {
public:
    static_assert(LOWEST <= HIGHEST);

    constexpr Bounded() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): it stands for the plain number.
    constexpr Bounded(Number value) : m_value(value) { }
    // NOLINTNEXTLINE(google-explicit-constructor)
    constexpr operator Number() const { return m_value; }

    static constexpr bool Accepts(Number value)
    {
        return value >= static_cast<Number>(LOWEST) && value <= static_cast<Number>(HIGHEST);
    }

    /// What is wrong with a number that it does not accept.
    static std::string Complaint()
    {
        if constexpr (HIGHEST == std::numeric_limits<Number>::max()) {
            if constexpr (LOWEST == 0) {
                return "cannot be negative";
            } else {
                return fmt::format("cannot be below {}", LOWEST);
            }
        } else {
            return fmt::format("must lie between {} and {}", LOWEST, HIGHEST);
        }
    }

private:
    Number m_value {};
};

// The kinds of number that the game cannot use below zero. Each field says which it is.

/// What something costs, or the growth of such a price from level to level.
template <class Number>
using Price = Bounded<Number, 0>;
/// Money that the player is given, or that lies ready for the taking.
template <class Number>
using Cash = Bounded<Number, 0>;
/// How many of something, or once in how many.
using Count = Bounded<int, 0>;
/// A factor that prices or cash are multiplied by.
using Multiplier = Bounded<float, 0>;
/// From 0 to 100.
template <class Number>
using Percentage = Bounded<Number, 0, 100>;

} // namespace VXZindle

template <class Number, auto LOWEST, auto HIGHEST>
struct FieldCodec<VXZindle::Bounded<Number, LOWEST, HIGHEST>> {
    using Field = VXZindle::Bounded<Number, LOWEST, HIGHEST>;

    static void Read(Field& field, const FieldReader& reader)
    {
        const auto number = reader.As<Number>();
        if (!Field::Accepts(number)) {
            reader.Fail(Field::Complaint());
        }
        field = number;
    }

    static Json Write(const Field& field) { return FieldCodec<Number>::Write(field); }
};

template <class Number, auto LOWEST, auto HIGHEST>
struct VXServer::ServerValue<VXZindle::Bounded<Number, LOWEST, HIGHEST>> {
    using Field = VXZindle::Bounded<Number, LOWEST, HIGHEST>;

    static bool Parse(Field& field, const Json& value, const ParseOptions& options)
    {
        Number number = field;
        if (!ServerValue<Number>::Parse(number, value, options)) {
            return false;
        }
        if (!Field::Accepts(number)) {
            RefuseValue(value, Field::Complaint(), options.key);
            return false;
        }
        field = number;
        return true;
    }

    static Json Write(const Field& field, bool onlyUploadable)
    {
        return ServerValue<Number>::Write(field, onlyUploadable);
    }
};
