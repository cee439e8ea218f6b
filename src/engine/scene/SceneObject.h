#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Scene;

/// Whether a search looks at objects that are switched off.
enum class Inactive { SKIP, INCLUDE };

/// Which of its placements an object keeps when it changes parent.
enum class Keep { WORLD, LOCAL };

/// A named place in a scene's tree that carries components. It is its own transform: it has a
/// position, a rotation and a scale relative to its parent.
class SceneObject final : public Tracked {
public:
    /// An empty object, switched on, under `parent` or else at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// As in "Shop/Till/Queue".
    std::string GetPath() const;
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer) { m_layer = layer; }

    // Life.

    /// The object's own switch.
    bool IsActive() const { return m_isActive; }
    /// Its own switch and those of all its ancestors.
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    /// Switching on wakes and enables the subtree inside this call. Switching off disables it and
    /// ends its routines for good; subscriptions stay.
    void SetActive(bool active);

    /// At the end of the frame, or of the one in which `delay` seconds of game time have passed.
    /// Takes the children along.
    void Destroy(float delay = 0);
    void DestroyImmediately();
    /// Makes a root object and its children outlast scene loads. An object that has a parent
    /// shares that one's fate, so for it this does nothing.
    void SurviveSceneLoads();

    // The tree.

    Ref<Scene> GetScene() const;
    /// None for a root object.
    Ref<SceneObject> GetParent() const
    {
        return m_parent && !m_parent->m_scene ? m_parent : nullptr;
    }
    Ref<SceneObject> GetRoot();
    /// With none, it becomes a root of the scene that it is in. It becomes the last sibling.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WORLD);
    /// Makes it a root of `scene`.
    void MoveToScene(Ref<Scene> scene);
    /// True for the object itself too.
    bool IsWithin(Ref<SceneObject> ancestor) const;

    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    /// None for an index out of range.
    Ref<SceneObject> GetChild(int index) const;
    /// A copy, so the tree may be changed while it is walked.
    std::vector<Ref<SceneObject>> GetChildren() const;
    /// By a path such as "Body/Hand" or "../Till"; "#Hand" is the first of that name at any depth.
    Ref<SceneObject> Find(std::string_view path);
    int GetSiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Changes whenever, in this subtree, an object or component comes, goes, changes its place in
    /// the tree or is switched. For those that cache a walk of it.
    uint32_t GetStructureVersion() const { return m_structureVersion; }

    // Placement.

    Vec3 GetLocalPosition() const { return m_localPosition; }
    Quat GetLocalRotation() const { return m_localRotation; }
    Vec3 GetLocalScale() const { return m_localScale; }
    Vec3 GetLocalEulerAngles() const { return Maths::ToEuler(m_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Maths::Euler(degrees)); }

    Vec3 GetPosition() const { return GetWorldMatrix()[3]; }
    Quat GetRotation() const;
    /// The product of the scales up the tree; exact unless a stretched parent has a turned child.
    Vec3 GetWorldScale() const;
    Vec3 GetEulerAngles() const { return Maths::ToEuler(GetRotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Maths::Euler(degrees)); }

    Vec3 GetRight() const { return GetRotation() * Maths::RIGHT; }
    Vec3 GetUp() const { return GetRotation() * Maths::UP; }
    Vec3 GetForward() const { return GetRotation() * Maths::FORWARD; }
    void SetForward(Vec3 direction) { SetRotation(Maths::LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = Maths::UP);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 TransformPoint(Vec3 local) const { return GetWorldMatrix() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return GetRotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const
    {
        return glm::conjugate(GetRotation()) * world;
    }

    const Mat4& GetWorldMatrix() const
    {
        if (m_hasMoved) {
            UpdateWorldPlacement();
        }
        return m_worldMatrix;
    }

    /// Changes whenever the world placement may have.
    uint32_t GetPlacementVersion() const
    {
        GetWorldMatrix();
        return m_placementVersion;
    }

    // Components. In searches `T` may be a base class or an interface; they go depth first.

    /// On an active object the component wakes inside this call.
    template <class T>
    Ref<T> AddComponent()
    {
        static_assert(
            std::is_same_v<typename T::Self, T>, "the class must end with COMPONENT(...)");
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const
    {
        return First<T>(Reach::SELF, Inactive::INCLUDE);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return All<T>(Reach::SELF, Inactive::INCLUDE);
    }

    /// Starts with the object itself, whether or not that is switched on.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::SKIP) const
    {
        return First<T>(Reach::SUBTREE, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::SKIP) const
    {
        return All<T>(Reach::SUBTREE, inactive);
    }

    /// Starts with the object itself.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return First<T>(Reach::ANCESTORS, Inactive::INCLUDE);
    }

private:
    friend class Blueprint;
    friend class Component;
    friend class Scene;
    friend class Scenes;

    enum class Reach { SELF, SUBTREE, ANCESTORS };

    /// Answers true to end the search.
    using Visitor = bool (*)(Component& component, void* result);

    explicit SceneObject(std::string name);

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const
    {
        Ref<T> first;
        Search(reach, inactive, &first, [](Component& component, void* result) {
            return static_cast<bool>(*static_cast<Ref<T>*>(result) = Match<T>(component));
        });
        return first;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const
    {
        std::vector<Ref<T>> all;
        Search(reach, inactive, &all, [](Component& component, void* result) {
            if (const Ref<T> match = Match<T>(component)) {
                static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            }
            return false;
        });
        return all;
    }

    template <class T>
    static Ref<T> Match(auto& component)
    {
        T* match = dynamic_cast<T*>(&component);
        return match ? Ref<T>(match, component.GetLifetime()) : Ref<T>();
    }

    bool Search(Reach reach, Inactive inactive, void* result, Visitor visit) const;
    SceneObject* FindChild(std::string_view name, bool atAnyDepth) const;

    void Attach(std::unique_ptr<Component> component);
    /// Links a child in without waking it.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, Keep keep);
    void NoteStructureChange();

    /// Brings the subtree's components in line with its switches; those within `first` go first.
    void RefreshActivity(std::span<const Ref<SceneObject>> first = {});
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    void SendOnDestroy();
    void EndSubtree();

    void MarkMoved();
    void UpdateWorldPlacement() const;

    std::string m_name;
    std::string m_tag;
    Layer m_layer;
    bool m_isActive = true;
    bool m_isActiveInHierarchy = false;
    bool m_isDying = false;

    /// Set only on the hidden object at the top of a scene, whose children are the roots.
    Scene* m_scene = nullptr;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    uint32_t m_structureVersion = 1;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale { 1 };
    mutable Mat4 m_worldMatrix;
    mutable Quat m_worldRotation;
    mutable uint32_t m_placementVersion = 0;
    mutable bool m_hasMoved = true;
};
