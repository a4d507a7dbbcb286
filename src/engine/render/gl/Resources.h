#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

namespace engine::gl {

/// The attribute locations of shaders/include/scene.glsl. The model matrix takes four.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kExtra, kTint, kModel };

/// Points an attribute at floats in the bound array buffer.
void PointAttribute(GLuint p_attribute, int p_floats, std::size_t p_stride, std::size_t p_offset);

/// Fills a buffer, which stays bound.
template <class Item>
void Upload(GLenum p_target, const Buffer& p_buffer, std::span<const Item> p_items, GLenum p_usage) {
    glBindBuffer(p_target, p_buffer.Name());
    glBufferData(p_target, static_cast<GLsizeiptr>(p_items.size_bytes()), p_items.data(), p_usage);
}

/// Somewhere off screen to draw, with depth.
class Framebuffer {
public:
    /// The colours go into the texture when one is given.
    Framebuffer(int p_width, int p_height, int p_samples, GLuint p_texture = 0);

    GLuint Name() const { return m_framebuffer.Name(); }
    bool HasSize(int p_width, int p_height) const { return m_width == p_width && m_height == p_height; }
    void CopyTo(GLuint p_framebuffer, int p_width, int p_height) const;

private:
    int m_width;
    int m_height;
    FramebufferObject m_framebuffer;
    Renderbuffer m_color;
    Renderbuffer m_depth;
};

class Program {
public:
    struct Uniform {
        ParameterId Id;
        GLint Location;
        GLenum Type;
        int ArraySize;
    };

    /// A shader that does not compile logs its errors, and draws nothing.
    explicit Program(const Shader& p_shader);
    ~Program() { glDeleteProgram(m_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsUsable() const { return m_isUsable; }
    GLuint Name() const { return m_name; }
    /// Those that materials set.
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }

private:
    bool Compile(const Shader& p_shader, GLenum p_stage) const;
    void ListUniforms();

    GLuint m_name = glCreateProgram();
    bool m_isUsable = false;
    std::vector<Uniform> m_uniforms;
};

/// The copies of meshes, textures and shaders that OpenGL holds. Each is made on first use and lives as long as its
/// original.
class Resources {
public:
    Resources();

    /// Points the attributes that vary by vertex at the mesh, and binds its indices.
    void Bind(const Mesh& p_mesh);
    /// Null binds plain white.
    void Bind(const Texture* p_texture, int p_unit);
    /// Makes the material's shader, parameters and drawing state current; false when its shader is broken.
    bool Bind(const Material& p_material);
    const Framebuffer& FramebufferOf(const RenderTarget& p_target);
    void ReleaseOrphans();
    /// Frees the copies of the meshes that are not among these, and those meshes' own geometry where they can build
    /// it again: what a rehearsal did not draw is in no scene.
    void ReleaseMeshesExcept(const std::unordered_set<const Mesh*>& p_kept);

private:
    struct MeshCopy {
        Buffer Vertices;
        Buffer Indices;
        int Revision = -1;
    };

    struct TextureCopy {
        TextureObject Image;
        std::optional<Framebuffer> Target;
        int Revision = -1;
    };

    template <class Source, class Copy>
    class Cache {
    public:
        template <class... Args>
        Copy& For(const Source& p_original, const Args&... p_arguments) {
            Entry& entry = m_bySlot[p_original.GetLifetime().slot];
            if (entry.Lifetime != p_original.GetLifetime()) {
                entry = {p_original.GetLifetime(), &p_original, std::make_unique<Copy>(p_arguments...)};
            }
            return *entry.Held;
        }

        void ReleaseOrphans() {
            std::erase_if(m_bySlot, [](const auto& p_slot) { return !p_slot.second.Lifetime.IsAlive(); });
        }

        /// Also those whose original, which is alive, is not wanted.
        template <class Wanted>
        void ReleaseUnless(Wanted p_isWanted) {
            std::erase_if(m_bySlot, [&](const auto& p_slot) {
                return !p_slot.second.Lifetime.IsAlive() || !p_isWanted(*p_slot.second.Original);
            });
        }

    private:
        struct Entry {
            engine::Lifetime Lifetime;
            const Source* Original = nullptr;
            std::unique_ptr<Copy> Held;
        };

        std::unordered_map<std::uint32_t, Entry> m_bySlot;
    };

    /// Leaves the texture bound to the active unit.
    TextureCopy& Refresh(const Texture& p_texture);
    void SetUniforms(const Program& p_program, const Material& p_material);

    /// One for all meshes. Mesa lays an array out anew once it has changed a few times, and then compiles the vertex
    /// shader again; with an array for each mesh, that happened in the middle of races.
    VertexArray m_meshLayout;
    Cache<Mesh, MeshCopy> m_meshes;
    Cache<Texture, TextureCopy> m_textures;
    Cache<Shader, Program> m_programs;
    std::shared_ptr<Texture> m_white;
};

}  // namespace engine::gl
