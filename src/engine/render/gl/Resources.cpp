/*
 * Keeps OpenGL copies of meshes, textures and shaders, made when they are first bound and brought
 * up to date when their revision has moved on. Binding a material selects its program, then sets
 * its uniforms, which binds its textures, and last sets blending, culling and depth. A render
 * target's framebuffer draws straight into the texture copy that materials sample. Much of this
 * works through OpenGL's current bindings, so the order of calls matters, and the context must be
 * current throughout.
 */
#include "engine/render/gl/Resources.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"

namespace engine::gl {
namespace {

constexpr GLsizei kLongestMessage = 2048;

void SetEnabled(GLenum p_capability, bool p_enabled) {
    (p_enabled ? glEnable : glDisable)(p_capability);
}

// Colour and alpha blend separately. `Alpha` builds up coverage, so that 0.5 over 0.5 leaves 0.75,
// while `Additive` and `Multiply` leave the alpha of the target as it was.
void SetBlending(Blend p_blend) {
    SetEnabled(GL_BLEND, p_blend != Blend::Opaque);
    switch (p_blend) {
        case Blend::Opaque:
            break;
        case Blend::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case Blend::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

void UploadPixels(const Pixels& p_pixels) {
    const bool isAlpha = p_pixels.Format == PixelFormat::Alpha;
    // Rows are packed without padding. With the default alignment of 4, OpenGL would take the rows
    // of a one-byte picture 5 pixels wide to be 8 bytes long. The setting stays in the context,
    // and `UploadRows` relies on it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, p_pixels.Width, p_pixels.Height, 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, p_pixels.Bytes.data());
    // The single channel is stored as red but sampled as white with that alpha, so shaders need no
    // special case for such pictures.
    if (isAlpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

void UploadRows(int p_firstRow, const Pixels& p_rows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, p_firstRow, p_rows.Width, p_rows.Height,
                    p_rows.Format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, p_rows.Bytes.data());
}

void SetSampling(const Texture& p_texture) {
    const auto wrap = [](Wrap p_wrap) { return p_wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; };
    const GLint filter = p_texture.GetFilter() == Filter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(p_texture.WrapX()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(p_texture.WrapY()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only `Mipmapped` may use a mipmap filter here: a texture without its smaller levels would be
    // incomplete and sample as black. Magnifying has no mipmap filters, so there it is plain
    // linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    p_texture.GetFilter() == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

}  // namespace

// The attribute reads from whatever is bound to `GL_ARRAY_BUFFER` at this moment, and the bound
// vertex array remembers it. Both must be bound beforehand.
void PointAttribute(GLuint p_attribute, int p_floats, std::size_t p_stride, std::size_t p_offset) {
    glEnableVertexAttribArray(p_attribute);
    glVertexAttribPointer(p_attribute, p_floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(p_stride),
                          reinterpret_cast<const void*>(p_offset));
}

// With a texture, colour goes straight into it, and the samples must then be 0 to match its
// single-sampled storage. Without one, the framebuffer uses a colour buffer of its own. The
// framebuffer that was bound before is bound again at the end, so one can be made in the middle of
// drawing.
Framebuffer::Framebuffer(int p_width, int p_height, int p_samples, GLuint p_texture)
    : m_width(p_width), m_height(p_height) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, Name());
    const auto attach = [&](const Renderbuffer& p_buffer, GLenum p_format, GLenum p_attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, p_buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, p_samples, p_format, p_width, p_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, p_attachment, GL_RENDERBUFFER, p_buffer.Name());
    };
    attach(m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (p_texture != 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p_texture, 0);
    } else {
        attach(m_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("OpenGL cannot draw into a picture of {}x{} with {} samples.", p_width, p_height, p_samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void Framebuffer::CopyTo(GLuint p_framebuffer, int p_width, int p_height) const {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const bool wasScissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // The scissor rectangle would also cut off the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, p_framebuffer);
    // Copies colour but not depth. At equal size this also resolves a multisampled source, which
    // OpenGL ES 3 does not allow to be scaled.
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, p_width, p_height, GL_COLOR_BUFFER_BIT,
                      HasSize(p_width, p_height) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    SetEnabled(GL_SCISSOR_TEST, wasScissored);
}

Program::Program(const Shader& p_shader) {
    // A failure leaves before `m_isUsable` is set, and `Resources::Bind` then refuses the
    // material. If the vertex stage fails, the fragment stage is not tried, so its errors show up
    // only afterwards.
    if (!Compile(p_shader, GL_VERTEX_SHADER) || !Compile(p_shader, GL_FRAGMENT_SHADER)) {
        return;
    }
    glLinkProgram(m_name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, kLongestMessage> message{};
        glGetProgramInfoLog(m_name, kLongestMessage, nullptr, message.data());
        LogError("{}: the shader \"{}\" does not link: {}", p_shader.Where().file, p_shader.Name(), message.data());
        return;
    }
    m_isUsable = true;
    ListUniforms();
}

bool Program::Compile(const Shader& p_shader, GLenum p_stage) const {
    const char* sources[] = {"#version 300 es\nprecision highp float;\nprecision highp int;\n",
                             p_stage == GL_VERTEX_SHADER ? "#define VERTEX\n#line 1\n" : "#define FRAGMENT\n#line 1\n",
                             p_shader.Source().c_str()};
    const GLuint stage = glCreateShader(p_stage);
    glShaderSource(stage, std::size(sources), sources, nullptr);
    glCompileShader(stage);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        std::array<char, kLongestMessage> message{};
        glGetShaderInfoLog(stage, kLongestMessage, nullptr, message.data());
        LogError("{}: the shader \"{}\" does not compile: {}", p_shader.Where().file, p_shader.Name(), message.data());
    }
    glAttachShader(m_name, stage);
    // An attached stage is only marked for deletion and goes when the program does. This holds for
    // a stage that failed to compile too, so neither outcome leaks it.
    glDeleteShader(stage);
    return isCompiled == GL_TRUE;
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> buffer{};
        Uniform uniform{};
        glGetActiveUniform(m_name, index, buffer.size(), nullptr, &uniform.ArraySize, &uniform.Type, buffer.data());
        uniform.Location = glGetUniformLocation(m_name, buffer.data());
        // Members of uniform blocks have no location of their own and can't be set one by one.
        if (uniform.Location >= 0) {
            const std::string_view name = buffer.data();
            // OpenGL reports an array by its first element: `lights[0]` is listed as `lights`,
            // with its length in `ArraySize`.
            uniform.Id = name.substr(0, name.find('['));
            m_uniforms.push_back(uniform);
        }
    }
}

Resources::Resources() {
    Pixels white = Pixels::Blank(1, 1);
    white.Set(0, 0, kWhite);
    m_white = Texture::FromPixels(std::move(white));

    glBindVertexArray(m_meshLayout.Name());
    // These attributes advance once per instance rather than per vertex. `kModel` takes four slots
    // in a row, and the loop needs `kTint` to come before it with no per-vertex attribute in
    // between. The divisors are kept in the vertex array bound above.
    for (GLuint attribute = kTint; attribute < kModel + 4; ++attribute) {
        glVertexAttribDivisor(attribute, 1);
    }
}

void Resources::Bind(const Mesh& p_mesh) {
    MeshCopy& copy = m_meshes.For(p_mesh);
    // Must come before the upload, because the index buffer binding belongs to the bound vertex
    // array: otherwise another layout would have its indices replaced.
    glBindVertexArray(m_meshLayout.Name());
    if (std::exchange(copy.Revision, p_mesh.Revision()) != p_mesh.Revision()) {
        Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.Indices, p_mesh.GetGeometry().Indices, GL_STATIC_DRAW);
        Upload<Vertex>(GL_ARRAY_BUFFER, copy.Vertices, p_mesh.GetGeometry().Vertices, GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Indices.Name());
    glBindBuffer(GL_ARRAY_BUFFER, copy.Vertices.Name());
    // All meshes share one layout, so the attributes are pointed at this mesh's vertices on each
    // bind, even when nothing was uploaded.
    PointAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, Position));
    PointAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, Normal));
    PointAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, Uv));
    PointAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, Tint));
    PointAttribute(kExtra, 4, sizeof(Vertex), offsetof(Vertex, Extra));
}

