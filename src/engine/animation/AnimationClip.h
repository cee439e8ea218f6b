#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/Fields.h"

#include <string>
#include <vector>

/// One value in the scene that clips can drive.
struct AnimatedProperty {
    enum class Kind { POSITION, ROTATION, SCALE, ALPHA, COLOUR, ACTIVE, FIELD };

    /// The object, from the animator's own, as `SceneObject::Find` takes it.
    std::string path;
    Kind kind = Kind::POSITION;
    /// For `FIELD`: "Class.field".
    std::string field {};

    bool operator==(const AnimatedProperty&) const = default;
};

/// The course of one property through a clip. Every value travels as four numbers; a rotation is
/// a quaternion (x, y, z, w).
struct AnimationTrack {
    /// How a key's value bears on the rest value, which the property had before it was animated.
    enum class Mode { REPLACE, ADD, MULTIPLY, TURN_BY_EULER };

    struct Key {
        float time = 0;
        Vec4 value;
        /// Of the stretch that ends at this key.
        Ease ease = Ease::LINEAR;
    };

    AnimatedProperty property;
    Mode mode = Mode::REPLACE;
    /// At least one, in order of time.
    std::vector<Key> keys {};

    /// Flat outside the keys.
    Vec4 Sample(float seconds, const Vec4& rest) const;
};

/// A call that a clip makes, to a method listed under `METHODS`, when it passes a moment.
struct AnimationEvent {
    float time = 0;
    std::string target = ".";
    std::string call;
    Json with;

    FIELDS(time, target, call, with);
};

/// Tracks and events over a length of time, which may be zero.
struct AnimationClip {
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    /// Takes the tracks of a model's clip. Answers false when there is no such clip.
    bool AddModelTracks(const std::string& modelPath, const std::string& clipName);
    /// Reads `{ "Path:property": keys }`, as docs/content.md describes.
    void AddAuthoredTracks(const FieldReader& reader);
};

/// From `from` at 0 to `to` at 1. Rotations go the short way.
Vec4 BlendValues(AnimatedProperty::Kind kind, const Vec4& from, const Vec4& to, float amount);

inline Vec4 AsValue(Quat rotation)
{
    return { rotation.x, rotation.y, rotation.z, rotation.w };
}

inline Quat AsRotation(const Vec4& value)
{
    return { value.w, value.x, value.y, value.z };
}
