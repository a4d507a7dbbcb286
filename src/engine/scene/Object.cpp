/*
 * Keeps a scene's objects in an owning tree, with transforms, activity and component lookup on
 * top. Each object owns its children and components, and a change of parent goes through Detach
 * and Adopt, which move that ownership and mark the matrices below as stale. Setters of the
 * transform only mark the subtree; WorldMatrix() composes what is stale when asked. World is told
 * to refresh activity last, once the object is in its new state.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/scene/Registry.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::vector<std::string> ReadLayerNames() {
    constexpr std::size_t kMostLayers = 32;  // the bits of a mask
    const Node names = Assets::ReadYaml("layers.yaml");
    if (names.Items().size() > kMostLayers) {
        names.Items()[kMostLayers].Fail(fmt::format("expected at most {} layers", kMostLayers));
    }
    return ReadAs<std::vector<std::string>>(names);
}

const std::vector<std::string>& LayerNames() {
    static const std::vector<std::string> names = ReadLayerNames();
    return names;
}

Object& CopyAsleep(const Object& p_original, Handle<Object> p_parent) {
    Object& copy = TreeBuilder::Copy(p_original, p_parent ? *p_parent : Scenes::Active().Root());
    copy.SetName(copy.Name() + "(Clone)");
    return copy;
}

// Under a parent scaled to 0 no local scale can restore the old size, so the value is kept rather
// than turned into an infinity or NaN.
float SafeRatio(float p_value, float p_divisor) {
    return p_divisor == 0.0f ? p_value : p_value / p_divisor;
}

}  // namespace

int LayerNamed(std::string_view p_name) {
    const auto found = std::ranges::find(LayerNames(), p_name);
    return found == LayerNames().end() ? -1 : static_cast<int>(found - LayerNames().begin());
}

LayerMask LayerMask::FromNode(const Node& p_node) {
    if (p_node.IsScalar() && p_node.AsString() == "all") {
        return {};
    }
    // Names at index 0 and 3 give 1 | 8 = 9. Inside a list, "all" is looked up like another name.
    LayerMask mask{0};
    for (const Node& name : p_node.IsScalar() ? std::span(&p_node, 1) : p_node.Items()) {
        const int layer = LayerNamed(name.AsString());
        if (layer < 0) {
            name.Fail(fmt::format("content/layers.yaml has no layer \"{}\"", name.AsString()));
        }
        mask.bits |= 1u << layer;
    }
    return mask;
}

Object::Object(std::string p_name, Scene& p_scene) : m_name(std::move(p_name)), m_scene(&p_scene) {}

Object::~Object() = default;

Object& Object::Create(std::string p_name, Handle<Object> p_parent) {
    Object& parent = p_parent ? *p_parent : Scenes::Active().Root();
    Object& object = parent.Adopt(std::unique_ptr<Object>(new Object(std::move(p_name), parent.GetScene())));
    object.m_layer = parent.m_layer;
    // No refresh is needed: the object starts switched on and without components to wake, so the
    // parent's state is its own.
    object.m_activeInHierarchy = parent.m_activeInHierarchy;
    return object;
}

void Object::Describe(Schema<Object>& p_schema) {
    p_schema.Property("active", &Object::IsActiveSelf, &Object::SetActive);
    p_schema.Property("position", &Object::LocalPosition, &Object::SetLocalPosition);
    p_schema.Property("rotation", &Object::LocalEuler, &Object::SetLocalEuler);
    p_schema.Property("scale", &Object::LocalScale, &Object::SetLocalScale);
    p_schema.Method("SetActive", &Object::SetActive);
}

std::string Object::Path() const {
    return Parent() ? m_parent->Path() + "/" + m_name : m_name;
}

void Object::SetActive(bool p_active) {
    if (std::exchange(m_activeSelf, p_active) != p_active) {
        World::RefreshActivity(*this);
    }
}

Object& Object::Root() {
    return Parent() ? m_parent->Root() : *this;
}

void Object::SetParent(Handle<Object> p_parent, bool p_keepWorldTransform) {
    Object& parent = p_parent ? *p_parent : m_scene->Root();
    if (&parent == m_parent || m_dying || parent.m_dying) {
        return;
    }
    // Without this the object would be detached and then owned by its own descendant, cut off from
    // the scene.
    if (parent.IsInside(*this)) {
        throw std::logic_error(fmt::format("\"{}\" can't become a child of its own \"{}\"", Path(), parent.Name()));
    }
    if (p_keepWorldTransform) {
        // World values must be read before Detach, which clears the parent they are worked out
        // from.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        const Vec3 parentScale = parent.WorldScale();
        parent.Adopt(Detach());
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(
            {SafeRatio(scale.x, parentScale.x), SafeRatio(scale.y, parentScale.y), SafeRatio(scale.z, parentScale.z)});
    } else {
        parent.Adopt(Detach());
    }
    World::RefreshActivity(*this);
}

bool Object::IsInside(const Object& p_ancestor) const {
    return this == &p_ancestor || (m_parent && m_parent->IsInside(p_ancestor));
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> children;
    children.reserve(m_children.size());
    for (const std::unique_ptr<Object>& child : m_children) {
        children.emplace_back(*child);
    }
    return children;
}

int Object::SiblingIndex() const {
    if (!m_parent) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int p_index) {
    if (!m_parent) {
        return;
    }
    const auto from = m_parent->m_children.begin() + SiblingIndex();
    const auto to = m_parent->m_children.begin() + Clamp(p_index, 0, m_parent->ChildCount() - 1);
    // Moving A in A B C D to index 2 gives B C A D; moving D to index 1 gives A D B C. The
    // siblings in between keep their order.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Handle<Object> Object::Find(std::string_view p_path) const {
    const std::size_t slash = p_path.find('/');
    const std::string_view name = p_path.substr(0, slash);
    for (const std::unique_ptr<Object>& child : m_children) {
        if (child->m_name != name) {
            continue;
        }
        // Siblings may share a name, so a failed search below one match goes on to the next.
        if (const Handle<Object> found =
                slash == std::string_view::npos ? *child : child->Find(p_path.substr(slash + 1))) {
            return found;
        }
    }
    return {};
}

void Object::SetLocalPosition(Vec3 p_position) {
    m_position = p_position;
    InvalidateMatrix(false);
}

void Object::SetLocalRotation(const Quat& p_rotation) {
    m_rotation = p_rotation;
    InvalidateMatrix();
}

void Object::SetLocalScale(Vec3 p_scale) {
    m_scale = p_scale;
    InvalidateMatrix();
}

void Object::SetPosition(Vec3 p_position) {
    SetLocalPosition(Parent() ? m_parent->ToLocal(p_position) : p_position);
}

Vec3 Object::StalePosition() const {
    return Vec3(StaleTranslation());
}

Vec4 Object::StaleTranslation() const {
    // Top objects skip the hidden root, whose transform is taken as the identity.
    if (!m_parent || !m_parent->m_parent) {
        return Vec4(m_position, 1.0f);
    }
    // The last column of the product of the parent's matrix with this one's, term for term, so that the two agree to
    // the bit.
    const Mat4& above = m_parent->WorldMatrix();
    // With a parent scaled by 2 and standing at x = 10, a local x of 3 gives 2 * 3 + 10 = 16.
    return above[0] * m_position.x + above[1] * m_position.y + above[2] * m_position.z + above[3] * 1.0f;
}

Quat Object::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Object::SetRotation(const Quat& p_rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left; the
    // conjugate is that inverse only for unit quaternions.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * p_rotation : p_rotation);
}

Vec3 Object::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

const Mat4& Object::WorldMatrix() const {
    if (!std::exchange(m_matrixIsStale, false)) {
        return m_worldMatrix;
    }
    // A move alone changes only the last column: the first three do not depend on it, here or above.
    if (!std::exchange(m_axesAreStale, false)) {
        m_worldMatrix[3] = StaleTranslation();
        return m_worldMatrix;
    }
    ++m_axesVersion;
    m_worldMatrix = ComposeMatrix(m_position, m_rotation, m_scale);
    if (m_parent && m_parent->m_parent) {
        // Asking the parent clears its stale flags too, so a fresh matrix does not sit below a
        // stale parent, bar the hidden root. InvalidateMatrix relies on that when it stops early.
        m_worldMatrix = m_parent->WorldMatrix() * m_worldMatrix;
    }
    return m_worldMatrix;
}

Vec3 Object::ToLocal(Vec3 p_worldPoint) const {
    // Must come before the versions are compared, as it may raise the count. Both start at 0 and
    // the first composition makes the version 1, so the first call does check.
    const Mat4& matrix = WorldMatrix();
    const Vec3 offset = p_worldPoint - Vec3(matrix[3]);
    // Parents are asked this for every child that moves, and most of them neither turn nor scale.
    if (std::exchange(m_identityCheckedAt, m_axesVersion) != m_axesVersion) {
        m_axesAreIdentity = glm::mat3(matrix) == glm::mat3(1.0f);
    }
    if (m_axesAreIdentity) {
        return offset;
    }
    const glm::mat3 axes(matrix);
    // Axes flattened by a zero scale have no inverse; the local origin is answered instead.
    return glm::determinant(axes) == 0.0f ? Vec3(0.0f) : glm::inverse(axes) * offset;
}

void Object::InvalidateMatrix(bool p_axes) {
    const bool wasStale = std::exchange(m_matrixIsStale, true);
    const bool axesWereStale = m_axesAreStale;
    m_axesAreStale = axesWereStale || p_axes;
    // Descendants are already stale if this object was, so the walk goes on only when it brings
    // news. A second move in a row ends here; a turn after a move goes down again, since the axes
    // are newly stale.
    if (!wasStale || m_axesAreStale != axesWereStale) {
        for (const std::unique_ptr<Object>& child : m_children) {
            child->InvalidateMatrix(p_axes);
        }
    }
}

Component& Object::Attach(std::unique_ptr<Component> p_component) {
    Component& component = *m_components.emplace_back(std::move(p_component));
    // The object must be set first: the refresh may run the component's own code, which reaches it
    // through GetObject().
    component.m_object = this;
    World::RefreshActivity(component);
    return component;
}

bool Object::Send(std::string_view p_method, const Node& p_argument) {
    bool called = false;
    // The handles are a copy of the list, so a called method may add or destroy components; a
    // handle emptied on the way yields no type and is skipped.
    for (const Handle<Component>& component : GetAll<Component>()) {
        const Member<TypeInfo> type = component ? Registry::Instance().Describe(*component) : Member<TypeInfo>();
        if (const Member<MethodInfo> method =
                type ? type.info->FindMethod(type.owner, p_method) : Member<MethodInfo>()) {
            // Read afresh for each receiver, since methods of one name can take different types.
            method.info->Call(method.owner, method.info->ReadArgument(p_argument, Scope{this}));
            called = true;
        }
    }
    return called;
}

bool Object::Broadcast(std::string_view p_method, const Node& p_argument) {
    bool called = Send(p_method, p_argument);
    for (const Handle<Object>& child : Children()) {
        if (child && child->IsActiveInHierarchy()) {
            // The right side of `|=` is evaluated whatever `called` holds, so one success does not
            // keep the message from the remaining children.
            called |= child->Broadcast(p_method, p_argument);
        }
    }
    return called;
}

bool Object::Visit(Reach p_reach, Search p_search, Visitor p_visitor, void* p_result) const {
    for (const std::unique_ptr<Component>& component : m_components) {
        if (p_visitor(*component, component->GetLifetime(), p_result)) {
            return true;
        }
    }
    const bool anyObject = p_search == Search::IncludeInactive;
    // A child that is switched off hides its whole subtree from an active-only search.
    if (p_reach == Reach::Descendants) {
        // Going by the objects' own flags lets the search work in a template too.
        return std::ranges::any_of(m_children, [&](const std::unique_ptr<Object>& p_child) {
            return (anyObject || p_child->m_activeSelf) && p_child->Visit(p_reach, p_search, p_visitor, p_result);
        });
    }
    for (const Object* above = m_parent; p_reach == Reach::Ancestors && above; above = above->m_parent) {
        if ((anyObject || above->m_activeInHierarchy) && above->Visit(Reach::Self, p_search, p_visitor, p_result)) {
            return true;
        }
    }
    return false;
}

Object& Object::Adopt(std::unique_ptr<Object> p_child) {
    Object& child = *m_children.emplace_back(std::move(p_child));
    child.m_parent = this;
    child.MoveToScene(*m_scene);
    // The child may bring a matrix composed under its old parent.
    child.InvalidateMatrix();
    return child;
}

// The caller receives ownership: dropping the result would destroy the object with all below it.
// The index is found through the parent, so that link is cleared last.
std::unique_ptr<Object> Object::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    m_parent->m_children.erase(place);
    m_parent = nullptr;
    return self;
}

void Object::MoveToScene(Scene& p_scene) {
    if (std::exchange(m_scene, &p_scene) != &p_scene) {
        for (const std::unique_ptr<Object>& child : m_children) {
            child->MoveToScene(p_scene);
        }
    }
}

Handle<Object> Instantiate(const Object& p_original, Handle<Object> p_parent) {
    const Handle<Object> copy = CopyAsleep(p_original, p_parent);
    World::RefreshActivity(*copy);
    return copy;
}

Handle<Object> Instantiate(const Object& p_original, Vec3 p_worldPosition, const Quat& p_worldRotation,
                           Handle<Object> p_parent) {
    const Handle<Object> copy = CopyAsleep(p_original, p_parent);
    // Placed before the refresh, so the components wake where they are meant to be.
    copy->SetPosition(p_worldPosition);
    copy->SetRotation(p_worldRotation);
    World::RefreshActivity(*copy);
    return copy;
}

void Destroy(Object& p_object, float p_delay) {
    if (p_delay > 0.0f) {
        // When the time is up this runs again with the default delay of 0 and takes the other
        // branch.
        CallLater(p_delay, {&p_object, [&p_object] { Destroy(p_object); }});
    } else {
        World::DestroyAtEndOfStep(p_object);
    }
}

void DestroyNow(Object& p_object) {
    World::DestroyNow(p_object);
}

}  // namespace engine
