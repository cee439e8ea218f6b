#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>

namespace platform {

/// Something that the phone lays over the game: a template of Prefabs/Platform, on screen through
/// every change of scene for as long as this lives. Its owner drives it, since no component runs
/// while the game is frozen. Parts are found by name, at any depth.
class Overlay : public Tracked {
public:
    explicit Overlay(std::string_view name);
    ~Overlay() override;

    /// Throws `ContentError` when the template has no such part. The game may destroy the parts
    /// under it: an owner that must notice holds on to the `Ref` of one.
    Ref<SceneObject> Find(std::string_view part) const;

    template <class T>
    Ref<T> Get(std::string_view part) const
    {
        return Find(part)->GetComponent<T>();
    }

    /// `action` may destroy this overlay.
    void OnPress(std::string_view button, Callback action);

private:
    Ref<SceneObject> m_root;
};

} // namespace platform
