/*
 * Turns a model's clips and authored content into one form, tracks of timed keys, and works out a
 * track's value at a moment. Both sources add their keys through AddKey, apart from an authored
 * constant, which is a single key. Sample first interpolates between keys and then combines the
 * result with the rest value as the track's mode says. The search relies on keys that are in order
 * of time and never empty, which both loaders see to.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/render/Model.h"

#include <fmt/core.h>

namespace {

using Kind = AnimatedProperty::Kind;
using Mode = AnimationTrack::Mode;

struct NamedProperty {
    std::string_view name;
    Kind kind;
    Mode mode;
};

constexpr NamedProperty NAMED_PROPERTIES[] {
    { "position", Kind::POSITION, Mode::REPLACE },
    { "offset", Kind::POSITION, Mode::ADD },
    { "rotation", Kind::ROTATION, Mode::TURN_BY_EULER },
    { "scale", Kind::SCALE, Mode::MULTIPLY },
    { "alpha", Kind::ALPHA, Mode::REPLACE },
    { "colour", Kind::COLOUR, Mode::REPLACE },
    { "active", Kind::ACTIVE, Mode::REPLACE },
};

/// In the order of `ModelTrack::Property`.
constexpr Kind MODEL_KINDS[] { Kind::POSITION, Kind::ROTATION, Kind::SCALE };

/// A stepped key is reached by a jump: a second key holds the former value up to its moment.
void AddKey(AnimationTrack& track, const AnimationTrack::Key& key, bool isStepped)
{
    // Keys (0, 1) and a stepped (2, 0) become (0, 1), (2, 1), (2, 0): the value stays 1 until 2
    // and is 0 from there. A first key has no former value to hold.
    if (isStepped && !track.keys.empty()) {
        track.keys.push_back({ key.time, track.keys.back().value });
    }
    track.keys.push_back(key);
}

AnimationTrack TrackNamed(std::string_view name, const FieldReader& reader)
{
    const size_t colon = name.find(':');
    const std::string path(colon == name.npos ? "." : name.substr(0, colon));
    // Without a colon, npos + 1 wraps to 0, so the whole name is the property and the path is the
    // animator's own object.
    const std::string property(name.substr(colon + 1));
    if (property.find('.') != property.npos) {
        return { { path, Kind::FIELD, property } };
    }
    const auto* named = std::ranges::find(NAMED_PROPERTIES, property, &NamedProperty::name);
    if (named == std::end(NAMED_PROPERTIES)) {
        reader.Fail(fmt::format("unknown property \"{}\"", property));
    }
    return { { path, named->kind }, named->mode };
}

Vec4 ReadValue(const FieldReader& reader, const AnimationTrack& track)
{
    const Json& json = reader.Value();
    if (json.IsBool()) {
        return Vec4(json.AsBool() ? 1 : 0);
    }
    if (json.IsText()) {
        const auto colour = reader.As<Colour>();
        return { colour.r, colour.g, colour.b, colour.a };
    }
    if (json.IsNumber()) {
        const auto number = reader.As<float>();
        // A lone number turns about z, so 90 becomes (0, 0, 90). For other modes it fills all the
        // components, so a scale of 2 is uniform.
        return track.mode == Mode::TURN_BY_EULER ? Vec4(0, 0, number, 0) : Vec4(number);
    }
    if (reader.ItemCount() < 2 || reader.ItemCount() > 4) {
        reader.Fail("expected two to four numbers");
    }
    // Components left out must have no effect: a scale of [2, 3] becomes (2, 3, 1, 1), and a
    // colour of three numbers gets an alpha of 1.
    Vec4 value(track.mode == Mode::MULTIPLY || track.property.kind == Kind::COLOUR ? 1 : 0);
    for (size_t i = 0; i < reader.ItemCount(); ++i) {
        value[static_cast<int>(i)] = reader.Item(i).As<float>();
    }
    return value;
}

void ReadKeys(AnimationTrack& track, const FieldReader& reader)
{
    const std::vector<Json>& items = reader.Value().Items();
    // Unless the first item is itself a list, the whole is one value, held from 0 on: [1, 2] is a
    // position, not two keys.
    if (items.empty() || !items.front().IsArray()) {
        track.keys = { { 0, ReadValue(reader, track) } };
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const FieldReader key = reader.Item(i);
        if (key.ItemCount() < 2 || key.ItemCount() > 3) {
            key.Fail("expected [time, value] or [time, value, ease]");
        }
        const auto time = key.Item(0).As<float>();
        // Equal times are allowed, and make a jump between the two keys.
        if (time < (i == 0 ? 0 : track.keys.back().time)) {
            key.Fail("keys go in order of time, from 0");
        }
        const Ease ease = key.ItemCount() == 3 ? key.Item(2).As<Ease>() : Ease::LINEAR;
        AddKey(track, { time, ReadValue(key.Item(1), track), ease }, key.Item(1).Value().IsBool());
    }
}

Vec4 Interpolate(const AnimationTrack& track, float seconds)
{
    const AnimationTrack::Key* first = track.keys.data();
    const AnimationTrack::Key* last = first + track.keys.size() - 1;
    // A track with one key ends here or at the next test, so the division below never sees a zero
    // span.
    if (seconds >= last->time) {
        return last->value;
    }
    // Written as a negation so that a NaN time also lands on the first key instead of reaching the
    // search.
    if (!(seconds >= first->time)) {
        return first->value;
    }

    // Baked keys are evenly spaced, so this guess is all but right for the long tracks.
    const float share = (seconds - first->time) / (last->time - first->time);
    const auto* key = first + static_cast<int>(share * static_cast<float>(last - first));
    // The guess may miss either way: for keys at 0, 9.5 and 10, the time 9 guesses the key at 9.5
    // and steps back. Afterwards key->time <= seconds < key[1].time, so the span is above zero,
    // and of two keys at one moment the later counts.
    while (key->time > seconds) {
        --key;
    }
    while (key[1].time <= seconds) {
        ++key;
    }

    const float progress = (seconds - key->time) / (key[1].time - key->time);
    const float amount = key[1].ease == Ease::LINEAR ? progress : Eased(key[1].ease, progress);
    // In the other modes a rotation's keys are Euler angles, not quaternions, so they are blended
    // as plain numbers: from 0 to 350 passes through 175.
    return track.mode == Mode::REPLACE
        ? BlendValues(track.property.kind, key->value, key[1].value, amount)
        : Maths::LerpUnclamped(key->value, key[1].value, amount);
}

} // namespace

Vec4 BlendValues(Kind kind, const Vec4& from, const Vec4& to, float amount)
{
    if (kind != Kind::ROTATION) {
        return Maths::LerpUnclamped(from, to, amount);
    }
    // A quaternion and its negative are the same rotation, so flipping the sign when the dot
    // product is negative picks the shorter arc. The blend of two unit quaternions can be shorter
    // than 1, hence the normalising.
    return glm::normalize(Maths::LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, amount));
}

Vec4 AnimationTrack::Sample(float seconds, const Vec4& rest) const
{
    const Vec4 value = Interpolate(*this, seconds);
    switch (mode) {
    case Mode::ADD:
        return rest + value;
    case Mode::MULTIPLY:
        return rest * value;
    case Mode::TURN_BY_EULER:
        // Multiplied on the right of the rest rotation, so the angles turn about the object's axes
        // as they stand at rest.
        return AsValue(AsRotation(rest) * Maths::Euler(Vec3(value)));
    case Mode::REPLACE:
        break;
    }
    return value;
}

bool AnimationClip::AddModelTracks(const std::string& modelPath, const std::string& clipName)
{
    const AssetRef<Model> model = Assets::Load<Model>(modelPath);
    const ModelClip* clip = model->FindClip(clipName);
    if (!clip) {
        return false;
    }
    for (const ModelTrack& source : clip->tracks) {
        if (source.times.empty()) {
            continue;
        }
        AnimationTrack& track = tracks.emplace_back();
        track.property = {
            model->nodes[source.node].path,
            MODEL_KINDS[static_cast<int>(source.property)],
        };
        // A track whose values are all equal needs just its first key, as sampling is flat outside
        // the keys.
        const bool isStill = std::ranges::all_of(
            source.values, [&](const Vec4& value) { return value == source.values.front(); });
        for (size_t i = 0; i < (isStill ? 1 : source.times.size()); ++i) {
            AddKey(track, { source.times[i], source.values[i] }, source.isStepped);
        }
    }
    // Taken from the clip, not from its last key, so a still stretch at the end is kept. The
    // maximum lets several sources share one clip.
    length = std::max(length, clip->length);
    return true;
}

void AnimationClip::AddAuthoredTracks(const FieldReader& reader)
{
    for (const Json::Member& member : reader.Members()) {
        const FieldReader keys = reader.Member(member.name);
        AnimationTrack& track = tracks.emplace_back(TrackNamed(member.name, keys));
        ReadKeys(track, keys);
        length = std::max(length, track.keys.back().time);
    }
}
