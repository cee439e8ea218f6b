/*
 * Holds the GLSL of the engine's programs and builds each pairing of kind and features on first
 * use. `Use` looks the pair up, and if it is new, puts the features as defines before both
 * sources, compiles them and points the samplers at their fixed texture units. Colours leave these
 * shaders premultiplied by alpha, which is also how textures are uploaded, so blending must expect
 * that. Attribute locations are shared between the vertex shaders, so the same vertex arrays can
 * serve several of them.
 */
#include "engine/render/gl/Shaders.h"

#include <fmt/core.h>

namespace {

// `a_placement` has four columns and so takes locations 5 to 8. Only depth matters here, which is
// why the fragment shader is empty. The clamp to -1.0 meets the near plane where w is 1, as in an
// orthographic projection.
constexpr std::string_view CASTER_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 5) in mat4x3 a_placement;
uniform mat4 u_toClip;

void main()
{
    gl_Position = u_toClip * vec4(a_placement * vec4(a_position, 1.0), 1.0);
    // What stands between the sun and the map's near plane still casts.
    gl_Position.z = max(gl_Position.z, -1.0);
})";

constexpr std::string_view CASTER_FRAGMENT = "void main() { }";

// Light is worked out at the vertices, once in the sun and once out of it, and a pixel only chooses
// between the two. The models are made for it, and it is what keeps software rendering fast.
constexpr std::string_view SURFACE_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_colour;
layout(location = 3) in vec2 a_uv;
layout(location = 5) in mat4x3 a_placement;
uniform mat4 u_toClip, u_toShadowMap;
uniform vec3 u_eye, u_towardsSun, u_sunLight, u_skyLight, u_groundLight, u_tint, u_emission;
uniform float u_saturation, u_shadowStrength, u_shadowOffset;
uniform vec2 u_fogRange;
// The mode's number, and the density.
uniform vec2 u_fogDensity;
out vec3 v_sunny;
out float v_fog;
out vec3 v_shaded;
out vec3 v_shadowPoint;
out vec2 v_uv;

const float GLOSS = 0.14;
const float RIM = 0.3;
// Keeps upright things that face the camera, such as faces, bright under a high sun.
const float BOUNCE = 0.28;

// The sRGB curve, to within half a step for all but the darkest colours, without a power.
vec3 Encode(vec3 light)
{
    light = clamp(light, 0.0, 1.0);
    vec3 root = sqrt(light);
    return max(0.8156 * root + 0.3138 * sqrt(root) - 0.0490 * light - 0.0804, 0.0);
}

void main()
{
    vec3 world = a_placement * vec4(a_position, 1.0);
    gl_Position = u_toClip * vec4(world, 1.0);
    vec3 colour = mix(vec3(dot(a_colour, vec3(0.3, 0.59, 0.11))), a_colour, u_saturation) * u_tint;
    v_uv = a_uv;
    float depth = gl_Position.w;
    float thickness = u_fogDensity.y * depth;
    v_fog = u_fogDensity.x < 1.5 ? (depth - u_fogRange.x) * u_fogRange.y
        : 1.0 - exp(u_fogDensity.x < 2.5 ? -thickness : -thickness * thickness);
#if LIT
    mat3 axes = mat3(a_placement);
    vec3 stretch = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (a_normal / max(stretch, 1e-8)) + 1e-12);
    vec3 towardsEye = normalize(u_eye - world);
    float facing = dot(normal, u_towardsSun);
    float curved = 1.0 - smoothstep(0.98, 1.0, normal.y);

    float rim = 1.0 - max(dot(normal, towardsEye), 0.0);
    vec3 ambient = mix(u_groundLight, u_skyLight, normal.y * 0.5 + 0.5);
    float bounce = BOUNCE * (1.0 - normal.y * normal.y) * (1.0 - rim);
    vec3 shaded = colour * ambient * (1.0 + bounce + RIM * curved * rim * rim) + u_emission;

    float gloss = max(dot(normal, normalize(towardsEye + u_towardsSun)), 0.0);
    gloss *= gloss, gloss *= gloss, gloss *= gloss, gloss *= gloss;
    vec3 sun = u_sunLight * max(facing, 0.0) * (colour + (colour + 0.5) * GLOSS * curved * gloss);

    v_sunny = Encode(shaded + sun);
    v_shaded = Encode(shaded + sun * (1.0 - u_shadowStrength));
    v_shadowPoint = (u_toShadowMap * vec4(world + (normal + u_towardsSun) * u_shadowOffset, 1.0)).xyz;
