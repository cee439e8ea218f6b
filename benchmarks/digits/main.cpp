// Measures the digit reader. Each line of standard input is one handwritten digit, as
//
//     {"strokes": [[[x, y], ...], ...]}
//
// with y pointing down. It is scaled to fill four fifths of a price box and drawn there by pointer
// events. Each line of output is the digit that the game reads, or "?" when it sees no drawing.

#include "../PriceTagScene.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

#include <iostream>

namespace {

std::vector<PriceTagScene::Stroke> ParseStrokes(std::string_view line)
{
    const Json digit = Json::Parse(line);
    std::vector<PriceTagScene::Stroke> strokes;
    for (const Json& points : digit["strokes"].Items()) {
        PriceTagScene::Stroke& stroke = strokes.emplace_back();
        for (const Json& point : points.Items()) {
            if (point.Items().size() != 2) {
                throw std::invalid_argument("a point is not [x, y]");
            }
            stroke.emplace_back(point.Items()[0].AsDouble(), point.Items()[1].AsDouble());
        }
    }
    return strokes;
}

} // namespace

int main()
try {
    PriceTagScene scene;
    const Ref<HandWritingManager> handwriting = PriceTagScene::Handwriting();
    for (std::string line; std::getline(std::cin, line);) {
        if (Strings::Trim(line).empty()) {
            continue;
        }
        handwriting->ClearTextures();
        handwriting->ReadBoxes();
        scene.Write(0, ParseStrokes(line));
        const char digit = handwriting->GuessedNumber().front();
        std::cout << (digit == ' ' ? '?' : digit) << '\n';
    }
} catch (const std::exception& failure) {
    std::cerr << "read-digits: " << failure.what() << '\n';
    return 1;
}
