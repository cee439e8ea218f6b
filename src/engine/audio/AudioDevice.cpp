/*
 * Plays clips through a fixed pool of OpenAL sources, which Start lends out as voices. A clip of
 * up to four seconds gets one buffer, shared by its voices and kept as long as the device; a
 * longer one is decoded piece by piece into its output's own ring of buffers. Such a stream lives
 * on regular calls of Voice::Update, as each adds at most one buffer. The OpenAL calls act on the
 * context that Open made current.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/VorbisReader.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace {

constexpr int OUTPUT_COUNT = 48;
constexpr float LONGEST_WHOLE_CLIP = 4;
constexpr int STREAM_BUFFER_COUNT = 12;
// Counts both channels: at 44,100 Hz a stereo buffer holds 4096 frames, about 93 ms, and the ring
// of 12 about 1.1 s.
constexpr int STREAM_BUFFER_SAMPLES = 8192;

/// Shuts standard error while it lives: the system's sound libraries complain there, at length,
/// about each card that they do not find.
class QuietErrors {
public:
    QuietErrors()
    {
        if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }

    ~QuietErrors()
    {
        dup2(m_former, STDERR_FILENO);
        close(m_former);
    }

private:
    // Initialised before the constructor's body runs, so it still refers to the real standard
    // error.
    int m_former = dup(STDERR_FILENO);
};

ALint GetInteger(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

// OpenAL copies the samples, so the caller's array may go once this returns.
void Fill(ALuint buffer, const VorbisReader& reader, std::span<const int16_t> samples)
{
    alBufferData(buffer, reader.GetChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
        samples.data(), static_cast<ALsizei>(samples.size_bytes()), reader.GetSampleRate());
}

} // namespace

struct Voice::Output {
    ALuint source = 0;
    bool isLent = false;
    /// A ring; `nextBuffer` counts on past its end.
    std::array<ALuint, STREAM_BUFFER_COUNT> streamBuffers {};
    size_t nextBuffer = 0;

    bool IsSounding() const { return GetInteger(source, AL_SOURCE_STATE) == AL_PLAYING; }
};

Voice::Voice(Output& output, std::unique_ptr<VorbisReader> stream)
    : m_output(output)
    , m_stream(std::move(stream))
{
    m_output.isLent = true;
}

Voice::~Voice()
{
    // A voice that rings out leaves its source playing; Start passes over that output until it
    // falls silent, though it is no longer lent.
    if (!m_ringsOut) {
        alSourceStop(m_output.source);
    }
    m_output.isLent = false;
}

void Voice::Update(const VoiceSettings& settings)
{
    alSourcef(m_output.source, AL_GAIN, settings.gain);
    alSourcef(m_output.source, AL_PITCH, settings.pitch);
    // A stream must not loop here, as the source would repeat its queue and never give buffers
    // back; Feed wraps round in the file instead.
    alSourcei(m_output.source, AL_LOOPING, settings.loops && !m_stream);
    if (m_stream) {
        Feed(settings.loops);
    }
}

void Voice::Feed(bool loops)
{
    const ALuint source = m_output.source;
    std::array<ALuint, STREAM_BUFFER_COUNT> played {};
    alSourceUnqueueBuffers(source, GetInteger(source, AL_BUFFERS_PROCESSED), played.data());

    // One buffer a frame outruns the playing, and spreads the decoding evenly.
    if (GetInteger(source, AL_BUFFERS_QUEUED) == STREAM_BUFFER_COUNT) {
        return;
    }
    std::array<int16_t, STREAM_BUFFER_SAMPLES> samples {};
    size_t count = m_stream->Read(samples);
    // Fills the rest of the buffer from the clip's start, so the loop has no gap: with 3000
    // samples left, the other 5192 come from the beginning.
    if (count < samples.size() && loops) {
        m_stream->Seek(0);
        count += m_stream->Read(std::span(samples).subspan(count));
    }
    // The stream is at its end: nothing more is queued, and the source stops by itself after the
    // last buffer.
    if (count == 0) {
        return;
    }
    // Buffers come back in the order they were queued, so with fewer than 12 queued the next in
    // the ring is free; a count of 14 picks buffer 2.
    const ALuint buffer = m_output.streamBuffers[m_output.nextBuffer++ % STREAM_BUFFER_COUNT];
    Fill(buffer, *m_stream, std::span(samples).first(count));
    alSourceQueueBuffers(source, 1, &buffer);
    // Starts the source on its first buffer, and again if it ran dry between two calls.
    if (!m_output.IsSounding()) {
        alSourcePlay(source);
    }
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard()
{
    const QuietErrors quiet;
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    const QuietErrors quiet;
    constexpr ALCint format[] { ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE, 0 };
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(void* device, const int* attributes)
{
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
    if (!context) {
        alcCloseDevice(static_cast<ALCdevice*>(device));
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

// The outputs are sized once and never added to, because voices hold references into the vector.
AudioDevice::AudioDevice(void* device, void* context)
    : m_device(device)
    , m_context(context)
    , m_outputs(OUTPUT_COUNT)
{
    for (Voice::Output& output : m_outputs) {
        alGenSources(1, &output.source);
        alGenBuffers(STREAM_BUFFER_COUNT, output.streamBuffers.data());
    }
}

AudioDevice::~AudioDevice()
{
    // OpenAL refuses to delete a buffer that a source still uses, so the sources go first, and the
    // context only after both.
    for (const Voice::Output& output : m_outputs) {
        alDeleteSources(1, &output.source);
        alDeleteBuffers(STREAM_BUFFER_COUNT, output.streamBuffers.data());
    }
    for (const auto& [path, buffer] : m_wholeBuffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(static_cast<ALCdevice*>(m_device));
}

std::unique_ptr<Voice> AudioDevice::Start(
    const AudioClip& clip, float time, const VoiceSettings& settings)
{
    const auto output = std::ranges::find_if(
        m_outputs, [](const Voice::Output& o) { return !o.isLent && !o.IsSounding(); });
    if (output == m_outputs.end()) {
        return nullptr;
    }

    const bool isStreamed = clip.GetLength() > LONGEST_WHOLE_CLIP;
    // A source takes a new buffer only when it is not playing or paused. Setting buffer 0 also
    // clears what an earlier stream left in the queue.
    alSourceRewind(output->source);
    alSourcei(output->source, AL_BUFFER, isStreamed ? 0 : static_cast<ALint>(GetWholeBuffer(clip)));
    std::unique_ptr<VorbisReader> stream;
    if (isStreamed) {
        stream = std::make_unique<VorbisReader>(clip.GetFile());
        stream->Seek(time);
    }
    auto voice = std::make_unique<Voice>(*output, std::move(stream));
    // Comes before the play call so that the first sound already has its gain and pitch. For a
    // stream this also queues the first buffer and starts it.
    voice->Update(settings);
    if (!isStreamed) {
        alSourcef(output->source, AL_SEC_OFFSET, time);
        alSourcePlay(output->source);
    }
    return voice;
}

std::vector<float> AudioDevice::Render(int frameCount)
{
    std::vector<float> samples(2 * static_cast<size_t>(frameCount));
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(m_device), samples.data(), frameCount);
    return samples;
}

unsigned AudioDevice::GetWholeBuffer(const AudioClip& clip)
{
    // Keyed by file path, so clips that share a file share a buffer.
    const auto [entry, isNew] = m_wholeBuffers.try_emplace(clip.GetFile().native());
    if (isNew) {
        VorbisReader reader(clip.GetFile());
        std::vector<int16_t> samples(reader.GetSampleCount());
        // Cut to what was really decoded, which may be less than the file announces.
        samples.resize(reader.Read(samples));
        alGenBuffers(1, &entry->second);
        Fill(entry->second, reader, samples);
    }
    return entry->second;
}