#else
    v_sunny = Encode(colour + u_emission);
#endif
})";

// Without `LIT` the vertex shader leaves `v_shaded` and `v_shadowPoint` unset, so they are read
// only under it. Four shadow lookups around the point are averaged to soften the edge. The fade
// starts 0.48 from the map's centre (0.48 * 50 - 24 = 0) and reaches full sun at 0.5, where the
// map ends. Fog is multiplied by the pixel's alpha because the colour is premultiplied; otherwise
// clear parts of a picture would show as fog.
constexpr std::string_view SURFACE_FRAGMENT = R"(
in vec3 v_sunny;
in float v_fog;
in vec3 v_shaded;
in vec3 v_shadowPoint;
in vec2 v_uv;
uniform sampler2D u_picture;
uniform highp sampler2DShadow u_shadowMap;
uniform float u_alpha, u_shadowTexel, u_vignette;
uniform vec4 u_fogColour;
uniform vec2 u_pixelSize;
out vec4 o_colour;

float Sunshine(float x, float y)
{
    // Nothing lies beyond the far plane, so what is looked up there must not count as behind it.
    vec3 point = vec3(v_shadowPoint.xy + vec2(x, y) * u_shadowTexel, min(v_shadowPoint.z, 1.0));
    return texture(u_shadowMap, point);
}

void main()
{
    vec4 colour = vec4(v_sunny, 1.0);
#if LIT
    float sunshine = (Sunshine(-0.9, -0.4) + Sunshine(0.4, -0.9) + Sunshine(0.9, 0.4) + Sunshine(-0.4, 0.9)) / 4.0;
    // Shadows fade out at the edge of the map.
    vec2 offCentre = abs(v_shadowPoint.xy - 0.5);
    sunshine = max(sunshine, min(max(offCentre.x, offCentre.y) * 50.0 - 24.0, 1.0));
    colour.rgb = mix(v_shaded, v_sunny, sunshine);
#endif
#if TEXTURED
    colour *= texture(u_picture, v_uv);
#endif
#if FOGGED
    colour.rgb = mix(colour.rgb, u_fogColour.rgb * colour.a, clamp(v_fog, 0.0, 1.0));
#endif
    vec2 fromCentre = gl_FragCoord.xy * u_pixelSize - 0.5;
    float corner = dot(fromCentre, fromCentre);
    colour.rgb *= 1.0 - corner * corner * u_vignette * vec3(0.7, 0.62, 0.4);
    o_colour = colour * u_alpha;
})";

// Pushes each vertex outwards to make a slightly larger hull. An outline normal of zero means that
// there is none, and the plain normal serves. Multiplying by `point.w` cancels the perspective
// division, so the line stays about as wide on screen at a distance: at w = 10 the shift is ten
// times as large and is then divided by ten. The 1e-12 keeps `normalize` from dividing by zero.
constexpr std::string_view OUTLINE_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 4) in vec3 a_outlineNormal;
layout(location = 5) in mat4x3 a_placement;
uniform mat4 u_toClip;
uniform float u_width;

void main()
{
    vec3 outward = a_outlineNormal == vec3(0.0) ? a_normal : a_outlineNormal;
    vec4 point = u_toClip * vec4(a_placement * vec4(a_position, 1.0), 1.0);
    vec4 direction = vec4(normalize(mat3(a_placement) * outward + 1e-12), 0.0);
    gl_Position = point + u_toClip * direction * u_width * point.w;
})";

// Red at alpha 0.5 comes out as (0.5, 0, 0, 0.5).
constexpr std::string_view OUTLINE_FRAGMENT = R"(
uniform vec4 u_colour;
out vec4 o_colour;

void main()
{
    o_colour = vec4(u_colour.rgb, 1.0) * u_colour.a;
})";

