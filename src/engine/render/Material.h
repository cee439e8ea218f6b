#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/render/Texture.h"

#include <map>
#include <optional>

enum class Shading {
    /// Sun, shadow, ambient light and fog.
    LIT,
    UNLIT,
    /// "_OutlineColor", on the mesh swollen by "_OutlineWidth" thousandths of the screen's height.
    OUTLINE,
};

enum class Blending { OPAQUE, ALPHA, ADDITIVE };
enum class Culling { NONE, FRONT, BACK };
/// The numbers are those of the property "_ZTest".
enum class DepthTest {
    NEVER = 1,
    LESS,
    EQUAL,
    LESS_OR_EQUAL,
    GREATER,
    NOT_EQUAL,
    GREATER_OR_EQUAL,
    ALWAYS,
};
enum class StencilUse { NONE, MARK, SKIP_MARKED };

/// Named values: those of a material, or a block that overrides them for one draw.
struct MaterialProperties {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Colour, std::less<>> colours;

    void SetFloat(std::string_view name, float value);
    void SetColour(std::string_view name, Colour value);
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Colour> FindColour(std::string_view name) const;

    FIELDS(floats, colours);
};

/// How a surface is drawn. Its colour multiplies those of the vertices and the texture. Meshes that
/// share a material are drawn together, so change a copy (`Renderer::GetMaterial`) for one object.
class Material : public ConfigAsset {
public:
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    /// White and lit: what nearly every model wears.
    static const AssetRef<Material>& Default();
    AssetRef<Material> Clone() const;

    Colour GetColour() const { return colour; }
    void SetColour(Colour value) { colour = value; }

    // "_Color" and "_BaseColor" are `colour`, "_EmissionColor" is `emission` and "_ZTest" is
    // `depthTest`. "_Fill" is how much of a sprite shows, clockwise from the top. What was never
    // set reads as 0, or white.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Colour GetColour(std::string_view property) const;
    void SetColour(std::string_view property, Colour value);

    /// An opaque material whose colour is faded blends too.
    bool IsBlended() const { return blending != Blending::OPAQUE || colour.a < 1; }
    /// Lower queues are drawn first.
    int GetQueue() const { return queue.value_or(IsBlended() ? TRANSPARENT_QUEUE : OPAQUE_QUEUE); }

    std::string name;
    Shading shading = Shading::LIT;
    Colour colour;
    Colour emission { 0, 0, 0, 1 };
    /// How much of the vertices' hue is kept; at 0 only their lightness is.
    float saturation = 1;
    AssetRef<Texture> texture;
    Blending blending = Blending::OPAQUE;
    Culling culling = Culling::BACK;
    DepthTest depthTest = DepthTest::LESS_OR_EQUAL;
    StencilUse stencil = StencilUse::NONE;
    /// Unless it is given, only what is not blended writes depth.
    std::optional<bool> writesDepth;
    bool writesColour = true;
    std::optional<int> queue;
    MaterialProperties properties;

    CONFIG(Material, ConfigAsset, name, shading, colour, emission, saturation, texture, blending,
        culling, depthTest, stencil, writesDepth, writesColour, queue, properties);
};
