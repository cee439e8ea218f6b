#include "app/App.h"
#include "app/Options.h"
#include "app/QuitSignals.h"

#include <fmt/core.h>

#include <cstdlib>
#include <vector>

int main(int argumentCount, char** arguments)
{
    try {
        const Options options =
            Options::Parse(std::vector<std::string_view>(arguments + 1, arguments + argumentCount));
        if (options.wantsHelp) {
            fmt::print("{}", Options::HelpText());
        } else if (options.wantsVersion) {
            fmt::print("Brassholt {}\n", Options::Version());
        } else {
            // Set before the game launches, so that a quit asked for while it starts still saves.
            const QuitSignals signals;
            App(options).Run(signals);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brassholt: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