void Resources::Bind(const Texture* p_texture, int p_unit) {
    const Texture& texture = p_texture ? *p_texture : *m_white;
    glActiveTexture(GL_TEXTURE0 + p_unit);
    const auto* target = dynamic_cast<const RenderTarget*>(&texture);
    // A pending copy is taken once and carried out before the final `Refresh`, since
    // `FramebufferOf` binds other textures to this unit on the way.
    if (const std::shared_ptr<RenderTarget> source = target ? target->TakePendingCopy() : nullptr) {
        FramebufferOf(*source).CopyTo(FramebufferOf(*target).Name(), target->Width(), target->Height());
    }
    Refresh(texture);
    SetSampling(texture);
}

// On false nothing has been bound, and the state of the previous material still applies, so the
// caller must not draw.
bool Resources::Bind(const Material& p_material) {
    const Program& program = m_programs.For(p_material.GetShader(), p_material.GetShader());
    if (!program.IsUsable()) {
        return false;
    }
    glUseProgram(program.Name());
    SetUniforms(program, p_material);
    SetBlending(p_material.Blending);
    SetEnabled(GL_CULL_FACE, p_material.Culling != Cull::Off);
    glCullFace(p_material.Culling == Cull::Front ? GL_FRONT : GL_BACK);
    // OpenGL writes no depth while the test is off. A material that writes without testing
    // therefore keeps it on and lets every fragment pass through `GL_ALWAYS`.
    SetEnabled(GL_DEPTH_TEST, p_material.DepthTest || p_material.DepthWrite);
    glDepthFunc(p_material.DepthTest ? GL_LEQUAL : GL_ALWAYS);
    // The mask also holds for `glClear`: after a material that writes no depth, it must be turned
    // on again before depth can be cleared.
    glDepthMask(p_material.DepthWrite ? GL_TRUE : GL_FALSE);
    return true;
}

