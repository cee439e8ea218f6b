// The floor under the engine's frame time: the crowd drawn by OpenGL alone, with the plainest lit
// and shadowed shader, into the kind of picture that the engine draws: of the screen's size, with
// four samples a pixel, resolved through a second framebuffer into a texture. The one-sample form
// shows what multisampling itself costs the driver.

#include "CrowdScene.h"
#include "FrameBenchmark.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/OffscreenContext.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace {

using Kind = GlObject::Kind;
using namespace CrowdScene;

// The shadow pass and the screen pass share this shader. The last line moves the sun's clip range
// of -1 to 1 onto the shadow map's 0 to 1. Depth gets 0.498 in place of 0.5, so a point is
// compared 0.002 nearer to the sun than it lies, or 0.16 of the 80 units that toSun spans in
// depth, which helps to keep lit surfaces from shadowing themselves.
constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_offset;
uniform mat4 u_toClip, u_toSun;
out vec3 v_normal, v_shadowPoint;
void main()
{
    vec4 world = vec4(a_position + a_offset, 1.0);
    gl_Position = u_toClip * world;
    v_normal = a_normal;
    v_shadowPoint = (u_toSun * world).xyz * 0.5 + vec3(0.5, 0.5, 0.498);
})";

// Half of the light is constant and half comes from the sun, so a pixel runs from 0.5 in shadow to
// 1 where it faces the sun. The fixed vector points towards the sun and has to agree with the
// angles in DrawBare: its height, 0.81, is the sine of 54 degrees.
constexpr std::string_view FRAGMENT = R"(
in vec3 v_normal, v_shadowPoint;
uniform highp sampler2DShadow u_shadowMap;
out vec4 o_colour;
void main()
{
    float sun = max(dot(normalize(v_normal), vec3(-0.44, 0.81, -0.39)), 0.0);
    o_colour = vec4(vec3(0.5 + 0.5 * sun * texture(u_shadowMap, v_shadowPoint)), 1.0);
})";

// A mesh whose copies differ only by an offset, all drawn in one call. The GL objects are members,
// made before the constructor's body runs, so a context has to be current by then.
class InstancedMesh {
public:
    explicit InstancedMesh(const MeshData& data)
        : m_indexCount(static_cast<GLsizei>(data.indices.size()))
    {
        glBindVertexArray(m_array);
        Fill(0, m_positions, data.positions);
        Fill(1, m_normals, data.normals);
        // Attribute 2 moves on once per copy instead of once per vertex. The vertex array
        // remembers this, so Draw only refills the offsets.
        glVertexAttribDivisor(2, 1);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_indexCount * GLsizeiptr { sizeof(uint32_t) },
            data.indices.data(), GL_STATIC_DRAW);
    }

    void Draw(std::span<const Vec3> offsets) const
    {
        // This comes before Fill, which writes the attribute's state into whichever vertex array
        // is bound.
        glBindVertexArray(m_array);
        Fill(2, m_offsets, offsets);
        glDrawElementsInstanced(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr,
            static_cast<GLsizei>(offsets.size()));
    }

private:
    static void Fill(GLuint attribute, GLuint buffer, std::span<const Vec3> values)
    {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // Giving the buffer new storage lets the driver hand out other memory instead of waiting
        // for an earlier draw that still reads the old offsets.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size_bytes()), values.data(),
            GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    GLsizei m_indexCount;
    GlObject m_array { Kind::VERTEX_ARRAY };
    GlObject m_positions { Kind::BUFFER };
    GlObject m_normals { Kind::BUFFER };
    GlObject m_offsets { Kind::BUFFER };
    GlObject m_indices { Kind::BUFFER };
};

