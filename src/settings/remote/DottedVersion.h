#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace VXFirebase {

/// A version such as "1.2.7". A number that is absent ranks below any other: "1.2" < "1.2.0".
class DottedVersion {
public:
    /// None unless the text is two to four numbers, none negative, with dots between them.
    static std::optional<DottedVersion> Parse(std::string_view text);

    auto operator<=>(const DottedVersion&) const = default;

private:
    std::vector<int> m_numbers;
};

} // namespace VXFirebase
