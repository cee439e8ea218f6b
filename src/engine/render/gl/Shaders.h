#pragma once

#include "engine/render/gl/GlProgram.h"

#include <map>

/// The engine's programs, each compiled when it is first used.
class Shaders {
public:
    enum class Kind { SHADOW_CASTER, SURFACE, OUTLINE, FLAT, DISTANCE_FIELD };

    /// What a `SURFACE` does beyond showing its colour. Each costs only those who use it. A lit
    /// surface always reads the shadow map, and the vignette is a uniform: a software driver builds
    /// its own program for each new pairing of shader and state when it first draws with it, which
    /// takes longer than a frame, so what the scenes share is kept to as few programs as it can be.
    enum Feature : unsigned { LIT = 1, TEXTURED = 2, FOGGED = 4 };

    static constexpr int PICTURE_UNIT = 0;
    static constexpr int SHADOW_UNIT = 1;

    GlProgram& Use(Kind kind, unsigned features = 0);

private:
    std::map<std::pair<Kind, unsigned>, GlProgram> m_programs;
};
