#pragma once

#include "engine/scene/Component.h"

/// What a camera sees.
struct CameraView {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

/// A point of view that the `CameraBrain` can show. It stands where its object stands, and moves
/// and turns that object to keep up with its targets. A target that is destroyed is none.
class VirtualCamera : public Component {
public:
    /// The enabled camera of highest priority is shown. Of equals, it is the one that was last
    /// enabled, raised or moved to the top.
    int GetPriority() const { return m_priority; }
    void SetPriority(int priority);
    void MoveToTop();
    bool Outranks(const VirtualCamera& other) const;

    /// Vertical, in degrees.
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

    Ref<SceneObject> GetFollow() const { return m_follow; }
    /// The camera jumps to a new target, whatever its damping.
    void SetFollow(Ref<SceneObject> target);
    Ref<SceneObject> GetLookAt() const { return m_lookAt; }
    void SetLookAt(Ref<SceneObject> target) { m_lookAt = target; }

    /// Its field of view narrowed to the widest view across that the screen allows.
    CameraView GetView() const;

    void OnEnable() override;

private:
    friend class CameraRig;

    /// `aspect` is the shown camera's, or 0 when there is none.
    void Track(float seconds, float aspect);
    /// The offset from what it follows, put back far enough for `m_widthInView`.
    Vec3 FramingOffset(float aspect) const;
    /// Where to follow so that the screen shows `m_confinedTo` rather than what lies round it,
    /// with `target` kept on screen. `offset` is from the followed point to the camera.
    Vec3 Confine(Vec3 target, Vec3 offset, float aspect) const;

    int m_priority = 0;
    float m_fieldOfView = 40;
    Ref<SceneObject> m_follow;
    /// From the followed object, along the world's axes.
    Vec3 m_followOffset;
    /// Takes the offset along the followed object's own axes instead.
    bool m_offsetTurnsWithTarget = false;
    /// Roughly the seconds by which the camera lags behind what it follows.
    float m_damping = 0;
    Ref<SceneObject> m_lookAt;
    Vec3 m_lookAtOffset;
    /// In degrees across: on a screen so wide that the view would take in more, it narrows to
    /// this. 0 for no limit.
    float m_widestView = 0;
    /// The shown camera's, as last tracked; 0 before.
    float m_aspect = 0;
    /// The width, in units, that the screen holds across at the distance of what it follows. On a
    /// screen too narrow for it the camera stands further back along its offset; never nearer.
    /// 0 for none.
    float m_widthInView = 0;
    /// On a screen narrower than this width to height, standing back for `m_widthInView` keeps the
    /// screen's lower edge where this shape has it on the floor at the height of what it follows,
    /// so that a taller screen shows more of what lies ahead. 0 for none.
    float m_tallAspect = 0;
    /// The floor that the view keeps to, in x and z at the height of what it follows: the point
    /// followed is held where the screen's edges stay on it, and centred on it across a floor that
    /// is smaller than the view. Empty for none.
    Rect m_confinedTo { Vec2(0), Vec2(0) };
    /// The share of the screen's height, from its lower edge, at which the screen's sides are held
    /// on that floor.
    float m_confinedAcrossAt = 0.5f;
    /// The height of the wall along that floor's far edge, over which the view may look.
    float m_farWallHeight = 0;
    /// The share of the screen's width and of its height that the followed object stays clear of
    /// the screen's edges, whatever the confining.
    float m_keepInView = 0.15f;

    int64_t m_rank = 0;
    bool m_hasCaughtUp = false;
    Vec3 m_followedPoint;
    /// The part of the object's rotation that its `CameraOrbit` gave it.
    float m_appliedYaw = 0;

    static inline int64_t s_lastRank = 0;

    COMPONENT(VirtualCamera, Component, m_priority, m_fieldOfView, m_follow, m_followOffset,
        m_offsetTurnsWithTarget, m_damping, m_lookAt, m_lookAtOffset, m_widthInView, m_tallAspect,
        m_widestView, m_confinedTo, m_confinedAcrossAt, m_farWallHeight, m_keepInView);
    METHODS(SetPriority);
};

/// Beside a `VirtualCamera`: swings it about the upright through what it follows, or turns it on
/// the spot when it follows nothing.
class CameraOrbit : public Component {
public:
    /// In degrees, to the right. It stays within the limits, or wraps round from one to the other.
    float GetYaw() const { return m_yaw; }
    void SetYaw(float degrees);

private:
    float m_yaw = 0;
    float m_minYaw = -180;
    float m_maxYaw = 180;
    bool m_wraps = false;

    COMPONENT(CameraOrbit, Component, m_yaw, m_minYaw, m_maxYaw, m_wraps);
};
