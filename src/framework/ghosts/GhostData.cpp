/*
 * Converts recordings between the game's types and the text of a file. `Serialise` copies the
 * frames into the stored types and writes those out; `Parse` goes the other way and gives nothing
 * for a recording without frames or without a positive rate.
 */
#include "framework/ghosts/GhostData.h"

#include "engine/assets/Fields.h"

namespace VXGameplay {
namespace {

// In the file, vectors are objects with one member an axis, and the events a signed number.

struct StoredVector {
    float x = 0, y = 0, z = 0;
    FIELDS(x, y, z);
};

// The defaults are the identity rotation, which means no turn.
struct StoredRotation {
    float x = 0, y = 0, z = 0, w = 1;
    FIELDS(x, y, z, w);
};

struct StoredMetadata {
    int key = 0;
    StoredVector vector3Value;
    int integerValue = 0;
    float floatValue = 0;
    FIELDS(key, vector3Value, integerValue, floatValue);
};

struct StoredFrame {
    StoredVector position;
    StoredRotation rotation;
    int events = 0;
    std::vector<StoredMetadata> metadata {};
    FIELDS(position, rotation, events, metadata);
};

struct StoredGhost {
    std::string m_fileName;
    float m_recordingTime = 0;
    float m_frameRate = 0;
    std::vector<StoredFrame> m_frames {};
    FIELDS(m_fileName, m_recordingTime, m_frameRate, m_frames);
};

StoredFrame ToStored(const GhostData::Frame& frame)
{
    // The names bind by position, so reordering the members of `Frame` or `Metadata` would
    // silently change what is stored where their types allow it.
    const auto& [at, turn, events, metadata] = frame;
    StoredFrame stored { { at.x, at.y, at.z }, { turn.x, turn.y, turn.z, turn.w },
        static_cast<int>(events) };
    for (const auto& [key, vector, integer, real] : metadata) {
        stored.metadata.push_back({ key, { vector.x, vector.y, vector.z }, integer, real });
    }
    return stored;
}

GhostData::Frame FromStored(const StoredFrame& stored)
{
    const auto& [at, turn, events, metadata] = stored;
    GhostData::Frame frame { { at.x, at.y, at.z },
        glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)), static_cast<uint32_t>(events) };
    for (const auto& [key, vector, integer, real] : metadata) {
        frame.metadata.push_back({ key, { vector.x, vector.y, vector.z }, integer, real });
    }
    return frame;
}

} // namespace

std::string GhostData::Serialise() const
{
    StoredGhost stored { m_fileName, m_recordingTime, m_frameRate };
    std::ranges::transform(m_frames, std::back_inserter(stored.m_frames), ToStored);
    return WriteFields(stored).Dump();
}

std::optional<GhostData> GhostData::Parse(std::string_view text)
{
    StoredGhost stored;
    // Only a `std::runtime_error` becomes an empty result; other exceptions reach the caller.
    try {
        ReadFields(stored, Json::Parse(text), "a recording");
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (stored.m_frameRate <= 0 || stored.m_frames.empty()) {
        return std::nullopt;
    }
    GhostData ghost { stored.m_fileName, stored.m_recordingTime, stored.m_frameRate, {} };
    std::ranges::transform(stored.m_frames, std::back_inserter(ghost.m_frames), FromStored);
    return ghost;
}

} // namespace VXGameplay
