#pragma once

#include "engine/render/gl/GlProgram.h"

#include <map>

/// The engine's programs, each compiled when it is first used.
class Shaders {
public:
    enum class Kind { SHADOW_CASTER, SURFACE, OUTLINE, FLAT, DISTANCE_FIELD };

    /// What a `SURFACE` does beyond showing its colour. Each costs only those who use it.
    enum Feature : unsigned { LIT = 1, SHADOWED = 2, TEXTURED = 4, FOGGED = 8, VIGNETTED = 16 };

    static constexpr int PICTURE_UNIT = 0;
    static constexpr int SHADOW_UNIT = 1;

    GlProgram& Use(Kind kind, unsigned features = 0);

private:
    std::map<std::pair<Kind, unsigned>, GlProgram> m_programs;
};
