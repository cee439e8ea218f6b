#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/spline/SplinePath.h"

/// Lines a path with copies of templates: a start piece, an end piece, and middle pieces at even
/// spacing, in pairs facing opposite ways on both sides of the path, or one on the path when the
/// separation is 0. Each copy is dropped onto the ground below it. Copies are reused in order from
/// one pass to the next, whatever template they came from, and those left over are destroyed. The
/// game never populates a path itself: the pass is public for tools and stands.
class SplinePopulatorBase : public BaseBehaviour {
public:
    /// Does nothing without a path.
    void UpdatePopulation(bool destroyInstances);
    /// At once, and empties the list.
    void DestroyAllInstances();
    /// Places a pair at `distance` along the path, `separation` to either side of it. Both
    /// templates must be set.
    void InstantiateTemplate(const Template<>& leftTemplate, const Template<>& rightTemplate,
        float distance, float separation);
    void InstantiateTemplate(const Template<>& pieceTemplate, float distance, float separation)
    {
        InstantiateTemplate(pieceTemplate, pieceTemplate, distance, separation);
    }
    virtual void PlaceOverGround(Ref<SceneObject> object);

    const std::vector<Ref<SceneObject>>& GetInstances() const { return m_instances; }

protected:
    virtual void SpawnStartPiece();
    virtual void SpawnMiddlePiece(float distance);
    virtual void SpawnEndPiece();
    virtual Ref<SceneObject> GetOrCreateInstance(
        const Template<>& pieceTemplate, Vec3 position, Quat rotation);

    /// A uniform choice; empty for an empty list.
    static Template<> PickFrom(const std::vector<Template<>>& templates);

    Ref<SplinePath> m_populatedSpline;
    Ref<SceneObject> m_populateRoot;
    float m_splineSeparation = 1;
    float m_spacing = 1;
    LayerMask m_groundCollisionLayer;
    std::vector<Template<>> m_startTemplates;
    std::vector<Template<>> m_endTemplates;
    std::vector<Template<>> m_middleTemplates;
    std::vector<Ref<SceneObject>> m_instances;
    int m_instanceCount = 0;

private:
    float m_groundSeparation = 0;

    COMPONENT(SplinePopulatorBase, BaseBehaviour, m_populatedSpline, m_populateRoot,
        m_splineSeparation, m_spacing, m_groundCollisionLayer, m_groundSeparation, m_startTemplates,
        m_endTemplates, m_middleTemplates);
};

/// The populator that rebuilds, without destroying, whenever its path is refreshed. It takes the
/// first path on its object or below it, and itself as the root, when they are not given; a pair
/// of middle pieces is two copies of one template; and a copy is put where a ray down from it first
/// meets the ground.
class SplinePopulator : public SplinePopulatorBase {
public:
    void Awake() override;
    void OnDestroy() override;
    void PlaceOverGround(Ref<SceneObject> object) override;

protected:
    void SpawnMiddlePiece(float distance) override;

private:
    void OnRefreshed() { UpdatePopulation(false); }

    Ref<SplinePath> m_listenedSpline;

    COMPONENT(SplinePopulator, SplinePopulatorBase);
};
