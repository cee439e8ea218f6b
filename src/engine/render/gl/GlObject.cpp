/*
 * Makes and deletes every kind of OpenGL name through one table of function pairs, indexed by the
 * kind the object was given.
 */
#include "engine/render/gl/GlObject.h"

namespace {

struct Calls {
    void (*make)(GLsizei count, GLuint* names);
    void (*destroy)(GLsizei count, const GLuint* names);
};

/// In the order of `GlObject::Kind`.
constexpr Calls CALLS[] {
    { glGenBuffers, glDeleteBuffers },
    { glGenTextures, glDeleteTextures },
    { glGenRenderbuffers, glDeleteRenderbuffers },
    { glGenFramebuffers, glDeleteFramebuffers },
    { glGenVertexArrays, glDeleteVertexArrays },
    { [](GLsizei, GLuint* name) { *name = glCreateProgram(); },
        [](GLsizei, const GLuint* name) { glDeleteProgram(*name); } },
};

} // namespace

GlObject::GlObject(Kind kind) : m_kind(kind)
{
    CALLS[static_cast<int>(m_kind)].make(1, &m_name);
}

GlObject::~GlObject()
{
    // While the flag is false, as it is at the start, the name is left to the context.
    if (s_mayDelete) {
        CALLS[static_cast<int>(m_kind)].destroy(1, &m_name);
    }
}
