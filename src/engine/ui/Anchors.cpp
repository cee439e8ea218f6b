/*
 * Reads and writes anchors in files. A text is looked up in a table of presets, and anything else
 * is read as a rectangle whose corners become the two anchors. Writing always gives the rectangle,
 * so a name that was read is not kept.
 */
#include "engine/ui/Anchors.h"

namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

// Equal corners make a point, while "STRETCH_TOP" runs from (0, 1) to (1, 1), the whole top edge.
constexpr Preset PRESETS[] {
    { "TOP_LEFT", { { 0, 1 }, { 0, 1 } } },
    { "TOP", { { 0.5f, 1 }, { 0.5f, 1 } } },
    { "TOP_RIGHT", { { 1, 1 }, { 1, 1 } } },
    { "LEFT", { { 0, 0.5f }, { 0, 0.5f } } },
    { "CENTRE", { { 0.5f, 0.5f }, { 0.5f, 0.5f } } },
    { "RIGHT", { { 1, 0.5f }, { 1, 0.5f } } },
    { "BOTTOM_LEFT", { { 0, 0 }, { 0, 0 } } },
    { "BOTTOM", { { 0.5f, 0 }, { 0.5f, 0 } } },
    { "BOTTOM_RIGHT", { { 1, 0 }, { 1, 0 } } },
    { "STRETCH", { { 0, 0 }, { 1, 1 } } },
    { "STRETCH_TOP", { { 0, 1 }, { 1, 1 } } },
    { "STRETCH_X", { { 0, 0.5f }, { 1, 0.5f } } },
    { "STRETCH_BOTTOM", { { 0, 0 }, { 1, 0 } } },
    { "STRETCH_LEFT", { { 0, 0 }, { 0, 1 } } },
    { "STRETCH_Y", { { 0.5f, 0 }, { 0.5f, 1 } } },
    { "STRETCH_RIGHT", { { 1, 0 }, { 1, 1 } } },
};

} // namespace

void FieldCodec<Anchors>::Read(Anchors& field, const FieldReader& reader)
{
    if (!reader.Value().IsText()) {
        const auto span = reader.As<Rect>();
        field = { span.min, span.max };
        return;
    }
    const Preset* preset = std::ranges::find(PRESETS, reader.Text(), &Preset::name);
    if (preset == std::end(PRESETS)) {
        // The code below reads through `preset`, so it relies on Fail not returning.
        reader.Fail("there is no anchor named " + reader.Text());
    }
    field = preset->anchors;
}

Json FieldCodec<Anchors>::Write(const Anchors& field)
{
    return WriteFields(Rect { field.min, field.max });
}
