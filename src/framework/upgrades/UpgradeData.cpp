/*
 * Works out what a level costs and is worth from a list of entries if there is one, and from a
 * curve otherwise. The caller passes the level in, as none is kept here. An internal cap acts
 * inside `GetValue`, whereas the other kind shows only through `IsAtLevelCap`, which the caller
 * has to ask.
 */
#include "framework/upgrades/UpgradeData.h"

#include "core/facade/Vexmoor.h"
#include "engine/base/TextFormat.h"

namespace VXGameplay {

namespace {

// `entries` must not be empty, so both callers test that first. With three entries, level 7 reads
// index 2.
int EntryIndex(const std::vector<float>& entries, int level)
{
    return Maths::Clamp(level, 0, static_cast<int>(entries.size()) - 1);
}

/// For a cost or a value. Only a straight curve uses `linearStep`.
float OnCurve(const auto& curve, float level, float linearStep)
{
    const auto initial = static_cast<float>(curve.initialValue);
    // From 100 with an increase of 2, level 3 gives 800 exponential, 118 quadratic and 106
    // straight.
    if (curve.exponential) {
        return initial * std::pow(curve.increaseValue, level);
    }
    return initial + (curve.quadratic ? level * level * curve.increaseValue : level * linearStep);
}

std::string Localised(
    const FormatArgument& number, const std::string& patternKey, const std::string& formatKey)
{
    const std::string written = ToText(number, Vexmoor::GetLocalisedText(patternKey));
    return FormatText(Vexmoor::GetLocalisedText(formatKey), written);
}

} // namespace

int64_t UpgradeData::GetCost(int level, float multiplier) const
{
    const float base = m_cost.manualEntry.empty()
        ? OnCurve(m_cost, static_cast<float>(level), Maths::Round(m_cost.increaseValue))
        : m_cost.manualEntry[EntryIndex(m_cost.manualEntry, level)];
    // No level may pay the player for taking it, whatever the curve says.
    return std::max<int64_t>(0, Maths::Saturate<int64_t>(base * multiplier));
}

float UpgradeData::GetValue(int level, bool capped) const
{
    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal) {
        level = std::min(level, m_levelCap.maxLevel);
    }

    float value = 0;
    if (m_value.manualEntry.empty()) {
        value = OnCurve(m_value, static_cast<float>(level), m_value.increaseValue);
    } else {
        // The decay below uses this index too, so it stops growing at the last entry.
        level = EntryIndex(m_value.manualEntry, level);
        value = m_value.manualEntry[level];
    }
    // Decay comes off before the ceiling applies: 14 less 3 under a ceiling of 10 gives 10, not 7.
    value -= m_value.decay * static_cast<float>(level);
    return m_value.maxValue > 0 ? std::min(value, m_value.maxValue) : value;
}

bool UpgradeData::IsAtLevelCap(int level) const
{
    return m_levelCap.isCapped && !m_levelCap.cappedInternal && level >= m_levelCap.maxLevel;
}

std::string UpgradeData::GetName() const
{
    return Vexmoor::GetLocalisedText(m_name);
}

std::string UpgradeData::GetFormattedCost(int level, float multiplier) const
{
    return Localised(GetCost(level, multiplier), m_costNumberFormat, m_costFormat);
}

std::string UpgradeData::GetFormattedValue(int level) const
{
    return Localised(GetValue(level, false), m_valueNumberFormat, m_valueFormat);
}

} // namespace VXGameplay
