/*
 * Turns dotted text into a list of numbers that compare from left to right, and gives nothing as
 * soon as one piece does not fit.
 */
#include "settings/remote/DottedVersion.h"

#include "engine/base/Strings.h"

namespace VXFirebase {

std::optional<DottedVersion> DottedVersion::Parse(std::string_view text)
{
    const std::vector<std::string_view> pieces = Strings::Split(text, '.');
    // "7" has one piece and is refused; "1.2.7" has three and goes on.
    if (pieces.size() < 2 || pieces.size() > 4) {
        return std::nullopt;
    }
    DottedVersion version;
    for (const std::string_view piece : pieces) {
        const std::optional<int> number = Strings::ParseInt(piece);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version.m_numbers.push_back(*number);
    }
    return version;
}

} // namespace VXFirebase
