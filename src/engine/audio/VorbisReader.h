#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

struct stb_vorbis;

/// Decodes a Vorbis file piece by piece into interleaved 16-bit samples. A file that cannot be
/// opened reads as empty.
class VorbisReader {
public:
    explicit VorbisReader(const std::filesystem::path& file);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    bool IsOpen() const { return m_decoder != nullptr; }
    int GetChannelCount() const { return m_channelCount; }
    int GetSampleRate() const { return m_sampleRate; }
    /// Over all channels.
    size_t GetSampleCount() const { return m_frameCount * m_channelCount; }
    float GetLength() const { return static_cast<float>(m_frameCount) / m_sampleRate; }

    void Seek(float seconds);
    /// Answers how many samples it wrote, which is fewer than fit only at the end of the file.
    size_t Read(std::span<int16_t> samples);

private:
    stb_vorbis* m_decoder = nullptr;
    int m_channelCount = 1;
    int m_sampleRate = 1;
    size_t m_frameCount = 0;
};
