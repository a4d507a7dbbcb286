#pragma once

#include <GLES3/gl3.h>

// Only the renderer's own .cpp files include the headers of this folder.
namespace engine::gl {

/// Owns one OpenGL name of a kind that is made and deleted in arrays.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &m_name); }
    ~GlObject() { Delete(1, &m_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return m_name; }

private:
    GLuint m_name = 0;
};

using Buffer = GlObject<glGenBuffers, glDeleteBuffers>;
using VertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = GlObject<glGenTextures, glDeleteTextures>;
using Renderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using FramebufferObject = GlObject<glGenFramebuffers, glDeleteFramebuffers>;

}  // namespace engine::gl
