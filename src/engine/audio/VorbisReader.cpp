/*
 * Wraps one stb_vorbis decoder, which the object owns until its destructor closes it. When there
 * is no decoder the frame count stays 0.
 */
#include "engine/audio/VorbisReader.h"

#include "engine/base/Maths.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

VorbisReader::VorbisReader(const std::filesystem::path& file)
    : m_decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr))
{
    if (!m_decoder) {
        return;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(m_decoder);
    if (info.channels > 2) {
        // Leaves the decoder null, so that a file with more than two channels counts as not open.
        stb_vorbis_close(std::exchange(m_decoder, nullptr));
        return;
    }
    m_channelCount = info.channels;
    m_sampleRate = static_cast<int>(info.sample_rate);
    m_frameCount = stb_vorbis_stream_length_in_samples(m_decoder);
}

VorbisReader::~VorbisReader()
{
    stb_vorbis_close(m_decoder);
}

void VorbisReader::Seek(float seconds)
{
    if (m_frameCount > 0) {
        const size_t frame = Maths::Saturate<size_t>(seconds * m_sampleRate);
        // The check above keeps `m_frameCount - 1` from wrapping round at 0.
        stb_vorbis_seek(m_decoder, std::min(frame, m_frameCount - 1));
    }
}

size_t VorbisReader::Read(std::span<int16_t> samples)
{
    if (!m_decoder) {
        return 0;
    }
    const size_t frames = stb_vorbis_get_samples_short_interleaved(
        m_decoder, m_channelCount, samples.data(), static_cast<int>(samples.size()));
    // The library counts frames, callers count samples: 512 stereo frames are 1024 samples.
    return frames * m_channelCount;
}
