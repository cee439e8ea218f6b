#pragma once

#include "core/scenes/SceneReference.h"
#include "engine/assets/ConfigAsset.h"
#include "settings/tuning/LevelOrder.h"

#include <optional>
#include <string>
#include <vector>

namespace VXGameplay {

/// The place of `level` in a list of `count` levels whose last `buffer` repeat for ever; with a
/// buffer of 0 all of them do. An empty list or a negative level is logged and gives none.
std::optional<int> LoopedLevel(int level, int count, int buffer);

/// What the records of both kinds of list have: the game's own data of the level.
struct SceneDataBase {
    AssetRef<ConfigAsset> m_customData;

    /// None when the level has none, or data of another type.
    template <class T>
    AssetRef<T> GetCustomData() const
    {
        return std::dynamic_pointer_cast<T>(m_customData);
    }
};

/// The record of a level that has one scene.
struct SimpleSceneData : SceneDataBase {
    VXCore::SceneReference scene;

    FIELDS(scene, m_customData);
};

/// The record of a level that has several.
struct MultiSceneData : SceneDataBase {
    std::string clientId;
    std::vector<VXCore::SceneReference> scenes;

    FIELDS(clientId, scenes, m_customData);
};

/// The authored levels, in order, with the scenes that go before and after those of each.
template <class SceneData>
class SceneListData : public ConfigAsset {
public:
    VXCore::SceneReference startScene;
    VXCore::SceneReference finalScene;
    std::vector<SceneData> levels;

    int GetLevelCount() const { return static_cast<int>(levels.size()); }

    /// An empty record where `LoopedLevel` gives none.
    SceneData GetSceneData(int level, int buffer) const
    {
        const std::optional<int> index = LoopedLevel(level, GetLevelCount(), buffer);
        return index ? levels[*index] : SceneData {};
    }

    /// An authored list has no server records.
    [[noreturn]] VXFirebase::Level GetLevelData(int /*level*/, int /*buffer*/) const
    {
        throw std::logic_error("not implemented: a scene list has no server level data");
    }

    DERIVED_FIELDS(ConfigAsset, startScene, finalScene, levels);
};

class SimpleSceneListData : public SceneListData<SimpleSceneData> {
public:
    VXCore::SceneReference GetScene(int level, int buffer) const
    {
        return GetSceneData(level, buffer).scene;
    }

    CONFIG(SimpleSceneListData, SceneListData<SimpleSceneData>);
};

/// A designer's notes on how hard each stage is. The game does not read them.
class StageDifficultyData : public ConfigAsset {
public:
    struct LevelDifficulty {
        std::vector<int> difficulties;

        FIELDS(difficulties);
    };

    std::vector<std::string> difficultyList { "Easy", "Easy medium", "Medium", "Medium Hard",
        "Hard" };
    std::vector<LevelDifficulty> levels;

    CONFIG(StageDifficultyData, ConfigAsset, difficultyList, levels);
};

class MultiSceneListData : public SceneListData<MultiSceneData> {
public:
    bool isDifficultyScaleData = false;
    AssetRef<StageDifficultyData> stageDifficultyData;
    /// Goes between each two scenes of a level.
    VXCore::SceneReference inbetweenScene;

    std::vector<VXCore::SceneReference> GetScenes(int level, int buffer) const
    {
        return GetSceneData(level, buffer).scenes;
    }
    std::string GetClientId(int level, int buffer) const
    {
        return GetSceneData(level, buffer).clientId;
    }

    CONFIG(MultiSceneListData, SceneListData<MultiSceneData>, isDifficultyScaleData,
        stageDifficultyData, inbetweenScene);
};

} // namespace VXGameplay