// Takes no placement, so positions must already be in the space that `u_toClip` starts from. The
// colour is premultiplied before it is interpolated, and both fragment shaders that are paired
// with this one rely on that.
constexpr std::string_view FLAT_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_toClip;
out vec4 v_colour;
out vec2 v_uv;

void main()
{
    gl_Position = u_toClip * vec4(a_position, 1.0);
    v_colour = vec4(a_colour.rgb, 1.0) * a_colour.a;
    v_uv = a_uv;
})";

constexpr std::string_view FLAT_FRAGMENT = R"(
in vec4 v_colour;
in vec2 v_uv;
uniform sampler2D u_picture;
out vec4 o_colour;

// Of two mipmaps the sharper is taken.
const float SHARPNESS = -0.4;

void main()
{
    o_colour = v_colour;
#if TEXTURED
    o_colour *= texture(u_picture, v_uv, SHARPNESS);
#endif
})";

// The glyph's edge is where the field is 0.5, and it rises inwards. Dividing by the change per
// pixel gives an edge one pixel wide at any size: at 0.1 per pixel, a field of 0.5 covers half and
// 0.55 covers all. The outline moves the edge out to 0.5 less its width and fills only what the
// glyph leaves. With a change of 1 per pixel and a width of 0.2, an empty field would still come
// to 0.2, which the last factor removes.
constexpr std::string_view DISTANCE_FIELD_FRAGMENT = R"(
in vec4 v_colour;
in vec2 v_uv;
uniform sampler2D u_picture;
uniform vec4 u_outlineColour;
uniform float u_outlineWidth;
out vec4 o_colour;

void main()
{
    float field = texture(u_picture, v_uv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-3);
    float inside = clamp((field - 0.5) / perPixel + 0.5, 0.0, 1.0);
    float outlined = clamp((field - 0.5 + u_outlineWidth) / perPixel + 0.5, 0.0, 1.0);
    vec4 outline = vec4(u_outlineColour.rgb, 1.0) * u_outlineColour.a * v_colour.a;
    // Small text has a field that falls to nothing within a pixel, which must stay empty.
    o_colour = (v_colour * inside + outline * (outlined - inside)) * min(field * 32.0, 1.0);
})";

struct Sources {
    std::string_view vertex;
    std::string_view fragment;
};

/// In the order of `Shaders::Kind`.
constexpr Sources SOURCES[] {
    { CASTER_VERTEX, CASTER_FRAGMENT },
    { SURFACE_VERTEX, SURFACE_FRAGMENT },
    { OUTLINE_VERTEX, OUTLINE_FRAGMENT },
    { FLAT_VERTEX, FLAT_FRAGMENT },
    { FLAT_VERTEX, DISTANCE_FIELD_FRAGMENT },
};

/// In the order of the bits of `Shaders::Feature`.
constexpr std::string_view FEATURE_NAMES[] { "LIT", "TEXTURED", "FOGGED" };

// Every name is defined, as 0 or 1, because GLSL ES does not accept an undefined name in `#if`.
// Features of 5 give LIT 1, TEXTURED 0 and FOGGED 1.
std::string Defines(unsigned features)
{
    std::string text;
    for (const std::string_view name : FEATURE_NAMES) {
        text += fmt::format("#define {} {}\n", name, features & 1);
        features >>= 1;
    }
    return text;
}

} // namespace

GlProgram& Shaders::Use(Kind kind, unsigned features)
{
    // Features count in the key even for kinds whose source ignores them, so passing them there
    // would compile the same program twice.
    const std::pair key(kind, features);
    if (const auto found = m_programs.find(key); found != m_programs.end()) {
        found->second.Use();
        return found->second;
    }
    const auto& [vertex, fragment] = SOURCES[static_cast<int>(kind)];
    // The program is built inside the map, since it can be neither copied nor moved. Map entries
    // stay where they are, so references handed out earlier remain good. If building throws,
    // nothing is added.
    GlProgram& program =
        m_programs.try_emplace(key, Defines(features), vertex, fragment).first->second;
    // Uniforms go to the program in use, so this comes first. The units stay with the program and
    // need setting only once; a program without one of the samplers ignores it.
    program.Use();
    program.SetTextureUnit("u_picture", PICTURE_UNIT);
    program.SetTextureUnit("u_shadowMap", SHADOW_UNIT);
    return program;
}
