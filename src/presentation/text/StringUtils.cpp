/*
 * Turns a mixed-case name into upper case with underscores, in one pass over the letters and a
 * final upper-casing.
 */
#include "presentation/text/StringUtils.h"

#include "engine/base/Strings.h"

#include <utility>

std::string StringUtils::ConvertToConstCase(std::string_view input)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    std::string result;
    bool hasSeenLowerCase = false;
    for (const char letter : input) {
        if (letter >= 'a' && letter <= 'z') {
            hasSeenLowerCase = true;
        } else if (letter >= 'A' && letter <= 'Z' && std::exchange(hasSeenLowerCase, false)) {
            result += '_';
        }
        if (whiteSpace.find(letter) == std::string_view::npos) {
            result += letter;
        }
    }
    return Strings::ToUpper(result);
}
