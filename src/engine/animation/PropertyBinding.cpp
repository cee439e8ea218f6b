/*
 * Ties an animated property to a place in a live object and moves its value in and out as a
 * `Vec4`, whatever its real type. The constructor finds the object and, for fields, a pointer into
 * one of its components; `Read` and `Write` then go straight there without a search. These are raw
 * pointers, so `m_owner` keeps the lifetime of what they point into, and callers test `IsBound`
 * before each use.
 */
#include "engine/animation/PropertyBinding.h"

namespace {

using Kind = AnimatedProperty::Kind;

template <class T>
Vec4 Pack(const T& field)
{
    if constexpr (std::is_same_v<T, Colour>) {
        return { field.r, field.g, field.b, field.a };
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return { field, 0, 0 };
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return { field, 0 };
    } else {
        // Numbers and switches are read back from x alone.
        return Vec4(field);
    }
}

template <class T>
T Unpack(const Vec4& value)
{
    if constexpr (std::is_same_v<T, Colour>) {
        return { value.x, value.y, value.z, value.w };
    } else if constexpr (std::is_same_v<T, bool>) {
        // Anything above 0 is on, so a blend between off and on counts as on from its first
        // moment.
        return value.x > 0;
    } else if constexpr (std::is_same_v<T, int>) {
        return Maths::RoundToInt(value.x);
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else {
        return T(value);
    }
}

/// Answers false when the field is of none of the types.
template <class... Types>
bool PointAt(const Field& field, std::variant<Types*...>& pointer)
{
    // Tries the types in turn and stops at the first that fits; `pointer` is left untouched if
    // none does.
    const auto tryAs = [&pointer](auto* typed) {
        if (typed) {
            pointer = typed;
        }
        return typed != nullptr;
    };
    return (tryAs(field.As<Types>()) || ...);
}

} // namespace

PropertyBinding::PropertyBinding(const AnimatedProperty& property, Ref<SceneObject> root)
    : m_kind(property.kind)
    , m_isSwitch(property.kind == Kind::ACTIVE)
    , m_object(root->Find(property.path).Get())
{
    if (!m_object) {
        return;
    }
    if (m_kind == Kind::FIELD) {
        // The field is written as class and field name: "Light.range" looks for `range` in a
        // component of type `Light`.
        const std::string_view name = property.field;
        const size_t dot = name.find('.');
        BindField(name.substr(0, dot), name.substr(dot + 1));
    } else if (m_kind == Kind::COLOUR) {
        BindField({}, "colour");
    } else if (m_kind == Kind::ALPHA) {
        // A component's own alpha comes first. Failing that, the binding is narrowed from the
        // whole colour to its alpha, so that writing leaves red, green and blue alone. The field
        // named "colour" has to be a `Colour` for this.
        if (!BindField({}, "alpha") && BindField({}, "colour")) {
            m_field = &std::get<Colour*>(m_field)->a;
        }
    } else {
        // Position, rotation, scale and activity belong to the object itself, so its lifetime
        // counts and not a component's.
        m_owner = m_object->GetLifetime();
    }
}

bool PropertyBinding::BindField(std::string_view className, std::string_view fieldName)
{
    for (const Ref<Component>& component : m_object->GetComponents<Component>()) {
        // An empty class name accepts any component. The first one with a field of that name and a
        // supported type wins; others are passed over.
        if (!className.empty() && component->GetType().name != className) {
            continue;
        }
        const FieldList fields = component->GetFields();
        const Field* field = fields.Find(fieldName);
        if (field && PointAt(*field, m_field)) {
            m_component = component.Get();
            m_owner = component.GetLifetime();
            m_isSwitch = fieldName == "enabled";
            return true;
        }
    }
    return false;
}

Vec4 PropertyBinding::Read() const
{
    switch (m_kind) {
    case Kind::POSITION:
        return Pack(m_object->GetLocalPosition());
    case Kind::ROTATION:
        return AsValue(m_object->GetLocalRotation());
    case Kind::SCALE:
        return Pack(m_object->GetLocalScale());
    case Kind::ACTIVE:
        return Pack(m_object->IsActive());
    default:
        // Fields, colours and alphas all end up as a pointer in `m_field`, so one visit serves
        // them all.
        return std::visit([](const auto* field) { return Pack(*field); }, m_field);
    }
}

void PropertyBinding::Write(const Vec4& value) const
{
    switch (m_kind) {
    case Kind::POSITION:
        m_object->SetLocalPosition(Vec3(value));
        break;
    case Kind::ROTATION:
        m_object->SetLocalRotation(AsRotation(value));
        break;
    case Kind::SCALE:
        m_object->SetLocalScale(Vec3(value));
        break;
    case Kind::ACTIVE:
        m_object->SetActive(Unpack<bool>(value));
        break;
    default:
        // "enabled" is read through its pointer but set through the component, as a plain write to
        // the field would bypass `SetEnabled`.
        if (m_isSwitch) {
            m_component->SetEnabled(Unpack<bool>(value));
        } else {
            std::visit([&value]<class T>(T* field) { *field = Unpack<T>(value); }, m_field);
        }
    }
}
