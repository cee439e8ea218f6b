#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

class AnimatorPlayback;

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
    /// Of the state's name; -1 when nothing plays.
    int hash = -1;
    /// 1 for each time through the clip. It runs on past 1 also when the clip does not loop.
    float normalisedTime = 0;
    /// The clip's, in seconds.
    float length = 0;

    bool IsName(std::string_view name) const;
};

/// Plays the states of an `AnimatorController` on its object and those below it, once a frame,
/// between the routines and `LateUpdate`.
///
/// A property that no playing state drives goes back to the value it had before it was animated,
/// and is then left alone. Disabling the component holds the pose; switching the object off also
/// returns every layer to its default state.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Never negative.
    static int Hash(std::string_view stateName);

    const AssetRef<AnimatorController>& GetController() const { return m_controller; }
    /// Another controller starts afresh, from its own default states, weights and parameters.
    void SetController(AssetRef<AnimatorController> controller);

    bool HasState(std::string_view name, int layer = 0) const;
    /// Takes effect at the next animation step. A state that the layer lacks is logged.
    void Play(std::string_view name, int layer = 0, float normalisedTime = 0);
    /// The same, blending in over `fade` times the new state's length. The new state is the
    /// current one from the start of the blend.
    void CrossFade(std::string_view name, float fade, int layer = 0, float normalisedTime = 0);
    AnimatorStateInfo GetCurrentState(int layer = 0) const;

    /// At 0 the states stand, and can be posed by `Play` with a time. Below 0 they run backwards.
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// 0 for a layer that the controller lacks.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // A parameter that the controller does not declare reads as 0 and cannot be set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Sets the parameter to 1 until a transition has used it.
    void SetTrigger(std::string_view name);

    /// An animation step, now: for a pose that must stand before the frame's own step.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void CheckContent() const override;

private:
    friend class AnimationSystem;

    /// Null without a controller.
    AnimatorPlayback* Playback() const;
    void PlayState(const std::string& name) { Play(name); }

    AssetRef<AnimatorController> m_controller;
    float m_speed = 1;
    /// Goes on at its own pace whatever the time scale.
    bool m_unscaledTime = false;

    mutable std::unique_ptr<AnimatorPlayback> m_playback;
    bool m_isListed = false;

    COMPONENT(Animator, Component, m_controller, m_speed, m_unscaledTime);
    METHODS(PlayState, SetSpeed);
};
