#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <variant>

/// An `AnimatedProperty` found in a scene, to be read and written without another search.
class PropertyBinding {
public:
    PropertyBinding() = default;
    /// Not bound when `root` has no such object, component or field, or the field's type cannot be
    /// animated.
    PropertyBinding(const AnimatedProperty& property, Ref<SceneObject> root);

    /// False also once the target is destroyed. Only a bound property may be read or written.
    bool IsBound() const { return m_owner.IsAlive(); }
    /// Writing it runs the callbacks of components, which may do anything.
    bool IsSwitch() const { return m_isSwitch; }

    Vec4 Read() const;
    void Write(const Vec4& value) const;

private:
    /// The first field of that name on a component of that class, or of any for an empty one.
    bool BindField(std::string_view className, std::string_view fieldName);

    AnimatedProperty::Kind m_kind = AnimatedProperty::Kind::POSITION;
    bool m_isSwitch = false;
    /// Vouches for the pointers below.
    Lifetime m_owner;
    SceneObject* m_object = nullptr;
    Component* m_component = nullptr;
    std::variant<float*, Vec2*, Vec3*, Vec4*, Colour*, int*, bool*> m_field;
};
