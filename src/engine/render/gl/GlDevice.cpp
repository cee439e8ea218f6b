/*
 * Draws the engine's meshes and triangle batches with OpenGL ES into shadow maps, render textures
 * and the window. For a view with shadows, BeginShadowMap and its casters come first, then
 * BeginView, the meshes and world batches, and EndScene, which resolves multisampling into the
 * target. The Begin methods bind a framebuffer that later draws rely on, and BeginView also stores
 * the view that DrawMesh, DrawInWorld and EndScene read. Draws go through DrawRange, which keeps
 * the statistics. Colours in the buffers are premultiplied by alpha, which the clearing, blending
 * and reading back all have to respect.
 */
#include "engine/render/ColourSpace.h"
#include "engine/render/Device.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TriangleBatch.h"
#include "engine/render/gl/GlMeshes.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Shaders.h"

namespace {

/// How many shadow texels a surface looks ahead of itself, so as not to shade itself.
constexpr float SHADOW_OFFSET = 1.45f;
constexpr float OUTLINE_WIDTH_UNIT = 0.001f;

/// The fixed stages of the pipeline. The defaults overwrite colour and depth.
struct PipelineState {
    Blending blending = Blending::OPAQUE;
    Culling culling = Culling::NONE;
    DepthTest depthTest = DepthTest::ALWAYS;
    StencilUse stencil = StencilUse::NONE;
    bool writesDepth = true;
    bool writesColour = true;
};

void Switch(GLenum stage, bool isOn)
{
    (isOn ? glEnable : glDisable)(stage);
}

// Sets each stage that PipelineState names, so a draw inherits none of them from the draw before.
void Apply(const PipelineState& state)
{
    Switch(GL_BLEND, state.blending != Blending::OPAQUE);
    if (state.blending == Blending::ADDITIVE) {
        // Adds the colour but keeps the alpha that the target already has.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The source is not multiplied by its alpha here, so shaders must put out premultiplied
        // colour.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    Switch(GL_CULL_FACE, state.culling != Culling::NONE);
    glCullFace(state.culling == Culling::FRONT ? GL_FRONT : GL_BACK);
    // OpenGL writes no depth while the depth test is off, so a state that writes depth needs the
    // test on even if everything passes it.
    Switch(GL_DEPTH_TEST, state.depthTest != DepthTest::ALWAYS || state.writesDepth);
    // OpenGL lists its comparisons in the same order.
    glDepthFunc(GL_NEVER + static_cast<int>(state.depthTest) - static_cast<int>(DepthTest::NEVER));
    glDepthMask(state.writesDepth);
    glColorMask(state.writesColour, state.writesColour, state.writesColour, state.writesColour);
    Switch(GL_STENCIL_TEST, state.stencil != StencilUse::NONE);
    const bool marks = state.stencil == StencilUse::MARK;
    // A marking draw passes everywhere and writes 1 where it also passes the depth test. Any other
    // use of the stencil draws only where that mark is absent, and leaves it as it is.
    glStencilFunc(marks ? GL_ALWAYS : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
}

PipelineState StateOf(const Material& material)
{
    // A material may call itself opaque and still count as blended. It then gets alpha blending,
    // and unless it says otherwise it writes no depth.
    const bool isFaded = material.blending == Blending::OPAQUE && material.IsBlended();
    return { isFaded ? Blending::ALPHA : material.blending, material.culling, material.depthTest,
        material.stencil, material.writesDepth.value_or(!material.IsBlended()),
        material.writesColour };
}

void Aim(GLuint framebuffer, Vec2i size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void ClearBuffers(GLbitfield buffers, std::optional<Colour> colour)
{
    // glClear obeys the colour and depth masks, so a draw that turned them off would otherwise
    // keep the buffers from being cleared.
    Apply({});
    if (colour) {
        // Premultiplied like everything else in the buffer: (1, 0.5, 0) with alpha 0.5 is stored
        // as (0.5, 0.25, 0, 0.5).
        glClearColor(
            colour->r * colour->a, colour->g * colour->a, colour->b * colour->a, colour->a);
    }
    glClear(buffers | (colour ? GL_COLOR_BUFFER_BIT : 0));
}

// Both rectangles are the same, as OpenGL ES demands when the source is multisampled. Reading and
// drawing are left bound to different framebuffers until the next Aim.
void Copy(GLuint from, GLuint to, Vec2i size)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

float FloatOf(const MeshDraw& draw, std::string_view name)
{
    // A value that the draw overrides wins over the material's own.
    const auto own = draw.overrides ? draw.overrides->FindFloat(name) : std::nullopt;
    return own ? *own : draw.material->GetFloat(name);
}

Colour ColourOf(const MeshDraw& draw, std::string_view name)
{
    const auto own = draw.overrides ? draw.overrides->FindColour(name) : std::nullopt;
    return own ? *own : draw.material->GetColour(name);
}

// A depth texture and the framebuffer that fills it. Its storage cannot be resized, so another
// resolution needs a new object.
struct ShadowMap {
    explicit ShadowMap(int side) : resolution(side)
    {
        // The texture stays bound to a unit of its own, where lit surfaces find it without binding
        // it again.
        glActiveTexture(GL_TEXTURE0 + Shaders::SHADOW_UNIT);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, side, side);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling returns the result of a depth comparison instead of a depth. OpenGL ES allows
        // linear filtering of this format only in that mode, and the filter then softens the
        // shadow's edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // Back to the unit for pictures, so that later texture binds do not push out the shadow
        // map.
        glActiveTexture(GL_TEXTURE0 + Shaders::PICTURE_UNIT);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    }

    int resolution;
    GlObject texture { GlObject::Kind::TEXTURE };
    GlObject framebuffer { GlObject::Kind::FRAMEBUFFER };
};

/// The device on OpenGL ES 3.0.
class GlDevice final : public Device {
public:
    // The members are built before this body runs and already call OpenGL, so a context must be
    // current before the device is made.
    GlDevice()
    {
        GlObject::s_mayDelete = true;
        glFrontFace(GL_CW);
        glDisable(GL_DITHER);
        // Rows of one-byte pixels are packed tightly. The default of 4 would expect padding after
        // a row whose width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }

    // The body runs before the members are destroyed, so the flag is already false when the
    // device's own objects go.
    ~GlDevice() override { GlObject::s_mayDelete = false; }

    void BeginShadowMap(const ShadowView& shadows) override
    {
        if (!m_shadowMap || m_shadowMap->resolution != shadows.resolution) {
            m_shadowMap.emplace(shadows.resolution);
        }
        Aim(m_shadowMap->framebuffer, Vec2i(shadows.resolution));
        ClearBuffers(GL_DEPTH_BUFFER_BIT, std::nullopt);
        // Also the state and program for the casters that follow: DrawShadowCaster sets neither,
        // so nothing else may be drawn in between.
        Apply({ .culling = Culling::BACK, .depthTest = DepthTest::LESS });
        m_shaders.Use(Shaders::Kind::SHADOW_CASTER).Set("u_toClip", shadows.toClip);
    }

    void DrawShadowCaster(const MeshDraw& draw, std::span<const Mat4> placements) override
    {
        DrawInstances(draw, placements);
    }

    void BeginView(const RenderTexture& target, const View& view) override
    {
        // A copy, but its `light` is still a pointer, so the settings must live until the view's
        // last mesh is drawn.
        m_view = view;
        if (!m_shadowMap) {
            // A lit surface reads a map even where nothing casts: any will do, so long as it is
            // the kind that shadowed views read.
            m_shadowMap.emplace(std::max(Graphics::Settings().shadowResolution, 1));
        }
        // Must come after the map is made, since making one binds the map's own framebuffer.
        Aim(GlTextures::GetSceneBuffers(target, view.samples).framebuffer, target.GetSize());
        ClearBuffers(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, view.background);
    }

    void DrawMesh(const MeshDraw& draw, std::span<const Mat4> placements) override
    {
        if (draw.material->shading == Shading::OUTLINE) {
            UseOutline(draw);
        } else {
            UseSurface(draw);
        }
        Apply(StateOf(*draw.material));
        const Clipping& clipping = draw.clipping;
        if (clipping.IsWhole()) {
            DrawInstances(draw, placements);
            return;
        }
        const SubMesh range = draw.GetRange();
        // One upload of the placements serves all the parts, and each part then costs a draw call
        // of its own.
        m_meshes.Bind(*draw.mesh, placements);
        glEnable(GL_SCISSOR_TEST);
        for (const Rect& part : std::span(clipping.parts).first(clipping.partCount)) {
            const Vec2i from(part.min);
            // Both edges are cut to whole pixels before they are subtracted, so parts that share
            // an edge neither overlap nor leave a gap: 10.6 to 20.4 becomes 10 to 20, a width of
            // 10.
            const Vec2i size = Vec2i(part.max) - from;
            glScissor(from.x, from.y, size.x, size.y);
            DrawRange(range.firstIndex, range.indexCount, placements.size());
        }
        // Clears and copies obey the scissor too, so it must not stay on.
        glDisable(GL_SCISSOR_TEST);
    }

    void DrawInWorld(const TriangleBatch& batch) override
    {
        DrawBatch(batch, m_view.toClip, DepthTest::LESS_OR_EQUAL);
    }

    void EndScene(const RenderTexture& target) override
    {
        // With one sample there is no copy to make here. The sample count must be the one that
        // BeginView used, or other buffers would be asked for.
        if (m_view.samples > 1) {
            Copy(GlTextures::GetSceneBuffers(target, m_view.samples).framebuffer,
                GlTextures::GetFramebuffer(target), target.GetSize());
        }
    }

    void Clear(const RenderTexture& target, Colour colour) override
    {
        Aim(GlTextures::GetFramebuffer(target), target.GetSize());
        ClearBuffers(0, colour);
    }

    void DrawInPixels(const RenderTexture& target, const TriangleBatch& batch) override
    {
        // Takes pixels to the range -1 to 1, from the bottom left: on a target 800 wide, x = 200
        // becomes 200 * 2 / 800 - 1 = -0.5. Depth is flattened to 0.
        const Vec3 scale(2.0f / Vec2(target.GetSize()), 0);
        Aim(GlTextures::GetFramebuffer(target), target.GetSize());
        DrawBatch(batch, Maths::Compose({ -1, -1, 0 }, {}, scale), DepthTest::ALWAYS);
    }

    Picture Read(const RenderTexture& target) override
    {
        Picture picture = Picture::Filled(target.GetSize());
        Aim(GlTextures::GetFramebuffer(target), picture.size);
        glReadPixels(
            0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        for (Pixel& pixel : picture.pixels) {
            // Undoes the premultiplying: a stored red of 0.25 with alpha 0.5 becomes 0.5. Alpha 0
            // would divide by zero, and at 255 there is nothing to undo.
            if (pixel.a != 0 && pixel.a != 255) {
                const Colour colour = pixel.ToColour();
                pixel = Pixel::From((colour * (1 / colour.a)).WithAlpha(colour.a));
            }
        }
        return picture;
    }

    void CopyToWindow(const RenderTexture& source) override
    {
        // Framebuffer 0 is the window's. The copy is not scaled, so it covers the source's size
        // from the bottom left.
        Copy(GlTextures::GetFramebuffer(source), 0, source.GetSize());
    }

    void Finish() override { glFinish(); }

private:
    void UseOutline(const MeshDraw& draw)
    {
        GlProgram& program = m_shaders.Use(Shaders::Kind::OUTLINE);
        program.Set("u_toClip", m_view.toClip);
        program.Set("u_colour", ColourOf(draw, "_OutlineColor"));
        // A width of 2 in a view whose heightAhead is 1.5 gives 0.003, so the outline scales with
        // the field of view.
        program.Set(
            "u_width", FloatOf(draw, "_OutlineWidth") * OUTLINE_WIDTH_UNIT * m_view.heightAhead);
    }

    void UseSurface(const MeshDraw& draw)
    {
        const Material& material = *draw.material;
        const LightSettings& light = *m_view.light;
        const bool isLit = material.shading == Shading::LIT;
        // The flags pick a variant of the program, so the uniforms below must be set on the one
        // that is returned.
        GlProgram& program = m_shaders.Use(Shaders::Kind::SURFACE,
            (isLit ? Shaders::LIT : 0) | (material.texture ? Shaders::TEXTURED : 0)
                | (light.fog ? Shaders::FOGGED : 0));
        const Colour tint = ColourOf(draw, "_Color");
        program.Set("u_toClip", m_view.toClip);
        program.Set("u_pixelSize", 1.0f / Vec2(m_view.pixelSize));
        program.Set("u_tint", ColourSpace::ToLinear(tint));
        // An opaque material ignores its tint's alpha, which would otherwise leave holes in the
        // target's alpha.
        program.Set("u_alpha", material.IsBlended() ? tint.a : 1);
        program.Set("u_emission", ColourSpace::ToLinear(ColourOf(draw, "_EmissionColor")));
        program.Set("u_saturation", material.saturation);
        program.Set("u_fogColour", light.fogColour);
        // The second value is a factor, which spares the shader a division: fog from 10 to 60
        // gives (10, 0.02).
        program.Set(
            "u_fogRange", Vec2(light.fogStart, Maths::Divide(1, light.fogEnd - light.fogStart)));
        program.Set("u_fogDensity", Vec2(static_cast<float>(light.fogMode), light.fogDensity));
        program.Set("u_vignette", m_view.hasVignette ? 1 : 0);
        if (isLit) {
            SetLight(program, light);
        }
        if (material.texture) {
            GlTextures::Bind(*material.texture, true);
        }
    }

    void SetLight(GlProgram& program, const LightSettings& light) const
    {
        using ColourSpace::ToLinear;
        program.Set("u_eye", m_view.eye);
        program.Set("u_towardsSun", Maths::Euler(light.sunAngles) * -Maths::FORWARD);
        program.Set("u_sunLight", ToLinear(light.sunColour) * light.sunIntensity);
        program.Set("u_skyLight", ToLinear(light.skyColour) * light.ambientIntensity);
        program.Set("u_groundLight", ToLinear(light.groundColour) * light.ambientIntensity);
        if (const std::optional<ShadowView>& shadows = m_view.shadows) {
            // Takes clip space, -1 to 1, to texture coordinates and depth, 0 to 1: 0.5 becomes
            // 0.75.
            const Mat4 clipToTexture = Maths::Compose(Vec3(0.5f), {}, Vec3(0.5f));
            program.Set("u_toShadowMap", clipToTexture * shadows->toClip);
            program.Set("u_shadowStrength", light.shadowStrength);
            // In world units: a texel of 0.05 gives an offset of 0.0725.
            program.Set("u_shadowOffset", shadows->texelSize * SHADOW_OFFSET);
            program.Set("u_shadowTexel", 1 / static_cast<float>(shadows->resolution));
        } else {
            // A program keeps its uniforms between draws, so the strength of an earlier view would
            // still hold without this.
            program.Set("u_shadowStrength", 0);
        }
    }

    void DrawInstances(const MeshDraw& draw, std::span<const Mat4> placements)
    {
        const SubMesh range = draw.GetRange();
        m_meshes.Bind(*draw.mesh, placements);
        DrawRange(range.firstIndex, range.indexCount, placements.size());
    }

    void DrawBatch(const TriangleBatch& batch, const Mat4& toClip, DepthTest depthTest)
    {
        if (batch.GetRuns().empty()) {
            return;
        }
        m_meshes.Bind(batch);
        // One draw call to a run, in the order of adding, because blending depends on what is
        // already there.
        for (const auto& [style, firstIndex, indexCount] : batch.GetRuns()) {
            GlProgram& program = m_shaders.Use(
                style.isDistanceField ? Shaders::Kind::DISTANCE_FIELD : Shaders::Kind::FLAT,
                style.texture ? Shaders::TEXTURED : 0);
            program.Set("u_toClip", toClip);
            program.Set("u_outlineColour", style.outlineColour);
            program.Set("u_outlineWidth", style.outlineWidth);
            if (style.texture) {
                GlTextures::Bind(*style.texture, style.repeats);
            }
            // Depth is tested but not written, so a see-through triangle never hides what is drawn
            // after it.
            Apply({ .blending = style.isAdditive ? Blending::ADDITIVE : Blending::ALPHA,
                .depthTest = style.ignoresDepth ? DepthTest::ALWAYS : depthTest,
                .writesDepth = false });
            DrawRange(firstIndex, indexCount, 1);
        }
    }

    void DrawRange(uint32_t firstIndex, uint32_t indexCount, size_t instances)
    {
        // OpenGL wants the start in bytes: first index 6 is byte 24.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
            BufferOffset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(instances));
        ++statistics.drawCalls;
        // 36 indices drawn for 5 placements count as 60 triangles.
        statistics.triangles += static_cast<int>(indexCount / 3 * instances);
    }

    Shaders m_shaders;
    GlMeshes m_meshes;
    // Made when first needed, and kept until a shadowed view asks for another resolution.
    std::optional<ShadowMap> m_shadowMap;
    View m_view;
};

} // namespace

std::unique_ptr<Device> Device::Create(bool isHeadless)
{
    if (isHeadless) {
        UseOffscreenContext();
    }
    // OpenGL gives null here when no context is current, so this has to be asked before the
    // device's constructor makes its calls.
    if (!glGetString(GL_VERSION)) {
        throw GraphicsError("there is no window to draw in");
    }
    return std::make_unique<GlDevice>();
}
