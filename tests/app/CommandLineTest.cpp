/*
 * Runs the built program through the shell, each time in a fresh temporary folder, and judges it
 * by its exit status and by what it printed. Good runs must succeed, and refused ones must fail
 * with a single line that holds the reason.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/render/Picture.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

struct Outcome {
    bool succeeded;
    std::string output;
};

// The link leads to the running test binary, so the program is expected in the same folder,
// whatever the working directory is.
fs::path BuiltProgram()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "brassholt";
}

Outcome RunProgram(const fs::path& program, std::string_view arguments)
{
    const TemporaryFolder folder;
    // The paths are quoted against spaces, but the arguments are not, so that the shell splits
    // them into options. Both output streams end up in one file.
    const std::string command = fmt::format("cd '{}' && '{}' --data-dir data {} >output 2>&1",
        folder.Path().string(), program.string(), arguments);
    const bool succeeded = std::system(command.c_str()) == 0;
    return { succeeded, Files::Read(folder.Path() / "output").value() };
}

void ExpectRefusal(const Outcome& outcome, const std::string& reason)
{
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_THAT(outcome.output, HasSubstr(reason));
    // Exactly one line break means one whole line: a second message or a missing final break
    // fails.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
}

TEST(CommandLine, RunsQuietlyFromAnyFolder)
{
    const Outcome outcome =
        RunProgram(BuiltProgram(), "--headless --frames 10 --seed 3 --size 360x640");
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(RunProgram(BuiltProgram(), "--help").output, HasSubstr("--screenshot FILE"));
}

TEST(CommandLine, SavesAScreenshotOrSaysThatItCannot)
{
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "shot.png";
    const std::string_view options = "--frames 2 --size 90x160 --screenshot";
    EXPECT_TRUE(
        RunProgram(BuiltProgram(), fmt::format("{} '{}'", options, file.string())).succeeded);
    EXPECT_EQ(Picture::Measure(file), Vec2i(90, 160));
    // Uses the picture just saved as if it were a folder, so the file below it cannot be created.
    ExpectRefusal(
        RunProgram(BuiltProgram(), fmt::format("{} '{}/below.png'", options, file.string())),
        "cannot write");
}

TEST(CommandLine, RefusesAWrongOptionInOneLine)
{
    const std::pair<std::string, std::string> cases[] {
        { "--fast", "unknown option \"--fast\"" },
        { "--frames", "--frames needs N" },
        { "--frames 0", "not a valid N" },
        { "--seed soon", "not a valid N" },
        { "--size 540", "not a valid WxH" },
        { "--size 0x960", "not a valid WxH" },
    };
    for (const auto& [arguments, reason] : cases) {
        ExpectRefusal(RunProgram(BuiltProgram(), arguments), reason);
    }
}

TEST(CommandLine, SaysInOneLineThatItCannotDrawWithoutAGraphicsDriver)
{
    // The driver loader finds no driver at all, as on a machine without one.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/driver.json", 1);
    // The child processes inherit these variables. They are unset at the end, or later tests in
    // this process would run without a driver too.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ExpectRefusal(RunProgram(BuiltProgram(), "--headless --frames 1 --screenshot shot.png"),
        "cannot draw with OpenGL ES 3: opening the driver failed");
    ExpectRefusal(RunProgram(BuiltProgram(), "--frames 1"), "cannot open a window");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
}

TEST(CommandLine, NamesMissingAssetsAndThePlaceOfBadContent)
{
    const TemporaryFolder elsewhere;
    const fs::path program = elsewhere.Path() / "brassholt";
    fs::copy_file(BuiltProgram(), program);
    ExpectRefusal(RunProgram(program, "--headless --frames 1"), "no \"assets\" folder");

    // The assets now lie beside the copied program, while the run's working directory is another
    // folder, so they are found from the program's own place.
    fs::copy(
        Assets::LocateFolder().value(), elsewhere.Path() / "assets", fs::copy_options::recursive);
    // Replaces one scene of the copy, leaving the real assets alone. The refusal has to name the
    // file, the path inside its JSON and the cause.
    elsewhere.Write(
        "assets/Scenes/Boot.json", R"({ "objects": [{ "components": { "Nonsense": {} } }] })");
    ExpectRefusal(RunProgram(program, "--headless --frames 1"),
        "Scenes/Boot.json: objects[0].components.Nonsense: unknown component");
}

} // namespace
