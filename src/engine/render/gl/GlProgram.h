#pragma once

#include "engine/base/Maths.h"
#include "engine/render/gl/GlObject.h"

#include <string_view>
#include <vector>

/// A linked pair of shaders. Setting a uniform that they do not use does nothing.
class GlProgram {
public:
    /// `defines` is put before both sources. Throws `GraphicsError`.
    GlProgram(std::string_view defines, std::string_view vertex, std::string_view fragment);

    void Use() const { glUseProgram(m_program); }

    // For the program in use. Each name must be a literal: it is remembered by its address.
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Colour value) { glUniform4fv(Locate(name), 1, &value.r); }
    void Set(const char* name, const Mat4& value)
    {
        glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
    }
    void SetTextureUnit(const char* name, int unit) { glUniform1i(Locate(name), unit); }

private:
    struct Uniform {
        const char* name;
        GLint location;
    };

    GLint Locate(const char* name);

    GlObject m_program { GlObject::Kind::PROGRAM };
    std::vector<Uniform> m_uniforms;
};
