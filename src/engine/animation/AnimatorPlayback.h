#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PropertyBinding.h"

#include <optional>

/// The inside of an `Animator`: one controller being played on one object. A steady step allocates
/// nothing, and no step calls into a component: what would is handed back as `Calls`, to be made
/// when nothing here is in use any more.
class AnimatorPlayback {
public:
    using Calls = std::vector<Callback>;

    AnimatorPlayback(AssetRef<AnimatorController> controller, Ref<SceneObject> root);

    const AnimatorState* FindState(std::string_view name, int layer) const;
    /// `state` is one that `FindState` gave for that layer.
    void Request(const AnimatorState& state, int layer, float normalisedTime, float fadeSeconds);
    AnimatorStateInfo GetCurrentState(int layer) const;
    void RestartLayers();

    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    float GetParameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value, bool isTrigger);

    /// Fades take their own time, whatever the `speed`.
    [[nodiscard]] Calls Advance(float seconds, float speed);
    /// Gives every driven property its rest value back.
    [[nodiscard]] Calls Release();

private:
    /// For each of the controller's properties, a value or none.
    using Pose = std::vector<std::optional<Vec4>>;

    struct Entry {
        const AnimatorState* state = nullptr;
        float normalisedTime = 0;
        float fadeSeconds = 0;
    };

    struct LayerPlay {
        const AnimatorLayer* layer = nullptr;
        float weight = 1;
        std::optional<Entry> request;
        const AnimatorState* state = nullptr;
        double time = 0;
        bool runsBackwards = false;
        /// Has shown nothing since the start or a restart, so there is nothing to fade from.
        bool isFresh = true;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        Pose pose;
        /// A fade leaves the pose as it stood, so that interrupting one never makes a jump.
        Pose fadeFrom;
    };

    struct Slot {
        PropertyBinding binding;
        AnimatedProperty::Kind kind = AnimatedProperty::Kind::POSITION;
        Vec4 rest;
        Vec4 value;
        /// Clips add to it, so its rest value goes along when something else moves it.
        bool isOffset = false;
        bool isDriven = false;
        bool wasDriven = false;
    };

    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(m_layers); }
    void BindLooseSlots();
    std::optional<Entry> TakeTransition(const LayerPlay& play);
    void AdvanceLayer(LayerPlay& play, float seconds, float speed, Calls& calls);
    void CollectEvents(const LayerPlay& play, double from, bool hasEntered, Calls& calls) const;
    void MixLayer(LayerPlay& play);
    /// Marks the slot as driven in this step; its value starts from rest.
    Slot& Claim(size_t property);
    void WriteSlots(Calls& calls);

    AssetRef<AnimatorController> m_controller;
    Ref<SceneObject> m_root;
    std::vector<LayerPlay> m_layers;
    std::vector<Slot> m_slots;
    std::map<std::string, Parameter, std::less<>> m_parameters;
    uint32_t m_boundVersion = 0;
};

/// The call that `event` makes under `root`; empty when there is no such object or method.
Callback BindAnimationEvent(const AnimationEvent& event, Ref<SceneObject> root);
