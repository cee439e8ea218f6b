/*
 * Populates a path in one pass that walks a list of copies with a running count. Start, end and
 * middle pieces all reach GetOrCreateInstance(), which takes the copy at the count or appends a
 * new one, then drops it to the ground. What lies past the count at the end of the pass is
 * destroyed. SplinePopulator changes some of these steps and runs the pass when its path is
 * refreshed.
 */
#include "presentation/splines/SplinePopulator.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"

namespace {

/// Above everything a populated path runs over.
constexpr float RAY_HEIGHT = 1000;

} // namespace

void SplinePopulatorBase::UpdatePopulation(bool destroyInstances)
{
    if (!m_populatedSpline) {
        return;
    }
    if (destroyInstances) {
        DestroyAllInstances();
    }
    // Rewinding the count makes the pass reuse the list from its first copy. The order of the
    // spawn calls therefore decides which piece gets which old copy.
    m_instanceCount = 0;
    const float length = m_populatedSpline->GetLength();
    SpawnStartPiece();
    SpawnEndPiece();
    // A spacing of nothing, or less, would never reach the end: it places no middle pieces.
    if (m_spacing > 0) {
        // Both ends are left to their own pieces: a length of 10 and a spacing of 2.5 give middles
        // at 2.5, 5 and 7.5. Multiplying by the step keeps rounding errors from adding up.
        for (int step = 1; static_cast<float>(step) * m_spacing < length; ++step) {
            SpawnMiddlePiece(static_cast<float>(step) * m_spacing);
        }
    }
    // If the last pass left 8 copies and this one used 5, those at indices 5 to 7 go.
    for (size_t i = m_instanceCount; i < m_instances.size(); ++i) {
        if (m_instances[i]) {
            m_instances[i]->DestroyImmediately();
        }
    }
    m_instances.resize(std::min<size_t>(m_instanceCount, m_instances.size()));
}

void SplinePopulatorBase::DestroyAllInstances()
{
    for (const Ref<SceneObject>& instance : m_instances) {
        if (instance) {
            instance->DestroyImmediately();
        }
    }
    m_instances.clear();
}

void SplinePopulatorBase::SpawnStartPiece()
{
    if (const Template<> piece = PickFrom(m_startTemplates)) {
        // A separation of 0 yields a single copy on the path itself.
        InstantiateTemplate(piece, 0, 0);
    }
}

void SplinePopulatorBase::SpawnEndPiece()
{
    if (const Template<> piece = PickFrom(m_endTemplates)) {
        InstantiateTemplate(piece, m_populatedSpline->GetLength(), 0);
    }
}

void SplinePopulatorBase::SpawnMiddlePiece(float distance)
{
    // Each side is drawn separately, so a pair may mix templates. If either draw is an empty
    // template, neither side is placed.
    const Template<> left = PickFrom(m_middleTemplates);
    const Template<> right = PickFrom(m_middleTemplates);
    if (left && right) {
        InstantiateTemplate(left, right, distance, m_splineSeparation);
    }
}

Template<> SplinePopulatorBase::PickFrom(const std::vector<Template<>>& templates)
{
    return templates.empty() ? Template<>()
                             : templates[Random::Range(0, static_cast<int>(templates.size()))];
}

void SplinePopulatorBase::InstantiateTemplate(const Template<>& leftTemplate,
    const Template<>& rightTemplate, float distance, float separation)
{
    if (!leftTemplate || !rightTemplate || !m_populatedSpline) {
        return;
    }
    const SplinePath& spline = *m_populatedSpline;
    const float percent = spline.GetPercentAt(distance);
    const Vec3 tangent =
        spline.GetObject()->InverseTransformDirection(spline.GetDirectionAtPercent(percent));
    // Dropping the height keeps the copies upright where the path climbs.
    const Vec3 flat(tangent.x, 0, tangent.z);
    const Vec3 point = spline.GetPositionAtPercent(percent);
    // For a tangent of (0, 0, 1) and a separation of 2 the offset is (-2, 0, 0): the left copy
    // stands at x - 2 facing -z, the right one at x + 2 facing +z.
    const Vec3 offset = glm::cross(flat, Maths::UP) * separation;
    GetOrCreateInstance(leftTemplate, point + offset, Maths::LookRotation(-flat, Maths::UP));
    // Without a separation both copies would stand on the same point, so the right one is left
    // out.
    if (!Maths::Approximately(separation, 0)) {
        GetOrCreateInstance(rightTemplate, point - offset, Maths::LookRotation(flat, Maths::UP));
    }
}

Ref<SceneObject> SplinePopulatorBase::GetOrCreateInstance(
    const Template<>& pieceTemplate, Vec3 position, Quat rotation)
{
    Ref<SceneObject> instance;
    if (std::cmp_less(m_instanceCount, m_instances.size())) {
        instance = m_instances[m_instanceCount++];
        if (instance) {
            instance->SetPosition(position);
            instance->SetRotation(rotation);
        }
    } else {
        instance = pieceTemplate.Instantiate(position, rotation, m_populateRoot);
        m_instances.push_back(instance);
        // The count now equals the list's size, so later pieces of this pass are appended too.
        m_instanceCount = static_cast<int>(m_instances.size());
    }
    if (instance) {
        PlaceOverGround(instance);
    }
    return instance;
}

void SplinePopulatorBase::PlaceOverGround(Ref<SceneObject> object)
{
    // Inactive, the copy cannot be hit by its own ray.
    object->SetActive(false);
    const Ray down { object->GetPosition() + Maths::UP * RAY_HEIGHT, -Maths::UP };
    if (const auto hit =
            Physics::Raycast(down, Physics::UNLIMITED, m_groundCollisionLayer, Triggers::IGNORE)) {
        // When the ray finds no ground, the copy keeps its place at the path's height.
        object->SetPosition(hit->point + Maths::UP * m_groundSeparation);
    }
    object->SetActive(true);
}

void SplinePopulator::Awake()
{
    if (!m_populatedSpline) {
        m_populatedSpline = GetComponentInChildren<SplinePath>();
    }
    if (!m_populateRoot) {
        m_populateRoot = GetObject();
    }
    if (m_populatedSpline) {
        // Kept apart from m_populatedSpline, so that OnDestroy() unsubscribes from the very path
        // subscribed to here.
        m_listenedSpline = m_populatedSpline;
        m_listenedSpline->Refreshed.Subscribe(this, &SplinePopulator::OnRefreshed);
    }
}

void SplinePopulator::OnDestroy()
{
    if (m_listenedSpline) {
        m_listenedSpline->Refreshed.Unsubscribe(this, &SplinePopulator::OnRefreshed);
    }
}

void SplinePopulator::SpawnMiddlePiece(float distance)
{
    if (const Template<> piece = PickFrom(m_middleTemplates)) {
        InstantiateTemplate(piece, distance, m_splineSeparation);
    }
}

void SplinePopulator::PlaceOverGround(Ref<SceneObject> object)
{
    object->SetActive(false);
    // The ray starts at the copy, not high above it, so a roof or bridge over the path is not
    // taken for ground. Ground higher than the path is not found either, and m_groundSeparation
    // plays no part here.
    const Ray down { object->GetPosition(), -Maths::UP };
    if (const auto hit =
            Physics::Raycast(down, Physics::UNLIMITED, m_groundCollisionLayer, Triggers::IGNORE)) {
        object->SetPosition(hit->point);
    }
    object->SetActive(true);
}
