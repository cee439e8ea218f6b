#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "engine/assets/ConfigAsset.h"

#include <vector>

namespace VXGameplay {

/// A palette of the game's levels. A game derives its own, with the colours that it needs.
class SimplePaletteScriptable : public ConfigAsset {
    CONFIG(SimplePaletteScriptable, ConfigAsset);
};

/// Hands out its palettes in turn over the levels, starting again after the last.
class SimplePaletteManager : public VXCore::SceneSingleton<SimplePaletteManager> {
public:
    /// None while there are no palettes. Levels below 0 count back from the end.
    virtual AssetRef<SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const;

protected:
    void Init() override { }

private:
    std::vector<AssetRef<SimplePaletteScriptable>> m_palettes;

    COMPONENT(SimplePaletteManager, SceneSingleton<SimplePaletteManager>, m_palettes);
};

} // namespace VXGameplay
