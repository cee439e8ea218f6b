/*
 * Turns the command line into an Options through one table, which also yields the help page, so a
 * row added there is both parsed and listed. Parse finds the row whose name equals the argument
 * and hands the value to its apply function, which writes the field and answers whether the value
 * is acceptable. The first bad argument throws, so a half-filled Options is not returned.
 */
#include "app/Options.h"

#include "engine/base/Strings.h"
#include "platform/phone/BuildVersion.h"

#include <fmt/core.h>

namespace {

using Text = std::string_view;

struct Option {
    Text name;
    /// Empty for a switch.
    Text valueName;
    Text help;
    /// False when the value is not acceptable.
    bool (*apply)(Options& options, Text value);
};

template <auto Flag>
bool SetFlag(Options& options, Text)
{
    options.*Flag = true;
    return true;
}

template <auto Path>
bool SetPath(Options& options, Text value)
{
    options.*Path = value;
    return !value.empty();
}

// An empty optional compares below every number, so text that does not parse fails the same test
// as a number under Lowest. The field is written before the test: "-1" as a seed is stored wrapped
// to unsigned, then refused because -1 is below 0.
template <auto Number, int64_t Lowest>
bool SetNumber(Options& options, Text value)
{
    const std::optional<int64_t> number = Strings::ParseLong(value);
    options.*Number = number;
    return number >= Lowest;
}

bool SetSize(Options& options, Text value)
{
    constexpr int SMALLEST = 64;
    constexpr int LARGEST = 8192;
    const std::vector<Text> sides = Strings::Split(value, 'x');
    // A side that is no number becomes 0, which the range refuses. "540" alone is both front and
    // back and would pass the range, hence the count of sides in the test.
    options.size = { Strings::ParseInt(sides.front()).value_or(0),
        Strings::ParseInt(sides.back()).value_or(0) };
    return sides.size() == 2 && glm::clamp(options.size, SMALLEST, LARGEST) == options.size;
}

// clang-format off
constexpr Option OPTIONS[] {
    { "--data-dir",   "DIR",  "keep saves and logs in DIR",                      SetPath<&Options::dataFolder> },
    { "--services",   "FILE", "use the outside services that FILE names",        SetPath<&Options::servicesFile> },
    { "--size",       "WxH",  "the size of the window (540x960)",                SetSize },
    { "--seed",       "N",    "seed the game's chance",                          SetNumber<&Options::seed, 0> },
    { "--offline",    "",     "play as if there were no network",                SetFlag<&Options::isOffline> },
    { "--headless",   "",     "no window or sound, 1/60 s steps at full speed",  SetFlag<&Options::isHeadless> },
    { "--frames",     "N",    "quit after N frames",                             SetNumber<&Options::frames, 1> },
    { "--screenshot", "FILE", "save the last frame as a PNG; needs no display",  SetPath<&Options::screenshotFile> },
    { "--version",    "",     "print the version",                               SetFlag<&Options::wantsVersion> },
    { "--help",       "",     "print this page",                                 SetFlag<&Options::wantsHelp> },
};
// clang-format on

} // namespace

Options Options::Parse(std::span<const std::string_view> arguments)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Option* option = std::ranges::find(OPTIONS, arguments[i], &Option::name);
        if (option == std::end(OPTIONS)) {
            throw UsageError(fmt::format("unknown option \"{}\"; try --help", arguments[i]));
        }
        const bool takesValue = !option->valueName.empty();
        // Steps on to the value, so that the loop does not take it for an option's name. A switch
        // leaves the index alone.
        if (takesValue && ++i == arguments.size()) {
            throw UsageError(fmt::format("{} needs {}", option->name, option->valueName));
        }
        if (!option->apply(options, takesValue ? arguments[i] : "")) {
            throw UsageError(fmt::format(
                "\"{}\" is not a valid {} for {}", arguments[i], option->valueName, option->name));
        }
    }
    return options;
}

std::string Options::HelpText()
{
    std::string text = "Usage: brassholt [options]\n\n";
    for (const Option& option : OPTIONS) {
        // The longest pair, "--screenshot FILE", has 17 characters, so a width of 19 keeps two
        // spaces before the help.
        text += fmt::format(
            "  {:<19}{}\n", fmt::format("{} {}", option.name, option.valueName), option.help);
    }
    return text;
}

std::string_view Options::Version()
{
    return platform::BuildVersion();
}
