#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "framework/config/GenericConfig.h"

#include <string>
#include <vector>

class Animator;

// What a scene editor's tools read beside a field. The build only keeps their settings.

struct AutohookAttribute { };

/// The field names an animator state: of the asset, or of the animator in the named field.
struct AnimatorStateAttribute {
    std::string animatorAssetOrField;
};

/// The array's entries are named after the values of an enumeration.
template <class Enumeration>
struct EnumArrayAttribute {
    using m_enum = Enumeration;
};

struct LayerAttribute { };
struct NavMeshAreaMaskAttribute { };

/// The field is a text key, offered from those that start with `filter`.
struct TextLookupAttribute {
    std::string filter;
    bool useSubmenus = false;
};

/// Settings of a brush that scatters templates over surfaces in a scene editor; the build holds
/// them and does nothing.
class TemplatePainter : public BaseBehaviour {
public:
    struct RotationRange {
        Vec2 x;
        Vec2 y { 0, 360 };
        Vec2 z;

        FIELDS(x, y, z);
    };

    LayerMask mask = LayerMask::Everything();
    LayerMask layersToCheckContact = LayerMask::Everything();
    float spawnTime = 0.1f;
    int maxSpawnAttempts = 10;
    Colour handleColour { 1, 0, 0, 1 };
    int maxIterations = 50;
    float size = 1;
    float sizeIncrease = 0.1f;
    float density = 1;
    bool editorOptions = true;
    bool spawnOptions = true;
    RotationRange randomRotation;
    std::vector<Template<>> templatesToSpawn;
    std::vector<float> randomWeights;
    Ref<SceneObject> spawnParent;
    std::vector<Ref<SceneObject>> spawnedChildren;

    COMPONENT(TemplatePainter, BaseBehaviour, mask, layersToCheckContact, spawnTime,
        maxSpawnAttempts, handleColour, maxIterations, size, sizeIncrease, density, editorOptions,
        spawnOptions, randomRotation, templatesToSpawn, randomWeights, spawnParent,
        spawnedChildren);
};

/// The sets of templates that a scene editor's palette offers.
class TemplatePaletteConfig : public GenericConfig<TemplatePaletteConfig> {
public:
    struct AssetSet {
        std::string name;
        std::string assetsPath;
        std::vector<Template<>> assets;

        FIELDS(name, assetsPath, assets);
    };

    /// Keeps the first of each template in every set.
    void RemoveDuplicatedAssets();

    std::vector<AssetSet> assetSets;
    float cellSizeFactor = 0.5f;
    bool displayNames = true;

    CONFIG(TemplatePaletteConfig, GenericConfig<TemplatePaletteConfig>, assetSets, cellSizeFactor,
        displayNames);
};

/// Buttons for trying an animation: play its state, or play it again from the start.
class AnimationHelperExample : public BaseBehaviour {
public:
    void Play();
    void RewindThenPlay();

private:
    Ref<Animator> m_animator;
    std::string m_state;

    COMPONENT(AnimationHelperExample, BaseBehaviour, m_animator, m_state);
    METHODS(Play, RewindThenPlay);
};
