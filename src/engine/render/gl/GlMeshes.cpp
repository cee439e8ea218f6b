/*
 * Keeps meshes and triangle batches in OpenGL buffers and binds them for drawing. A mesh carries
 * its own copy, which is uploaded again when its version changes, while all batches share one
 * vertex array whose buffers are refilled at each bind. Placements go into one buffer shared by
 * all meshes, so a mesh must be drawn before the next is bound.
 */
#include "engine/render/gl/GlMeshes.h"

#include "engine/render/TriangleBatch.h"

namespace {

/// The locations that the shaders declare. A placement takes four.
enum Attribute : GLuint { POSITION, NORMAL, COLOUR, UV, OUTLINE_NORMAL, PLACEMENT };

struct GlMesh : GpuCopy {
    GlObject array { GlObject::Kind::VERTEX_ARRAY };
    GlObject indices { GlObject::Kind::BUFFER };
    std::array<std::optional<GlObject>, PLACEMENT> attributes;
};

template <class Item>
void Fill(GLenum target, GLuint buffer, std::span<const Item> items, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

// Reads from whichever buffer is bound to GL_ARRAY_BUFFER at the time, so that buffer must be
// bound first.
void Point(GLuint attribute, int floats, size_t stride, size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(
        attribute, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), BufferOffset(offset));
}

template <class Vector>
void UploadAttribute(GlMesh& copy, Attribute attribute, const std::vector<Vector>& values)
{
    if (values.empty()) {
        // With the array off, the shader reads the attribute's constant value instead.
        glDisableVertexAttribArray(attribute);
        return;
    }
    std::optional<GlObject>& buffer = copy.attributes[attribute];
    // Decided before the buffer is made: the first upload counts as static, and a mesh that is
    // uploaded again is expected to keep changing.
    const GLenum usage = buffer ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Fill(GL_ARRAY_BUFFER, buffer ? *buffer : buffer.emplace(GlObject::Kind::BUFFER),
        std::span(values), usage);
    Point(attribute, Vector::length(), 0, 0);
}

void Upload(GlMesh& copy, const MeshData& data)
{
    UploadAttribute(copy, POSITION, data.positions);
    UploadAttribute(copy, NORMAL, data.normals);
    UploadAttribute(copy, COLOUR, data.colours);
    UploadAttribute(copy, UV, data.uvs);
    UploadAttribute(copy, OUTLINE_NORMAL, data.outlineNormals);
    // The vertex array remembers its index buffer, so the mesh's own array must be bound by now.
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::span(data.indices), GL_STATIC_DRAW);
}

} // namespace

GlMeshes::GlMeshes()
{
    // For meshes that have none of their own.
    glVertexAttrib3f(NORMAL, 0, 1, 0);
    glVertexAttrib3f(COLOUR, 1, 1, 1);

    glBindVertexArray(m_batchArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_batchVertices);
    Point(POSITION, 3, sizeof(BatchVertex), offsetof(BatchVertex, position));
    Point(COLOUR, 4, sizeof(BatchVertex), offsetof(BatchVertex, colour));
    Point(UV, 2, sizeof(BatchVertex), offsetof(BatchVertex, uv));
}

void GlMeshes::Bind(const Mesh& mesh, std::span<const Mat4> placements)
{
    if (!mesh.m_gpuCopy) {
        mesh.m_gpuCopy = std::make_unique<GlMesh>();
    }
    auto& copy = static_cast<GlMesh&>(*mesh.m_gpuCopy);
    glBindVertexArray(copy.array);
    // Stores the mesh's version and compares the old one in a single step, so an unchanged mesh is
    // not sent again.
    if (std::exchange(copy.version, mesh.m_version) != mesh.m_version) {
        Upload(copy, mesh.GetData());
    }
    Fill(GL_ARRAY_BUFFER, m_placements, placements, GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        // A column is 16 bytes apart from the next, but only three of its floats are read, as a
        // placement's bottom row is always 0, 0, 0, 1.
        Point(PLACEMENT + column, 3, sizeof(Mat4), column * sizeof(Vec4));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(PLACEMENT + column, 1);
    }
}

void GlMeshes::Bind(const TriangleBatch& batch)
{
    // Comes first, or the index buffer below would be attached to the mesh that was bound last.
    glBindVertexArray(m_batchArray);
    Fill(GL_ARRAY_BUFFER, m_batchVertices, batch.GetVertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_batchIndices, batch.GetIndices(), GL_STREAM_DRAW);
}
