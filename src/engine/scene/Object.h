#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

class Component;
class Scene;
template <class T>
class Schema;

/// Whether a search also looks at objects that are not active in their hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// A set of layers, one bit each. In content: a list of the names in content/layers.yaml, one name, or "all".
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask FromNode(const Node& p_node);
    bool Contains(int p_layer) const { return p_layer >= 0 && p_layer < 32 && (bits >> p_layer & 1u); }
};

/// The index of a layer in content/layers.yaml, or -1. Layer 0 is "default".
int LayerNamed(std::string_view p_name);

/// A named node of a scene's tree, with a transform and components. The scene owns it.
class Object final : public Tracked {
public:
    /// A new, active object: under the parent, else at the top of the active scene.
    static Object& Create(std::string p_name, Handle<Object> p_parent = {});
    static void Describe(Schema<Object>& p_schema);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string p_name) { m_name = std::move(p_name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    const Location& Where() const { return m_where; }
    void SetWhere(const Location& p_where) { m_where = p_where; }
    int Layer() const { return m_layer; }
    void SetLayer(int p_layer) { m_layer = p_layer; }
    Scene& GetScene() const { return *m_scene; }

    bool IsActiveSelf() const { return m_activeSelf; }
    /// Never true in a template, or in a scene that is still being built.
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool p_active);

    /// Empty at the top of a scene.
    Handle<Object> Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    Object& Root();
    /// An empty parent means the top of the object's scene.
    void SetParent(Handle<Object> p_parent, bool p_keepWorldTransform = true);
    /// True for the object itself too.
    bool IsInside(const Object& p_ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object& Child(int p_index) const { return *m_children.at(static_cast<std::size_t>(p_index)); }
    /// A copy of the list, so the children may change while it is walked.
    std::vector<Handle<Object>> Children() const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int p_index);
    /// The descendant at a path such as "hud/fuel/lamp", active or not.
    Handle<Object> Find(std::string_view p_path) const;

    Vec3 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 p_position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(const Quat& p_rotation);
    Vec3 LocalEuler() const { return ToEuler(m_rotation); }
    void SetLocalEuler(Vec3 p_degrees) { SetLocalRotation(FromEuler(p_degrees)); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 p_scale);

    /// Leaves a stale world matrix stale, since most things that move in a step are asked where they are before
    /// they have stopped moving.
    Vec3 Position() const { return m_matrixIsStale ? StalePosition() : Vec3(m_worldMatrix[3]); }
    void SetPosition(Vec3 p_position);
    Quat Rotation() const;
    void SetRotation(const Quat& p_rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 p_degrees) { SetRotation(FromEuler(p_degrees)); }
    /// The product of the local scales, which is exact when nothing above is rotated.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Turns about the object's own axes.
    void Rotate(Vec3 p_degrees) { SetLocalRotation(glm::normalize(m_rotation * FromEuler(p_degrees))); }
    void LookAt(Vec3 p_target, Vec3 p_up = kUp) { SetRotation(LookRotation(p_target - Position(), p_up)); }
    /// Cached until this or an ancestor moves.
    const Mat4& WorldMatrix() const;
    /// Counts the times the world matrix's first three columns were composed: read after `WorldMatrix()`, the same
    /// count means the same axes, so what is derived from them alone can be kept.
    std::uint64_t AxesVersion() const { return m_axesVersion; }
    Vec3 ToWorld(Vec3 p_localPoint) const { return Vec3(WorldMatrix() * Vec4(p_localPoint, 1.0f)); }
    Vec3 ToLocal(Vec3 p_worldPoint) const;

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... p_arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(p_arguments)...)));
    }
    Component& Attach(std::unique_ptr<Component> p_component);
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    // `T` may be a component's class, a base class or an interface. Searches go in hierarchy order, and always look
    // at the object that they start from, active or not.
    template <class T>
    Handle<T> Get() const {
        return First<T>(Reach::Self, Search::IncludeInactive);
    }
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        return All<T>(Reach::Self, Search::IncludeInactive);
    }
    template <class T>
    Handle<T> GetInChildren(Search p_search = Search::ActiveOnly) const {
        return First<T>(Reach::Descendants, p_search);
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search p_search = Search::ActiveOnly) const {
        return All<T>(Reach::Descendants, p_search);
    }
    template <class T>
    Handle<T> GetInParents(Search p_search = Search::IncludeInactive) const {
        return First<T>(Reach::Ancestors, p_search);
    }

    /// Calls the described method of that name on each component that has it. Answers whether any did.
    bool Send(std::string_view p_method, const Node& p_argument = {});
    /// As `Send`, to this object and every active one below it.
    bool Broadcast(std::string_view p_method, const Node& p_argument = {});

