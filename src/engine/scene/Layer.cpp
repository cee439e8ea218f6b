/*
 * Maps layer names from the project's list to bit positions and back. A layer's index is its place
 * in that list, and every lookup by name ends in `Layer::Find`, on which the throwing variants and
 * the codecs build. The list is fetched from the engine on each call, so nothing is cached here.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Engine.h"

#include <fmt/core.h>

namespace {

const std::vector<std::string>& Names()
{
    return Engine::Get().GetProject().layers;
}

std::string DescribeUnknown(std::string_view name)
{
    return fmt::format("unknown layer \"{}\"", name);
}

} // namespace

std::optional<Layer> Layer::Find(std::string_view name)
{
    const auto index = static_cast<int>(std::ranges::find(Names(), name) - Names().begin());
    // An unknown name yields the list's size as its index, which this bound turns away. The cap at
    // `COUNT` does the same to a 33rd name, since a mask has only 32 bits.
    return index < std::min<int>(COUNT, Names().size()) ? std::optional(Layer { index })
                                                        : std::nullopt;
}

Layer Layer::Named(std::string_view name)
{
    const std::optional<Layer> layer = Find(name);
    return layer ? *layer : throw ContentError(DescribeUnknown(name));
}

std::string_view Layer::GetName() const
{
    return index >= 0 && index < std::ssize(Names()) ? Names()[index] : std::string_view();
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | Of(Layer::Named(name));
    }
    return mask;
}

void FieldCodec<Layer>::Read(Layer& field, const FieldReader& reader)
{
    const std::optional<Layer> layer = Layer::Find(reader.Text());
    if (!layer) {
        reader.Fail(DescribeUnknown(reader.Text()));
    }
    field = *layer;
}

Json FieldCodec<Layer>::Write(const Layer& field)
{
    return field.GetName();
}

void FieldCodec<LayerMask>::Read(LayerMask& field, const FieldReader& reader)
{
    LayerMask mask;
    if (reader.Value().AsText() == "Everything") {
        mask = LayerMask::Everything();
    } else if (reader.Value().IsObject()) {
        reader.AllowOnly({ "except" });
        // If the excepted list names just the layer at index 2, its mask is 4 and the result is
        // every other bit, including bits that no layer name uses yet.
        mask = ~reader.Member("except").As<LayerMask>();
    } else {
        for (const Layer layer : reader.As<std::vector<Layer>>()) {
            mask = mask | LayerMask::Of(layer);
        }
    }
    field = mask;
}

Json FieldCodec<LayerMask>::Write(const LayerMask& field)
{
    std::vector<Layer> layers;
    // Ends at the first index without a name, so bits above the named layers are not written.
    for (Layer layer; !layer.GetName().empty(); ++layer.index) {
        if (field.Contains(layer)) {
            layers.push_back(layer);
        }
    }
    return WriteFields(layers);
}
