#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/assets/ConfigAsset.h"

#include <map>
#include <memory>

/// A way that a state gives way to another by itself.
struct StateTransition {
    std::string to;
    /// A parameter that must have the value `is`; with none, the way is always open.
    std::string when {};
    float is = 1;
    /// Waits until the clip has played through once, or back to its start if it runs backwards.
    bool atEnd = true;
    /// In seconds.
    float fade = 0;

    FIELDS(to, when, is, atEnd, fade);
};

/// A clip under a name, and how it is played.
struct AnimatorState {
    /// A track of the clip that the layer's mask lets through.
    struct Drive {
        const AnimationTrack* track;
        size_t property;
    };

    std::string name;
    int hash = -1;
    std::shared_ptr<const AnimationClip> clip;
    bool loop = false;
    float speed = 1;
    /// A parameter that multiplies the speed.
    std::string speedParameter;
    /// The first that is open is taken.
    std::vector<StateTransition> transitions;
    std::vector<Drive> drives;
};

/// A set of states of which one plays at a time, laid over the layers before it.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    /// With none, nothing plays until something is asked for.
    std::string defaultState;
    /// The names of the objects that the layer may drive; empty for all.
    std::vector<std::string> mask;
    float weight = 1;

    /// Null when there is none.
    const AnimatorState* FindState(int hash) const;
};

/// What an `Animator` can play: named states on layers, and the parameters that steer them. One
/// that names a `base` overrides it: it has the base's states, but for those that it lists itself.
class AnimatorController : public ConfigAsset {
public:
    using Parameters = std::map<std::string, float, std::less<>>;

    /// There is always a layer 0.
    const std::vector<AnimatorLayer>& GetLayers() const { return m_builtLayers; }
    /// All that any state drives.
    const std::vector<AnimatedProperty>& GetProperties() const { return m_properties; }
    /// With their first values.
    const Parameters& GetParameters() const { return m_parameters; }
    /// In seconds: even a plain `Play` blends for this long, so that a figure never snaps.
    float GetShortestFade() const { return m_shortestFade.value_or(0); }
    /// Of all layers, each once.
    std::vector<std::string> GetStateNames() const;

    void CheckContent() const override;

protected:
    void OnLoaded() override;

private:
    void ReadStates(AnimatorLayer& layer, const FieldReader& states) const;
    AnimatorState ReadState(const std::string& name, const FieldReader& reader) const;
    void ConnectTracks(AnimatorLayer& layer);

    AssetRef<AnimatorController> m_base;
    /// The model whose clips the states play.
    std::string m_model;
    Parameters m_parameters;
    std::optional<float> m_shortestFade;
    std::string m_defaultState;
    Json m_states;
    /// Layers 1 and up.
    Json m_layers;

    std::vector<AnimatorLayer> m_builtLayers;
    std::vector<AnimatedProperty> m_properties;

    CONFIG(AnimatorController, ConfigAsset, m_base, m_model, m_parameters, m_shortestFade,
        m_defaultState, m_states, m_layers);
};
