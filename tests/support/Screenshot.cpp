/*
 * Captures the screen into PNG files and compares pixels with a colour, channel by channel;
 * PrintTo makes GoogleTest show a mismatched pixel as hex.
 */
#include "support/Screenshot.h"

Picture SaveScreenshot(std::string_view name)
{
    Picture picture = Graphics::Capture();
    SavePicture(picture, name);
    return picture;
}

void SavePicture(const Picture& picture, std::string_view name)
{
    // The link names the running program, so the folder does not depend on the working directory.
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path()
        / "screenshots" / (std::string(name) + ".png");
    EXPECT_TRUE(picture.SavePng(file)) << file;
}

testing::Matcher<Pixel> IsColour(std::string_view hex, int tolerance)
{
    const Pixel wanted = Pixel::From(Colour::FromHex(hex).value());
    const auto channel = [&](const char* name, uint8_t Pixel::* member) {
        // The bounds are ints and may pass 255 without wrapping: 254 with a tolerance of 4 accepts
        // 250 to 258.
        const int value = wanted.*member;
        return testing::Field(name, member,
            testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)));
    };
    return testing::AllOf(channel("r", &Pixel::r), channel("g", &Pixel::g), channel("b", &Pixel::b),
        channel("a", &Pixel::a));
}

void PrintTo(const Pixel& pixel, std::ostream* out)
{
    *out << pixel.ToColour().ToHex();
}
