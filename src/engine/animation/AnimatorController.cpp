/*
 * Turns a controller's authored fields into the layers, states and property list that
 * `AnimatorPlayback` plays from. `OnLoaded` copies the base's layers, reads the controller's own
 * states over them, and only then connects the tracks, because masks and clips must be final by
 * that time. Each distinct property that gets through a mask has one index in `m_properties`; the
 * `drives` of the states refer to it by that index, and playback keeps its slots in the same
 * order. `CheckContent` looks at the built layers, so it has to come after `OnLoaded`.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"

#include <fmt/core.h>

namespace {

// Compares only the part after the last `/` or `#`: a mask with "arm" lets "body/arm" through, one
// with just "body" does not. Without a separator `find_last_of` gives npos, and npos + 1 wraps to
// 0, so the whole path is the name.
bool LetsThrough(const AnimatorLayer& layer, std::string_view path)
{
    const std::string_view name = path.substr(path.find_last_of("/#") + 1);
    return layer.mask.empty() || std::ranges::find(layer.mask, name) != layer.mask.end();
}

} // namespace

const AnimatorState* AnimatorLayer::FindState(int hash) const
{
    // The result points into `states`, so it holds only as long as that vector is not changed.
    const auto found = std::ranges::find(states, hash, &AnimatorState::hash);
    return found != states.end() ? &*found : nullptr;
}

std::vector<std::string> AnimatorController::GetStateNames() const
{
    std::vector<std::string> names;
    for (const AnimatorLayer& layer : m_builtLayers) {
        for (const AnimatorState& state : layer.states) {
            if (std::ranges::find(names, state.name) == names.end()) {
                names.push_back(state.name);
            }
        }
    }
    return names;
}

void AnimatorController::OnLoaded()
{
    // A copy, so that overriding a state leaves the base as it was. Without a base, the one empty
    // layer makes index 0 valid below.
    m_builtLayers = m_base ? m_base->m_builtLayers : std::vector<AnimatorLayer>(1);
    if (m_base) {
        // `insert` skips names that are already there, so the controller's own values win over the
        // base's.
        m_parameters.insert(m_base->m_parameters.begin(), m_base->m_parameters.end());
        m_model = m_model.empty() ? m_base->m_model : m_model;
        m_shortestFade = m_shortestFade.value_or(m_base->GetShortestFade());
    }
    if (!m_defaultState.empty()) {
        m_builtLayers[0].defaultState = m_defaultState;
    }
    ReadStates(m_builtLayers[0], FieldReader(m_states, { .place = "states" }));

    const ReadContext context { .place = "layers" };
    const FieldReader layers(m_layers, context);
    const size_t count = m_layers.IsNull() ? 0 : layers.ItemCount();
    // Entry i describes layer i + 1. With one entry over a base of three layers the size is max(3,
    // 2) = 3, so the layers that are not mentioned stay.
    m_builtLayers.resize(std::max(m_builtLayers.size(), count + 1));
    for (size_t i = 0; i < count; ++i) {
        const FieldReader reader = layers.Item(i);
        AnimatorLayer& layer = m_builtLayers[i + 1];
        reader.AllowOnly({ "defaultState", "mask", "weight", "states" });
        reader.ReadIfPresent("defaultState", layer.defaultState);
        reader.ReadIfPresent("mask", layer.mask);
        reader.ReadIfPresent("weight", layer.weight);
        ReadStates(layer, reader.Member("states"));
    }

    // Inherited layers are connected again too: their copied drives hold indices into the base's
    // property list, and their masks may have been replaced.
    for (AnimatorLayer& layer : m_builtLayers) {
        ConnectTracks(layer);
    }
}

void AnimatorController::ReadStates(AnimatorLayer& layer, const FieldReader& states) const
{
    if (states.Value().IsNull()) {
        return;
    }
    for (const Json::Member& member : states.Members()) {
        AnimatorState state = ReadState(member.name, states.Member(member.name));
        // An overriding state replaces the inherited one whole: whatever it leaves out goes back
        // to the default, not to the base's value.
        const auto inherited = std::ranges::find(layer.states, state.name, &AnimatorState::name);
        if (inherited != layer.states.end()) {
            *inherited = std::move(state);
        } else {
            layer.states.push_back(std::move(state));
        }
    }
}

AnimatorState AnimatorController::ReadState(
    const std::string& name, const FieldReader& reader) const
{
    reader.AllowOnly({ "clip", "tracks", "length", "events", "loop", "speed", "speedParameter",
        "transitions", "next" });

    auto clip = std::make_shared<AnimationClip>();
    // A state with neither "clip" nor "tracks" plays the model's clip of its own name. With both,
    // the authored tracks are added to the model's.
    if (reader.Has("clip") || (!m_model.empty() && !reader.Has("tracks"))) {
        std::string clipName = name;
        reader.ReadIfPresent("clip", clipName);
        if (!clip->AddModelTracks(m_model, clipName)) {
            reader.Fail(fmt::format("\"{}\" has no clip \"{}\"", m_model, clipName));
        }
    }
    if (reader.Has("tracks")) {
        clip->AddAuthoredTracks(reader.Member("tracks"));
    }
    reader.ReadIfPresent("events", clip->events);
    // A late event stretches the clip so that it can be reached: one at 1.5 in a clip of length 1
    // makes it 1.5. An explicit "length" is read afterwards and so has the last word.
    for (const AnimationEvent& event : clip->events) {
        clip->length = std::max(clip->length, event.time);
    }
    reader.ReadIfPresent("length", clip->length);

    AnimatorState state;
    state.name = name;
    state.hash = Animator::Hash(name);
    state.clip = std::move(clip);
    reader.ReadIfPresent("loop", state.loop);
    reader.ReadIfPresent("speed", state.speed);
    reader.ReadIfPresent("speedParameter", state.speedParameter);
    reader.ReadIfPresent("transitions", state.transitions);
    // Goes behind the listed transitions, so it is tried last. With the default `atEnd` and no
    // condition, it is taken when the clip has ended and nothing before it was open.
    if (reader.Has("next")) {
        state.transitions.push_back({ .to = reader.Member("next").Text() });
    }
    return state;
}

void AnimatorController::ConnectTracks(AnimatorLayer& layer)
{
    for (AnimatorState& state : layer.states) {
        state.drives.clear();
        for (const AnimationTrack& track : state.clip->tracks) {
            if (!LetsThrough(layer, track.property.path)) {
                continue;
            }
            // A property that several states or layers drive gets one shared index, which lets
            // playback blend them in one slot. The track pointer stays good because the state
            // shares ownership of its clip.
            const size_t index =
                std::ranges::find(m_properties, track.property) - m_properties.begin();
            if (index == m_properties.size()) {
                m_properties.push_back(track.property);
            }
            state.drives.push_back({ &track, index });
        }
    }
}

void AnimatorController::CheckContent() const
{
    const auto checkParameter = [this](const std::string& name) {
        if (!name.empty() && !m_parameters.contains(name)) {
            throw ContentError(fmt::format("there is no parameter \"{}\"", name));
        }
    };
    for (const AnimatorLayer& layer : m_builtLayers) {
        // Names are looked up within the layer, so a transition cannot lead to a state of another
        // one.
        const auto checkState = [&layer](const std::string& name) {
            if (!layer.FindState(Animator::Hash(name))) {
                throw ContentError(fmt::format("there is no state \"{}\"", name));
            }
        };
        if (!layer.defaultState.empty()) {
            checkState(layer.defaultState);
        }
        for (const AnimatorState& state : layer.states) {
            checkParameter(state.speedParameter);
            for (const StateTransition& transition : state.transitions) {
                checkState(transition.to);
                checkParameter(transition.when);
            }
        }
    }
}
