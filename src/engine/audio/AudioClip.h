#pragma once

#include "engine/assets/Assets.h"

#include <filesystem>
#include <optional>

/// A mono or stereo Vorbis file. Loading only finds it: the file is first opened when its length
/// is asked for, and first decoded when it is heard.
class AudioClip : public Asset {
public:
    static AssetRef<AudioClip> Load(const std::string& path);
    explicit AudioClip(std::filesystem::path file) : m_file(std::move(file)) { }

    /// In seconds. A damaged file is logged once and lasts 0.
    float GetLength() const;
    const std::filesystem::path& GetFile() const { return m_file; }

private:
    std::filesystem::path m_file;
    mutable std::optional<float> m_length;
};
