#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VXGameplay {

/// The recorded path of one run, with what happened along it.
struct GhostData {
    /// A value noted under a key. Only the kind that was noted is not zero.
    struct Metadata {
        int key = 0;
        Vec3 vector3Value {};
        int integerValue = 0;
        float floatValue = 0;
    };

    struct Frame {
        Vec3 position;
        Quat rotation;
        /// Bit n is set when event n was recorded since the frame before.
        uint32_t events = 0;
        std::vector<Metadata> metadata {};
    };

    std::string m_fileName;
    float m_recordingTime = 0;
    float m_frameRate = 0;
    std::vector<Frame> m_frames;

    std::string Serialise() const;
    /// None unless the text is a recording that can be played: it has frames, at a rate above 0.
    static std::optional<GhostData> Parse(std::string_view text);
};

} // namespace VXGameplay