private:
    friend class Scene;
    friend class TreeBuilder;
    friend class World;

    enum class Reach { Self, Descendants, Ancestors };
    /// Answers true to end the search.
    using Visitor = bool (*)(Component& p_component, Lifetime p_lifetime, void* p_result);

    Object(std::string p_name, Scene& p_scene);

    bool Visit(Reach p_reach, Search p_search, Visitor p_visitor, void* p_result) const;
    Object& Adopt(std::unique_ptr<Object> p_child);
    std::unique_ptr<Object> Detach();
    void MoveToScene(Scene& p_scene);
    /// Marks the matrix of this object and those below it as stale; with `p_axes` false, only their positions.
    void InvalidateMatrix(bool p_axes = true);
    Vec3 StalePosition() const;
    Vec4 StaleTranslation() const;

    template <class T>
    Handle<T> First(Reach p_reach, Search p_search) const {
        Handle<T> found;
        const Visitor visitor = [](Component& p_component, Lifetime p_lifetime, void* p_result) {
            T* match = dynamic_cast<T*>(&p_component);
            if (match) {
                *static_cast<Handle<T>*>(p_result) = Handle<T>(match, p_lifetime);
            }
            return match != nullptr;
        };
        Visit(p_reach, p_search, visitor, &found);
        return found;
    }

    template <class T>
    std::vector<Handle<T>> All(Reach p_reach, Search p_search) const {
        std::vector<Handle<T>> found;
        const Visitor visitor = [](Component& p_component, Lifetime p_lifetime, void* p_result) {
            if (T* match = dynamic_cast<T*>(&p_component)) {
                static_cast<std::vector<Handle<T>>*>(p_result)->push_back(Handle<T>(match, p_lifetime));
            }
            return false;
        };
        Visit(p_reach, p_search, visitor, &found);
        return found;
    }

    std::string m_name;
    Location m_where;
    Scene* m_scene;
    Object* m_parent = nullptr;  // a scene's top objects hang from its hidden root
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_position{0.0f};
    Quat m_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 m_scale{1.0f};
    mutable Mat4 m_worldMatrix{1.0f};
    mutable bool m_matrixIsStale = true;  // when set, it is set on every descendant too
    // The matrix's first three columns too, unless only positions moved since it was composed. When set, it is set on
    // every descendant too.
    mutable bool m_axesAreStale = true;
    mutable std::uint64_t m_axesVersion = 0;  // none of the axes yet
    // Whether the axes are those of the identity, as they were at the axes' version `m_identityCheckedAt`.
    mutable bool m_axesAreIdentity = false;
    mutable std::uint64_t m_identityCheckedAt = 0;

    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_dying = false;
};

/// Copies an object or a template with everything below it, keeping its local transform. The described fields are
/// copied, and references inside the tree point into the copy. The copy's name ends in "(Clone)". An active copy is
/// created and enabled before this returns, so the handle is empty if it destroyed itself at once.
Handle<Object> Instantiate(const Object& p_original, Handle<Object> p_parent = {});
Handle<Object> Instantiate(const Object& p_original, Vec3 p_worldPosition, const Quat& p_worldRotation,
                           Handle<Object> p_parent = {});

/// Destroys the object and everything below it at the end of the step, or after a delay in engine time.
void Destroy(Object& p_object, float p_delay = 0.0f);
/// Handles empty at once; the memory is freed at the end of the step, so a call in progress may finish.
void DestroyNow(Object& p_object);

/// Moves the object to the top of the scene that no load replaces.
void KeepAcrossScenes(Object& p_object);

}  // namespace engine
