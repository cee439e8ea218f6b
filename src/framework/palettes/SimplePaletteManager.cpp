/*
 * Wraps a level's index round the palette list; with three palettes, level 4 gets the second.
 */
#include "framework/palettes/SimplePaletteManager.h"

namespace VXGameplay {

AssetRef<SimplePaletteScriptable> SimplePaletteManager::GetPaletteForLevel(int levelIndex) const
{
    if (m_palettes.empty()) {
        return {};
    }
    return m_palettes[Maths::Wrap(levelIndex, static_cast<int>(m_palettes.size()))];
}

} // namespace VXGameplay
