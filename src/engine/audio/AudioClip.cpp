/*
 * Finds a clip's Ogg file by its asset path and measures its length on the first request.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"
#include "engine/base/Log.h"

AssetRef<AudioClip> AudioClip::Load(const std::string& path)
{
    const std::optional<std::filesystem::path> file = Assets::FindFile(path + ".ogg");
    return file ? std::make_shared<AudioClip>(*file) : nullptr;
}

float AudioClip::GetLength() const
{
    if (!m_length) {
        const VorbisReader reader(m_file);
        if (!reader.IsOpen()) {
            Log::Error("{}.ogg is not a mono or stereo Vorbis file", GetPath());
        }
        // Stored even when the file did not open, so later calls neither reopen it nor log again.
        m_length = reader.GetLength();
    }
    return *m_length;
}
