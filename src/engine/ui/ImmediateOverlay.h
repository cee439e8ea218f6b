#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/text/Font.h"

#include <string>
#include <vector>

class TriangleBatch;

/// Labels and buttons laid out by code in every frame, over all else: a component calls `Begin`,
/// then `Label` and `Button` for what it shows, in its `Update`, and the overlay draws the last
/// frame's list until the next `Begin`. Areas are pixels from the screen's top left, counting down,
/// as such overlays are laid out. Texts may hold colour tags. Main thread only.
class ImmediateOverlay : public Tracked {
public:
    struct Style {
        float fontSize = 22;
        Colour textColour { 1, 1, 1, 1 };
        Colour buttonColour { 0.17f, 0.2f, 0.31f, 0.85f };
    };

    ImmediateOverlay();
    ~ImmediateOverlay() override;

    void Begin();
    void Label(Rect area, std::string text, const Style& style);
    /// True in the frame in which the finger goes down on it.
    bool Button(Rect area, std::string text, const Style& style);

    /// What `Label` and `Button` left, converted to the screen's pixels from the bottom left.
    void Draw(TriangleBatch& batch) const;

private:
    struct Item {
        Rect area;
        std::string text;
        Style style;
        bool isButton = false;
    };

    /// In the screen's pixels from the bottom left.
    static Rect FromTop(Rect area);

    std::vector<Item> m_items;
    AssetRef<Font> m_font;
};
