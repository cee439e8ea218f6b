#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

enum class ParticleSpace {
    /// Particles stay where they were let go.
    WORLD,
    /// They follow the object.
    LOCAL,
    /// They follow an object of a screen canvas, in its units, and lie over the whole interface.
    SCREEN,
};

/// Throws out sprites that face the camera, along its object's +Y. Each flight is worked out from
/// its age when it is drawn, so particles that nobody sees cost nothing. A pair of numbers among
/// the fields is a range to draw from. Playing, stopping and clearing take the systems on the
/// object's children along.
class ParticleSystem : public BatchRenderer {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Starts from the beginning; particles that are in the air stay there.
    void Play();
    /// Lets go no more particles.
    void Stop();
    void Clear();
    /// Still letting particles go, or with some in the air.
    bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }
    int GetParticleCount() const { return static_cast<int>(m_particles.size()); }
    void SetPlayOnEnable(bool plays) { m_playOnEnable = plays; }
    /// Multiplies the colours of all particles.
    void SetTint(Colour tint) { m_tint = tint; }

    Bounds GetBounds() const override;
    void Fill(TriangleBatch& batch, const Camera& camera) override;
    void CheckContent() const override;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Colour colour;
        double birth = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void Begin();
    void Emit(int count);
    float GetAge(const Particle& particle) const;
    Vec3 GetPosition(const Particle& particle) const;
    float GetScale() const;
    void AddQuads(TriangleBatch& batch, Quat facing) const;
    void OnDrawingScreen(TriangleBatch& batch);

    AssetRef<Sprite> m_sprite;
    ParticleSpace m_space = ParticleSpace::WORLD;
    bool m_playOnEnable = true;
    bool m_loops = false;
    bool m_isAdditive = false;
    /// Destroys the object when the last particle of the system and of its children has gone.
    bool m_destroysWhenDone = false;
    /// Let go at once, at the start of each round.
    int m_burst = 10;
    /// Let go in each second of a round.
    float m_rate = 0;
    float m_duration = 1;
    /// Degrees away from +Y, from the least to the most: [0, 180] is all round, [90, 90] a ring.
    Vec2 m_spread { 0, 180 };
    /// How far along its way a particle starts.
    Vec2 m_radius;
    Vec2 m_speed { 1, 2 };
    Vec2 m_lifetime { 0.5f, 0.8f };
    Vec2 m_size { 0.2f, 0.3f };
    Vec2 m_angle { 0, 360 };
    /// Degrees a second.
    Vec2 m_spin;
    float m_gravity = 0;
    /// The share of its speed that a particle loses in a second, as a rate.
    float m_drag = 0;
    /// How many times a second a particle turns over, as paper does.
    float m_flutter = 0;
    /// Each particle takes one.
    std::vector<Colour> m_colours { Colour() };
    Colour m_tint;
    Curve m_sizeOverLife = Curve::Linear(0, 1, 1, 1);
    Curve m_alphaOverLife = Curve::Linear(0.6f, 1, 1, 0);

    std::vector<Particle> m_particles;
    double m_clock = 0;
    float m_roundTime = 0;
    float m_owed = 0;
    bool m_isEmitting = false;
    bool m_isBurstDue = false;
    bool m_hasPlayed = false;

    METHODS(Play, Stop, Clear);
    COMPONENT(ParticleSystem, BatchRenderer, m_sprite, m_space, m_playOnEnable, m_loops,
        m_isAdditive, m_destroysWhenDone, m_burst, m_rate, m_duration, m_spread, m_radius, m_speed,
        m_lifetime, m_size, m_angle, m_spin, m_gravity, m_drag, m_flutter, m_colours, m_tint,
        m_sizeOverLife, m_alphaOverLife);
};
