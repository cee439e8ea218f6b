#pragma once

#include <cstdint>
#include <memory>

/// What the graphics backend has made of a texture or a mesh. Only the backend looks inside.
struct GpuCopy {
    virtual ~GpuCopy() = default;

    /// That of the original when it was last uploaded.
    uint32_t version = 0;
};
