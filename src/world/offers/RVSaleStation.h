#pragma once

#include "world/offers/OfferZone.h"

class AnimatorHelper;
class ParticleSystem;

/// A stand that turns up from time to time in a large shop and offers a sale. It stays until the
/// video is watched, or for a while after the player has walked away from it.
class RVSaleStation : public OfferZone {
public:
    static constexpr int MIN_NUM_AREAS_TO_SHOW_SALE = 3;
    static constexpr std::string_view ANIM_SALESTATION_IN = "SaleStation_In";
    static constexpr std::string_view ANIM_SALESTATION_OUT = "SaleStation_Out";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void CountAreas();
    void ShowStand();
    void TakeStandAway();
    void RVWatched();

    Ref<SceneObject> m_model;
    /// On only while the stand is fully there.
    Ref<Collider> m_interactionCollider;
    Ref<ParticleSystem> m_appearParticle;
    Ref<AnimatorHelper> m_animatorHelper;

    // Epoch milliseconds: when the stand last went, and when the player last left it.
    int64_t m_lastRvWatchedTime = 0;
    int64_t m_interactedTime = 0;
    bool m_isSaleObjectActive = false;
    bool m_hasPlayerInteracted = false;
    bool m_canSpawnSale = false;

    COMPONENT(RVSaleStation, OfferZone, m_model, m_interactionCollider, m_appearParticle);
};

/// Sparkles on a rack when a sale begins.
class SaleRackRefillEffects : public BaseBehaviour {
public:
    void Awake() override;

private:
    Ref<ParticleSystem> m_appearParticle;

    COMPONENT(SaleRackRefillEffects, BaseBehaviour, m_appearParticle);
};
