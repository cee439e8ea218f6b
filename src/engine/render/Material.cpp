/*
 * Gives materials access by property name. Names that stand for a field of `Material` are routed
 * to that field, and the rest go to the `MaterialProperties` maps. Getter and setter must route
 * the same names, or a value written by name would not be read back.
 */
#include "engine/render/Material.h"

namespace {

constexpr std::string_view DEPTH_TEST = "_ZTest";
constexpr std::string_view EMISSION = "_EmissionColor";

// Two names for one field: setting either changes what both return.
bool IsMainColour(std::string_view property)
{
    return property == "_Color" || property == "_BaseColor";
}

template <class Value>
std::optional<Value> Find(
    const std::map<std::string, Value, std::less<>>& values, std::string_view name)
{
    // The maps' `std::less<>` lets a `string_view` be looked up without building a string.
    const auto found = values.find(name);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

void MaterialProperties::SetFloat(std::string_view name, float value)
{
    floats[std::string(name)] = value;
}

void MaterialProperties::SetColour(std::string_view name, Colour value)
{
    colours[std::string(name)] = value;
}

// An empty result means never set, which a stored 0 does not; `Material::GetFloat` turns both into
// 0.
std::optional<float> MaterialProperties::FindFloat(std::string_view name) const
{
    return Find(floats, name);
}

std::optional<Colour> MaterialProperties::FindColour(std::string_view name) const
{
    return Find(colours, name);
}

const AssetRef<Material>& Material::Default()
{
    // Allocated once and never freed, so the reference holds even while other statics are
    // destroyed at exit.
    static const auto& material = *new AssetRef<Material>(std::make_shared<Material>());
    return material;
}

AssetRef<Material> Material::Clone() const
{
    // The property maps are copied too, so later changes to either material's values do not show
    // in the other.
    return std::make_shared<Material>(*this);
}

float Material::GetFloat(std::string_view property) const
{
    return property == DEPTH_TEST ? static_cast<float>(depthTest)
                                  : properties.FindFloat(property).value_or(0);
}

void Material::SetFloat(std::string_view property, float value)
{
    if (property == DEPTH_TEST) {
        // Rounded, then held to the valid tests: 4.4 gives `LESS_OR_EQUAL`, 0 gives `NEVER` and 12
        // gives `ALWAYS`.
        depthTest = Maths::Clamp(
            static_cast<DepthTest>(Maths::RoundToInt(value)), DepthTest::NEVER, DepthTest::ALWAYS);
    } else {
        properties.SetFloat(property, value);
    }
}

Colour Material::GetColour(std::string_view property) const
{
    if (IsMainColour(property)) {
        return colour;
    }
    return property == EMISSION ? emission : properties.FindColour(property).value_or(Colour());
}

void Material::SetColour(std::string_view property, Colour value)
{
    if (IsMainColour(property)) {
        colour = value;
    } else if (property == EMISSION) {
        emission = value;
    } else {
        properties.SetColour(property, value);
    }
}
