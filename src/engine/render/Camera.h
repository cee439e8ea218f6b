#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

/// Draws what lies ahead of its object, onto the screen or into a texture. Viewport points run from
/// (0, 0) at the bottom left to (1, 1), screen points are pixels, and the z of both is the distance
/// ahead of the camera.
class Camera : public Component {
public:
    /// The enabled camera whose object is tagged "MainCamera"; none when there is none.
    static Ref<Camera> Main();

    void OnEnable() override;
    void OnDisable() override;

    /// Vertical, in degrees.
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float GetNearPlane() const { return m_nearPlane; }
    void SetNearPlane(float distance) { m_nearPlane = distance; }
    float GetFarPlane() const { return m_farPlane; }
    void SetFarPlane(float distance) { m_farPlane = distance; }
    LayerMask GetCullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    Colour GetBackground() const { return m_background; }
    void SetBackground(Colour colour) { m_background = colour; }
    /// Cameras draw from the lowest order to the highest, and overlays after all others.
    int GetOrder() const { return m_order; }
    /// An overlay draws over the picture so far, with a depth of its own and no shadows.
    bool IsOverlay() const { return m_isOverlay; }
    /// The effect is a soft darkening towards the corners.
    bool HasPostProcessing() const { return m_postProcessing; }
    void SetPostProcessing(bool isOn) { m_postProcessing = isOn; }
    /// None for the screen.
    const AssetRef<RenderTexture>& GetTargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(AssetRef<RenderTexture> texture) { m_targetTexture = std::move(texture); }

    /// Draws every mesh in this material in place of its own; none for their own.
    const AssetRef<Material>& GetReplacementMaterial() const { return m_replacementMaterial; }
    void SetReplacementMaterial(AssetRef<Material> material)
    {
        m_replacementMaterial = std::move(material);
    }

    /// Draws into the target texture now, even when the camera is disabled.
    void Render();

    Vec2i GetPixelSize() const;
    float GetAspect() const;
    Mat4 GetViewMatrix() const;
    Mat4 GetProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// From the camera's position.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// How points of the world fall on the camera's picture, as the camera stands now.
    struct Projection {
        Mat4 view { 1 };
        /// Half the size of the view, one unit ahead.
        Vec2 spread {};
        Vec2i pixelSize {};

        Vec3 ToViewportPoint(Vec3 world) const;
        Vec3 ToScreenPoint(Vec3 world) const { return ToViewportPoint(world) * Vec3(pixelSize, 1); }
    };
    /// Worked out again only once the camera's placement, field of view or size has changed, so
    /// that signs and markers can place many points a frame. It lasts until the camera changes.
    const Projection& GetProjection() const;

private:
    Vec2 GetSpread() const;

    float m_fieldOfView = 60;
    float m_nearPlane = 0.3f;
    float m_farPlane = 200;
    LayerMask m_cullingMask = LayerMask::Everything();
    Colour m_background { 0.62f, 0.84f, 0.98f, 1 };
    int m_order = 0;
    bool m_isOverlay = false;
    bool m_postProcessing = false;
    AssetRef<RenderTexture> m_targetTexture;
    AssetRef<Material> m_replacementMaterial;
    mutable Projection m_projection;
    /// What `m_projection` was worked out for.
    mutable Mat4 m_projectedPlacement { 0 };
    mutable float m_projectedFieldOfView = NAN;

    COMPONENT(Camera, Component, m_fieldOfView, m_nearPlane, m_farPlane, m_cullingMask,
        m_background, m_order, m_isOverlay, m_postProcessing, m_targetTexture,
        m_replacementMaterial);
};
