#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

/// Owns the name of one OpenGL object.
class GlObject {
public:
    enum class Kind { BUFFER, TEXTURE, RENDERBUFFER, FRAMEBUFFER, VERTEX_ARRAY, PROGRAM };

    explicit GlObject(Kind kind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    operator GLuint() const { return m_name; }

    /// Assets held by statics outlive the device. Their objects are left to go with the context.
    static inline bool s_mayDelete = false;

private:
    Kind m_kind;
    GLuint m_name = 0;
};

/// An offset into the bound buffer, in the pointer that GL takes for it.
inline const void* BufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's own form
}
