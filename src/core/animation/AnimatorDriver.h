#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/animation/Animator.h"

#include <string>
#include <string_view>
#include <vector>

/// A state of a controller that a driver may play. In a file its name alone will do.
struct NamedAnimState {
    std::string animationName;
    mutable int animationNameHash = -1;

    int GetAnimNameHash() const;

    FIELDS(animationName);
};

template <std::derived_from<NamedAnimState> State>
    requires HasFields<State>
struct FieldCodec<State> {
    static void Read(State& field, const FieldReader& reader)
    {
        if (reader.Value().IsText()) {
            field.animationName = reader.Text();
        } else {
            FieldList::Of(field).Read(reader);
        }
    }

    static Json Write(State field) { return FieldList::Of(field).Write(); }
};

/// The states that a driver knows. It ignores a play of any other.
template <class State>
class AnimStateList {
public:
    const std::vector<State>& GetAnimationList() const { return m_animStates; }

    bool HasAnimationStateWithName(std::string_view stateName) const
    {
        return GetAnimStateFromAnimationName(stateName) != nullptr;
    }

    /// Null when there is none. The pointer holds until the list changes.
    const State* GetAnimStateFromAnimationName(std::string_view name) const
    {
        const auto found = std::ranges::find(m_animStates, name, &State::animationName);
        return found != m_animStates.end() ? &*found : nullptr;
    }

    const State* GetAnimStateFromAnimationNameHash(int hash) const
    {
        const auto found = std::ranges::find(m_animStates, hash, &State::GetAnimNameHash);
        return found != m_animStates.end() ? &*found : nullptr;
    }

    void ChangeAnimaState(int index, std::string animationName)
    {
        State& state = m_animStates.at(index);
        state.animationName = std::move(animationName);
        state.animationNameHash = -1;
    }

    /// Unless one of that name is listed.
    void AddState(std::string_view name)
    {
        if (!HasAnimationStateWithName(name)) {
            m_animStates.emplace_back().animationName = name;
        }
    }

protected:
    std::vector<State> m_animStates;
};

/// What `AnimatorHelper` and `UIAnimator` share: an animator that is switched with the component,
/// and the reasons for which a play is refused.
class AnimatorDriver : public BaseBehaviour {
public:
    /// The one on the same object, unless another is set.
    Ref<Animator> GetAnimator() const;
    void SetAnimator(Ref<Animator> animator);
    void SetAnimatorSpeed(float speed);
    void StopAnimator();

    void Awake() override { SetAnimator(GetAnimator()); }
    void OnEnable() override;
    void OnDisable() override { StopAnimator(); }

protected:
    /// Plays again what was playing when the component was switched off.
    virtual void Resume(Animator& animator) = 0;

    /// Reports why, when it answers false.
    bool MayPlay(std::string_view animationName, bool checkIsPlayingFirst, int layer);
    static void ReportRefusal(std::string_view animationName, std::string_view reason);
    static bool HasEnded(const AnimatorStateInfo& current, int playedHash);
    /// Throws `ContentError` when the animator has a controller that lacks the state.
    void CheckState(const NamedAnimState& state) const;

private:
    Ref<Animator> m_animator;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

    COMPONENT(AnimatorDriver, BaseBehaviour, m_animator, m_continueAnimationOnEnable,
        m_turnOnAnimatorOnEnable);
};