const Framebuffer& Resources::FramebufferOf(const RenderTarget& p_target) {
    // Refreshing first gives the texture its storage, without which the framebuffer would be
    // incomplete.
    TextureCopy& copy = Refresh(p_target);
    if (!copy.Target) {
        copy.Target.emplace(p_target.Width(), p_target.Height(), 0, copy.Image.Name());
    }
    return *copy.Target;
}

void Resources::ReleaseOrphans() {
    m_meshes.ReleaseOrphans();
    m_textures.ReleaseOrphans();
    m_programs.ReleaseOrphans();
}

// Meshes are told apart by address. Those not kept lose their geometry in main memory as well as
// their copy, and are uploaded anew when next bound.
void Resources::ReleaseMeshesExcept(const std::unordered_set<const Mesh*>& p_kept) {
    m_meshes.ReleaseUnless([&](const Mesh& p_mesh) {
        if (p_kept.contains(&p_mesh)) {
            return true;
        }
        p_mesh.ReleaseGeometry();
        return false;
    });
}

// Leaves the texture bound to the active unit even when it is up to date, which `Bind` depends on.
Resources::TextureCopy& Resources::Refresh(const Texture& p_texture) {
    TextureCopy& copy = m_textures.For(p_texture);
    glBindTexture(GL_TEXTURE_2D, copy.Image.Name());
    const int uploaded = std::exchange(copy.Revision, p_texture.Revision());
    if (uploaded == p_texture.Revision()) {
        return copy;
    }
    // A negative revision means never uploaded, so the whole picture is sent. Going from revision
    // 3 to 5 sends just the rows that the last two pastes span.
    if (uploaded < 0) {
        UploadPixels(p_texture.ReadPixels());
    } else {
        const auto [firstRow, rows] = p_texture.ChangesSince(uploaded);
        UploadRows(firstRow, rows);
    }
    // Needed after partial uploads too, as those change only the largest level.
    if (p_texture.GetFilter() == Filter::Mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return copy;
}

void Resources::SetUniforms(const Program& p_program, const Material& p_material) {
    // A program keeps its uniforms from one material to the next, so a value that the material
    // lacks is set to zero rather than left over from another.
    static constexpr Vec4 kUnset(0.0f);
    int unit = 0;
    for (const Program::Uniform& uniform : p_program.Uniforms()) {
        const std::span<const Vec4> values = p_material.GetVectors(uniform.Id);
        const float* first = values.empty() ? &kUnset.x : &values.front().x;
        switch (uniform.Type) {
            case GL_SAMPLER_2D:
                Bind(p_material.GetTexture(uniform.Id).get(), unit);
                glUniform1i(uniform.Location, unit++);
                break;
            case GL_FLOAT:
                glUniform1fv(uniform.Location, 1, first);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(uniform.Location, 1, first);
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(uniform.Location, 1, first);
                break;
            case GL_FLOAT_VEC4:
                // Sends as many vectors as both sides have: for an array of 8, 3 values send 3 and
                // 20 send 8. With none, the one zero vector is sent, and elements beyond those
                // sent keep their earlier values.
                glUniform4fv(uniform.Location, Clamp(static_cast<int>(values.size()), 1, uniform.ArraySize), first);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine::gl
