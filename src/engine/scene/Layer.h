#pragma once

#include "engine/assets/Fields.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

/// One of the layers that Engine/Project.json names. Cameras, rays and collisions filter by them.
/// In a file it is its name.
struct Layer {
    static constexpr int COUNT = 32;

    int index = 0;

    static std::optional<Layer> Find(std::string_view name);
    /// Throws `ContentError` for an unknown name.
    static Layer Named(std::string_view name);
    std::string_view GetName() const;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. In a file it is a list of names, "Everything", or {"except": [names]}.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return { ~0U }; }
    static LayerMask Of(Layer layer) { return { 1U << layer.index }; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    LayerMask operator|(LayerMask other) const { return { bits | other.bits }; }
    LayerMask operator~() const { return { ~bits }; }
    bool operator==(const LayerMask&) const = default;
};

DECLARE_FIELD_CODEC(Layer);
DECLARE_FIELD_CODEC(LayerMask);