/// Adds a texture to `framebuffer`, and leaves it bound.
void Attach(GLuint framebuffer, GLuint texture, GLenum attachment, GLenum format, Vec2i size)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachBuffer(GLuint framebuffer, GLuint buffer, GLenum attachment, GLenum format, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, SCREEN.x, SCREEN.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// The picture of the screen: with more than one sample, drawn into buffers of its own and
/// resolved into the texture, as the engine does.
class Screen {
public:
    explicit Screen(int samples) : m_samples(samples)
    {
        Attach(m_resolved, m_texture, GL_COLOR_ATTACHMENT0, GL_RGBA8, SCREEN);
        if (samples > 1) {
            AttachBuffer(m_drawn, m_colour, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
        }
        // Depth goes to the framebuffer that is drawn into. With four samples it takes the same
        // count as the colour buffer, without which the framebuffer would be incomplete.
        AttachBuffer(
            DrawnInto(), m_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
    }

    GLuint DrawnInto() const { return m_samples > 1 ? m_drawn : m_resolved; }

    void Resolve() const
    {
        // With one sample the picture is already in the texture. Otherwise only colour is copied,
        // and the read and draw bindings are left different until the next BeginPass binds both.
        if (m_samples > 1) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, m_drawn);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved);
            glBlitFramebuffer(0, 0, SCREEN.x, SCREEN.y, 0, 0, SCREEN.x, SCREEN.y,
                GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }

private:
    int m_samples;
    GlObject m_resolved { Kind::FRAMEBUFFER };
    GlObject m_texture { Kind::TEXTURE };
    GlObject m_drawn { Kind::FRAMEBUFFER };
    GlObject m_colour { Kind::RENDERBUFFER };
    GlObject m_depth { Kind::RENDERBUFFER };
};

void BeginPass(GLuint framebuffer, Vec2i size, GlProgram& program, const Mat4& toClip)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Clearing depth obeys glDepthMask, so ResetPipeline has to have turned depth writes on.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    program.Use();
    program.Set("u_toClip", toClip);
}

/// The context is shared with the other benchmarks.
void ResetPipeline()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // GL's default is counter-clockwise. With culling on, the wrong choice would remove the faces
    // turned to the camera.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
}

MeshData Floor()
{
    MeshData floor = Shapes::Quad();
    for (Vec3& position : floor.positions) {
        // Lays the upright quad flat: a corner at (0.5, 0.5) goes to (40, 0, 40). The old normals
        // no longer hold after this, so they are worked out again.
        position = Vec3(position.x, 0, position.y) * FLOOR_SIDE;
    }
    floor.RecalculateNormals();
    return floor;
}

void DrawBare(benchmark::State& state, int samples)
{
    PrepareSoftwareRendering();
    UseOffscreenContext();
    ResetPipeline();
    GlProgram caster("", VERTEX, "void main() { }");
    GlProgram surface("", VERTEX, FRAGMENT);
    const Screen screen(samples);
    const GlObject shadows(Kind::FRAMEBUFFER);
    const GlObject shadowMap(Kind::TEXTURE);
    Attach(shadows, shadowMap, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Vec2i(SHADOW_RESOLUTION));
    // These calls act on the shadow map, which Attach has just left bound, so the screen has to be
    // built earlier. Comparing makes a lookup return how much of the sun arrives, and linear
    // filtering blends neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    const InstancedMesh sphere(Sphere());
    const InstancedMesh floor(Floor());
    // The conjugate of a unit quaternion is its inverse, so this turns the world into the sun's
    // view.
    const Mat4 toSun = glm::orthoLH_NO(-24.0f, 24.0f, -24.0f, 24.0f, -40.0f, 40.0f)
        * glm::mat4_cast(glm::conjugate(Maths::Euler(54, 48, 0)));
    const Mat4 toClip = glm::perspectiveLH_NO(glm::radians(FIELD_OF_VIEW), 9 / 16.0f, 0.3f, 200.0f)
        * glm::lookAtLH(EYE, Vec3(), Maths::UP);
    std::vector<Vec3> positions(COUNT);
    float time = 0;
    const auto drawFrame = [&] {
        time += 1 / 60.0f;
        for (int i = 0; i < COUNT; ++i) {
            positions[i] = PositionAt(i, time);
        }
        BeginPass(shadows, Vec2i(SHADOW_RESOLUTION), caster, toSun);
        sphere.Draw(positions);
        BeginPass(screen.DrawnInto(), SCREEN, surface, toClip);
        surface.Set("u_toSun", toSun);
        sphere.Draw(positions);
        floor.Draw(std::array { Vec3() });
        screen.Resolve();
        // Waits until the drawing is done, so that the time covers the rendering and not just the
        // issuing of commands.
        glFinish();
    };
    // One frame outside the loop keeps first-use costs out of the timing.
    drawFrame();
    for ([[maybe_unused]] auto _ : state) {
        drawFrame();
    }
}

BENCHMARK_CAPTURE(DrawBare, multisampled, 4)
    ->Name("crowd/floor")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawBare, one_sample, 1)
    ->Name("crowd/floor_one_sample")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
