#pragma once

#include "engine/scene/Registration.h"
#include "support/EngineTest.h"

#include <map>

/// Writes each of its callbacks into a shared journal as "Object.Callback", and then runs whatever
/// the test has hung on that entry.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;
    static inline std::map<std::string, Callback> hooks;

    static Ref<Probe> Make(const std::string& name, Ref<SceneObject> parent = {})
    {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }

    /// The entries since the last call, separated by blanks; with `only`, just those that contain
    /// it.
    static std::string Take(std::string_view only = "")
    {
        std::string entries;
        for (const std::string& entry : std::exchange(journal, {})) {
            if (entry.find(only) != entry.npos) {
                entries += (entries.empty() ? "" : " ") + entry;
            }
        }
        return entries;
    }

    void Note(const std::string& what)
    {
        journal.push_back(GetObject()->GetName() + '.' + what);
        CallIfSet(hooks[journal.back()]);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    METHODS(Note);
    COMPONENT(Probe, Component);
};
