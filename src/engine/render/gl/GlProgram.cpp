/*
 * Builds one program from two shader sources and turns a refusal by the driver into a
 * `GraphicsError` that carries the driver's log. Uniform locations are asked for once and then
 * found in a list.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/Graphics.h"

#include <fmt/core.h>

namespace {

constexpr GLsizei LONGEST_COMPLAINT = 512;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body)
{
    // GLSL ES wants `#version` on the first line, so the defines follow it. The fragment stage has
    // no default float precision, hence the second line.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char complaint[LONGEST_COMPLAINT] {};
        glGetShaderInfoLog(shader, LONGEST_COMPLAINT, nullptr, complaint);
        throw GraphicsError(fmt::format("the graphics driver refuses a shader: {}", complaint));
    }
}

} // namespace

GlProgram::GlProgram(std::string_view defines, std::string_view vertex, std::string_view fragment)
{
    Attach(m_program, GL_VERTEX_SHADER, defines, vertex);
    Attach(m_program, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(m_program);
    GLint isLinked = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char complaint[LONGEST_COMPLAINT] {};
        glGetProgramInfoLog(m_program, LONGEST_COMPLAINT, nullptr, complaint);
        throw GraphicsError(fmt::format("the graphics driver refuses a program: {}", complaint));
    }
}

GLint GlProgram::Locate(const char* name)
{
    // This compares pointers, not text. A name that the program lacks is remembered too, as -1,
    // which the `glUniform` calls ignore.
    const auto known = std::ranges::find(m_uniforms, name, &Uniform::name);
    if (known != m_uniforms.end()) {
        return known->location;
    }
    m_uniforms.push_back({ name, glGetUniformLocation(m_program, name) });
    return m_uniforms.back().location;
}
