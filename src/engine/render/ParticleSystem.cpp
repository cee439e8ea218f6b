#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/TriangleBatch.h"

namespace {

constexpr size_t MOST_PARTICLES = 1000;
/// Below this the flight's formula would divide by next to nothing.
constexpr float LEAST_DRAG = 0.01f;

float Pick(Vec2 range)
{
    return Random::Range(range[0], range[1]);
}

/// Evenly over the band of a sphere that lies between two angles from +Y.
Vec3 PickDirection(Vec2 spread)
{
    const float height = Pick(glm::cos(spread * Maths::DEGREES_TO_RADIANS));
    const float turn = Random::Value() * 2 * Maths::PI;
    const float width = std::sqrt(Maths::Clamp01(1 - height * height));
    return { width * std::cos(turn), height, width * std::sin(turn) };
}

} // namespace

void ParticleSystem::OnEnable()
{
    if (m_space == ParticleSpace::SCREEN) {
        Graphics::DrawingScreen().Subscribe(this, &ParticleSystem::OnDrawingScreen);
    } else {
        BatchRenderer::OnEnable();
    }
    if (m_playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable()
{
    Graphics::DrawingScreen().Unsubscribe(this, &ParticleSystem::OnDrawingScreen);
    BatchRenderer::OnDisable();
    m_isEmitting = false;
    m_particles.clear();
}

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->Begin();
    }
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->m_isEmitting = false;
    }
}

void ParticleSystem::Clear()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->m_particles.clear();
    }
}

void ParticleSystem::Begin()
{
    // The burst waits for the late update, by when the object has been put in its place.
    m_isEmitting = m_isBurstDue = m_hasPlayed = IsActiveAndEnabled();
    m_roundTime = 0;
    m_owed = 0;
}

void ParticleSystem::LateUpdate()
{
    m_clock += Time::Delta();
    std::erase_if(m_particles,
        [&](const Particle& particle) { return GetAge(particle) >= particle.lifetime; });
    if (m_isEmitting) {
        m_owed += m_rate * Time::Delta();
        const int due = Maths::FloorToInt(m_owed);
        m_owed -= static_cast<float>(due);
        Emit(due + (std::exchange(m_isBurstDue, false) ? m_burst : 0));
        m_roundTime += Time::Delta();
        if (m_roundTime >= m_duration) {
            m_roundTime = 0;
            m_isEmitting = m_isBurstDue = m_loops;
        } else if (m_rate <= 0 && !m_loops) {
            m_isEmitting = false;
        }
    }
    if (m_destroysWhenDone && m_hasPlayed && !IsPlaying()
        && std::ranges::none_of(GetComponentsInChildren<ParticleSystem>(),
            [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); })) {
        GetObject()->Destroy();
    }
}

void ParticleSystem::Emit(int count)
{
    const Mat4 placement = m_space == ParticleSpace::WORLD ? GetObject()->GetWorldMatrix() : Mat4();
    for (int i = 0; i < count && m_particles.size() < MOST_PARTICLES; ++i) {
        const Vec3 direction = PickDirection(m_spread);
        m_particles.push_back({
            .origin = placement * Vec4(direction * Pick(m_radius), 1),
            .velocity = placement * Vec4(direction * Pick(m_speed), 0),
            .colour = m_colours[Random::Range(0, static_cast<int>(m_colours.size()))],
            .birth = m_clock,
            .lifetime = Pick(m_lifetime),
            .size = Pick(m_size),
            .angle = Pick(m_angle),
            .spin = Pick(m_spin),
        });
    }
}

float ParticleSystem::GetAge(const Particle& particle) const
{
    return static_cast<float>(m_clock - particle.birth);
}

float ParticleSystem::GetScale() const
{
    return glm::length(Vec3(GetObject()->GetWorldMatrix()[0]));
}

Vec3 ParticleSystem::GetPosition(const Particle& particle) const
{
    const float age = GetAge(particle);
    const float drag = std::max(m_drag, LEAST_DRAG);
    const float coasted = -std::expm1(-drag * age) / drag;
    const Vec3 thrown = particle.origin + particle.velocity * coasted;
    const Vec3 fallen = Maths::UP * m_gravity * GetScale() * (age - coasted) / drag;
    return (m_space == ParticleSpace::WORLD ? thrown : GetObject()->TransformPoint(thrown))
        - fallen;
}

Bounds ParticleSystem::GetBounds() const
{
    Bounds bounds { GetObject()->GetPosition(), GetObject()->GetPosition() };
    for (const Particle& particle : m_particles) {
        bounds = bounds.Including(GetPosition(particle));
    }
    const float reach = m_size[1] * GetScale();
    return { bounds.min - reach, bounds.max + reach };
}

void ParticleSystem::Fill(TriangleBatch& batch, const Camera& camera)
{
    AddQuads(batch, camera.GetObject()->GetRotation());
}

void ParticleSystem::OnDrawingScreen(TriangleBatch& batch)
{
    batch.ResetState();
    AddQuads(batch, Quat());
}

void ParticleSystem::AddQuads(TriangleBatch& batch, Quat facing) const
{
    batch.SetStyle(
        { .texture = m_sprite ? m_sprite->GetTexture() : nullptr, .isAdditive = m_isAdditive });
    for (const Particle& particle : m_particles) {
        const float age = GetAge(particle);
        const float life = Maths::Divide(age, particle.lifetime, 1);
        const float size = particle.size * m_sizeOverLife.Evaluate(life) * GetScale();
        const float turnedOver =
            m_flutter > 0 ? std::cos(particle.angle + age * m_flutter * Maths::PI) : 1;
        const Quat turn = Maths::AngleAxis(particle.angle + particle.spin * age, Maths::FORWARD);
        Colour colour = particle.colour * m_tint;
        colour.a *= Maths::Clamp01(m_alphaOverLife.Evaluate(life));
        batch.SetTransform(
            Maths::Compose(GetPosition(particle), facing * turn, { size * turnedOver, size, 1 }));
        batch.AddRect({ Vec2(-0.5f), Vec2(0.5f) }, colour);
    }
}

void ParticleSystem::CheckContent() const
{
    if (m_colours.empty()) {
        throw ContentError("colours needs at least one entry");
    }
}
