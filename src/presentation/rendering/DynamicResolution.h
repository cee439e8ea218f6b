#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/RenderTexture.h"

class RawImage;

/// Trades resolution for frame rate: the share of the native resolution at which the screen is
/// drawn falls by one a second of game time while the game runs below the trigger rate, and rises
/// as fast otherwise, between the lowest share and 1. A change is applied only in a frame whose own
/// step reaches the threshold.
class DynamicResolutionManager : public BaseBehaviour {
public:
    float GetResolutionScale() const { return m_resolutionScale; }

    void Start() override;
    void Update() override;

private:
    void Apply() const;

    float m_resolutionScale = 1;
    float m_minResolution = 0.5f;
    float m_updateResolutionThreshold = 0.1f;
    float m_triggerFPS = 25;
    float m_lastResolutionScale = 0;
    int32_t m_screenWidth = 0;
    int32_t m_screenHeight = 0;
    float m_fpsDebug = 0;

    COMPONENT(DynamicResolutionManager, BaseBehaviour, m_resolutionScale, m_minResolution,
        m_updateResolutionThreshold, m_triggerFPS);
};

/// Draws the main camera into one image that all instances share, at the scale of the dynamically
/// scaled buffers, and shows it stretched over the raw image: a cheap, soft picture.
class DynamicResolutionBlurEffect : public BaseBehaviour {
public:
    static const AssetRef<RenderTexture>& GetSharedImage() { return s_mainRT; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float m_resolutionScale = 1;
    Ref<RawImage> m_rawImage;

    /// Made by the first instance that is switched on, and kept for the run.
    static inline AssetRef<RenderTexture> s_mainRT;

    COMPONENT(DynamicResolutionBlurEffect, BaseBehaviour, m_resolutionScale, m_rawImage);
};
