#pragma once

#include "engine/assets/ConfigAsset.h"

/// Linear volumes by the name of a mixer's group.
using GroupVolumes = std::map<std::string, float>;

/// A tree of named groups through which sources play. A group is as loud as its own volume times
/// those of its ancestors.
class AudioMixer : public ConfigAsset {
public:
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    const std::string& GetGroupName(int group) const { return m_groups.at(group).name; }
    std::optional<int> FindGroup(std::string_view name) const;
    float GetGain(int group) const { return m_gains.at(group); }

    /// A group that `volumes` does not name goes to full volume.
    void SetVolumes(const GroupVolumes& volumes);

    void CheckContent() const override;

private:
    struct Group {
        std::string name;
        /// An earlier group; empty for a root.
        std::string parent;

        FIELDS(name, parent);
    };

    void OnLoaded() override { SetVolumes({}); }

    std::vector<Group> m_groups;
    std::vector<float> m_gains;

    CONFIG(AudioMixer, ConfigAsset, m_groups);
};

/// One group of a mixer. The default value leads straight to the speakers.
struct AudioMixerGroup {
    AssetRef<AudioMixer> mixer;
    int index = 0;

    float GetGain() const { return mixer ? mixer->GetGain(index) : 1; }
};

/// A state of a mixer.
class AudioMixerSnapshot : public ConfigAsset {
public:
    /// Holds for all that is heard from the end of this frame.
    void Apply() const { m_mixer->SetVolumes(m_volumes); }

    void CheckContent() const override;

private:
    AssetRef<AudioMixer> m_mixer;
    GroupVolumes m_volumes;

    CONFIG(AudioMixerSnapshot, ConfigAsset, m_mixer, m_volumes);
};
