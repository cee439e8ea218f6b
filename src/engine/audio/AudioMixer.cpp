/*
 * Resolves a mixer's groups by name, works out their gains from the volumes of a snapshot, and
 * rejects content whose group names do not fit together.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/core.h>

std::optional<int> AudioMixer::FindGroup(std::string_view name) const
{
    const auto found = std::ranges::find(m_groups, name, &Group::name);
    return found == m_groups.end() ? std::nullopt : std::optional<int>(found - m_groups.begin());
}

void AudioMixer::SetVolumes(const GroupVolumes& volumes)
{
    m_gains.assign(m_groups.size(), 1);
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (const auto own = volumes.find(m_groups[i].name); own != volumes.end()) {
            m_gains[i] = own->second;
        }
        // Parents come earlier in the list, so their gain is already final: a parent at 0.5 and a
        // child at 0.4 give 0.2.
        if (const std::optional<int> parent = FindGroup(m_groups[i].parent)) {
            m_gains[i] *= m_gains[*parent];
        }
    }
}

void AudioMixer::CheckContent() const
{
    for (int i = 0; i < GetGroupCount(); ++i) {
        const Group& group = m_groups[i];
        // A parent that is not found counts as index i, and so fails the same test as the group
        // itself or a later one.
        if (!group.parent.empty() && FindGroup(group.parent).value_or(i) >= i) {
            throw ContentError(
                fmt::format("no group \"{}\" comes before \"{}\"", group.parent, group.name));
        }
    }
}

void AudioMixerSnapshot::CheckContent() const
{
    if (!m_mixer) {
        throw ContentError("a snapshot needs a mixer");
    }
    for (const auto& [name, volume] : m_volumes) {
        // SetVolumes would pass over an unknown name without a word.
        if (!m_mixer->FindGroup(name)) {
            throw ContentError(fmt::format("the mixer has no group \"{}\"", name));
        }
    }
}
