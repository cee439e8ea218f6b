/*
 * Keeps the tree of objects, in which each parent owns its children and a hidden object at the top
 * of each scene owns the roots. Moving an object is a Detach followed by an Adopt, neither of
 * which runs callbacks; RefreshActivity then brings the components in line. Destruction switches
 * the subtree off, sends the destroy callbacks, ends all lifetimes and hands the memory to the
 * Scheduler. World placement is cached: changes only mark the subtree, and the next read
 * recomputes it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

#include <stdexcept>

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) { }

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    SceneObject& holder = parent ? *parent : Scenes::GetActive()->GetTop();
    SceneObject& object =
        holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    // A new object counts as inactive in the hierarchy until this compares it with its parent.
    object.RefreshActivity();
    return &object;
}

std::string SceneObject::GetPath() const
{
    const Ref<SceneObject> parent = GetParent();
    return parent ? parent->GetPath() + '/' + m_name : m_name;
}

void SceneObject::SetActive(bool active)
{
    if (active != m_isActive) {
        m_isActive = active;
        NoteStructureChange();
        RefreshActivity();
    }
}

void SceneObject::RefreshActivity(std::span<const Ref<SceneObject>> first)
{
    // All the flags settle before any callback runs, so that each sees the whole subtree switched.
    Scheduler::Scratch affected;
    PropagateActivity(*affected);
    // Each pass moves the components within one early object to the front of what is left, keeping
    // their order otherwise. With components a, b, c, d, where the first early object holds c and
    // the second d, the result is c, d, a, b.
    for (auto rest = affected->begin(); const Ref<SceneObject>& early : first) {
        rest = std::stable_partition(rest, affected->end(), [&](const Ref<Component>& component) {
            return component->GetObject()->IsWithin(early);
        });
    }
    for (const Ref<Component>& component : *affected) {
        // A callback earlier in this loop may have destroyed the component.
        if (component) {
            component->Refresh();
        }
    }
}

void SceneObject::PropagateActivity(std::vector<Ref<Component>>& affected)
{
    // Only a scene's top object has no parent but a scene, and it counts as active. A detached
    // object has neither and counts as inactive.
    const bool hasActiveParent = m_parent ? m_parent->m_isActiveInHierarchy : m_scene != nullptr;
    const bool isActive = m_isActive && !m_isDying && hasActiveParent;
    // Descendants depend on this object only through this flag, so when it stays the same the walk
    // need not go deeper.
    if (isActive == m_isActiveInHierarchy) {
        return;
    }
    m_isActiveInHierarchy = isActive;
    for (const auto& component : m_components) {
        component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : m_children) {
        child->PropagateActivity(affected);
    }
}

void SceneObject::Destroy(float delay)
{
    Scheduler::Get().DestroyLater(this, delay);
}

void SceneObject::DestroyImmediately()
{
    if (m_isDying) {
        return;
    }
    // References into the subtree stay good until every component in it has had its say.
    m_isDying = true;
    // With m_isDying set this switches the whole subtree off, so components are refreshed as
    // inactive before they hear of the destruction.
    RefreshActivity();
    SendOnDestroy();
    // A callback may have destroyed an ancestor at once, which has then ended and buried this
    // object too.
    if (GetLifetime().IsAlive()) {
        EndSubtree();
        // The top object is owned by its Scene and has no parent to be detached from.
        Scheduler::Get().Bury(m_scene ? nullptr : Detach());
    }
}

void SceneObject::SendOnDestroy()
{
    // From here on MoveUnder refuses to move this object. Children not yet reached can still be
    // moved away by a callback.
    m_isDying = true;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) {
            component->SendOnDestroy();
        }
    }
    for (const Ref<SceneObject>& child : GetChildren()) {
        // A callback may have moved a child to safety.
        if (child && child->m_parent == this) {
            child->SendOnDestroy();
        }
    }
}

// Runs after the callbacks and walks the lists as they are now, so it includes what callbacks
// added and leaves out what they moved away.
void SceneObject::EndSubtree()
{
    EndLifetime();
    for (const auto& component : m_components) {
        component->End();
    }
    for (const auto& child : m_children) {
        child->EndSubtree();
    }
}

void SceneObject::SurviveSceneLoads()
{
    if (!GetParent()) {
        MoveToScene(Scenes::GetSurvivors());
    }
}

Ref<Scene> SceneObject::GetScene() const
{
    return m_parent ? m_parent->GetScene() : m_scene;
}

Ref<SceneObject> SceneObject::GetRoot()
{
    const Ref<SceneObject> parent = GetParent();
    return parent ? parent->GetRoot() : this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep)
{
    // Without this check the object would end up owned by its own descendant, cut off from the
    // scene.
    if (parent && parent->IsWithin(this)) {
        throw std::invalid_argument("cannot put " + GetPath() + " under itself");
    }
    MoveUnder(parent ? *parent : GetScene()->GetTop(), keep);
}

void SceneObject::MoveToScene(Ref<Scene> scene)
{
    MoveUnder(scene->GetTop(), Keep::WORLD);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep)
{
    // Under the same parent nothing happens, so the object also keeps its place among its
    // siblings.
    if (&parent == m_parent || m_isDying) {
        return;
    }
    // The world placement must be read while the old parent is still attached.
    const Vec3 position = GetPosition();
    const Quat rotation = GetRotation();
    const Vec3 scale = GetWorldScale();
    parent.Adopt(Detach());
    if (keep == Keep::WORLD) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent.GetWorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 3 gives a local scale of 2. The field can
            // be written directly because SetRotation has left the object marked as moved.
            m_localScale[axis] = Maths::Divide(scale[axis], parentScale[axis], m_localScale[axis]);
        }
    }
    // Comes last so that callbacks see the final placement. Between two active parents the flag
    // does not change, and no component is refreshed.
    RefreshActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->m_parent = this;
    // The cached placement belongs to the old parent. Marking it also keeps the rule that a marked
    // object has only marked descendants.
    child->MarkMoved();
    NoteStructureChange();
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    const auto place = m_parent->m_children.begin() + GetSiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    m_parent->m_children.erase(place);
    // Must come before m_parent is cleared, or the former ancestors would not learn of the change.
    NoteStructureChange();
    m_parent = nullptr;
    return self;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->m_object = this;
    NoteStructureChange();
    // The component is linked both ways before Refresh, so its callbacks can already find it
    // through the object.
    m_components.emplace_back(std::move(component))->Refresh();
}

void SceneObject::NoteStructureChange()
{
    for (SceneObject* object = this; object; object = object->m_parent) {
        ++object->m_structureVersion;
    }
}

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const
{
    return ancestor == this || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? m_children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::GetChildren() const
{
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) {
        children.emplace_back(child.get());
    }
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path)
{
    SceneObject* object = this;
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, hence the minimum. "../Till" gives ".." and leaves
        // "Till", which then leaves nothing.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            object = object->m_parent;
        } else if (step.starts_with('#')) {
            object = object->FindChild(step.substr(1), true);
        } else if (step != ".") {
            object = object->FindChild(step, false);
        }
    }
    // A path may pass through the hidden top but not end there: from a root, "../Till" finds the
    // root Till, while ".." finds nothing.
    return object && !object->m_scene ? object : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name, bool atAnyDepth) const
{
    for (const auto& child : m_children) {
        if (child->m_name == name) {
            return child.get();
        }
        // A child's whole subtree is searched before the next sibling, so a deeper match can win
        // over a direct child further on.
        if (SceneObject* deeper = atAnyDepth ? child->FindChild(name, true) : nullptr) {
            return deeper;
        }
    }
    return nullptr;
}

int SceneObject::GetSiblingIndex() const
{
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(
        std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    SceneObject& parent = *m_parent;
    parent.Adopt(Detach());
    auto& siblings = parent.m_children;
    // Adopt has put the object last, and the rotation brings it forward. Moving A to index 2 in A,
    // B, C, D gives B, C, D, A and then B, C, A, D.
    std::rotate(siblings.begin() + std::clamp(index, 0, parent.GetChildCount() - 1),
        siblings.end() - 1, siblings.end());
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(m_parent->GetChildCount());
}

bool SceneObject::Search(Reach reach, Inactive inactive, void* result, Visitor visit) const
{
    if (std::ranges::any_of(
            m_components, [&](const auto& component) { return visit(*component, result); })) {
        return true;
    }
    if (reach == Reach::ANCESTORS) {
        return m_parent && m_parent->Search(reach, inactive, result, visit);
    }
    return reach == Reach::SUBTREE && std::ranges::any_of(m_children, [&](const auto& child) {
        // A child that is switched off hides its whole subtree. The starting object's own switch
        // is not tested.
        return (child->m_isActive || inactive == Inactive::INCLUDE)
            && child->Search(reach, inactive, result, visit);
    });
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    m_localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    m_localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    m_localScale = scale;
    MarkMoved();
}

Quat SceneObject::GetRotation() const
{
    // Called for its side effect of bringing m_worldRotation up to date.
    GetWorldMatrix();
    return m_worldRotation;
}

Vec3 SceneObject::GetWorldScale() const
{
    return m_parent ? m_parent->GetWorldScale() * m_localScale : m_localScale;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    // The conjugate is the inverse only for unit quaternions, which is why results are normalised.
    SetLocalRotation(
        glm::normalize(m_parent ? glm::conjugate(m_parent->GetRotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 point, Vec3 up)
{
    if (const Vec3 direction = Maths::Normalised(point - GetPosition()); direction != Vec3(0)) {
        SetRotation(Maths::LookRotation(direction, up));
    }
}

void SceneObject::Rotate(Vec3 degrees)
{
    SetLocalRotation(glm::normalize(m_localRotation * Maths::Euler(degrees)));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees)
{
    const Quat turn = Maths::AngleAxis(degrees, axis);
    // For a half turn about the Y axis through (1, 0, 0), an object at (3, 0, 0) goes to (-1, 0,
    // 0).
    SetPosition(point + turn * (GetPosition() - point));
    SetRotation(turn * GetRotation());
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    // Undoes the ancestors from the top down, then position, rotation and scale in turn. Unrotated
    // at x = 1 with scale 2 and no parent, world x = 7 becomes 3.
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    const Vec3 scaled = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
    return { Maths::Divide(scaled.x, m_localScale.x), Maths::Divide(scaled.y, m_localScale.y),
        Maths::Divide(scaled.z, m_localScale.z) };
}

void SceneObject::MarkMoved()
{
    // An object that is marked has only marked descendants, so the walk can stop at it.
    if (!std::exchange(m_hasMoved, true)) {
        for (const auto& child : m_children) {
            child->MarkMoved();
        }
    }
}

void SceneObject::UpdateWorldPlacement() const
{
    m_worldMatrix = Maths::Compose(m_localPosition, m_localRotation, m_localScale);
    m_worldRotation = m_localRotation;
    if (m_parent) {
        // This also refreshes the parent, so the next line can read its rotation directly. No
        // unmarked object is left below a marked one, which MarkMoved relies on.
        m_worldMatrix = m_parent->GetWorldMatrix() * m_worldMatrix;
        m_worldRotation = m_parent->m_worldRotation * m_worldRotation;
    }
    m_hasMoved = false;
    // Counts recomputations, not moves: several moves between two reads raise it once.
    ++m_placementVersion;
}
