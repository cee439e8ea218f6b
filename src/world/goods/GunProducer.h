#pragma once

#include "world/stations/ProductionStation.h"

class AnimatorHelper;
class ArcadeIdleInteractionTimer;
class Text;

namespace VXArcadeIdle {
class CollectionStation;
}

/// The timer of a production table, whose pace is an upgrade.
class GunProductionStation : public VXArcadeIdle::ProducingStation {
public:
    static constexpr float MIN_PRODUCTION_TIME = 0.25f;

    float GetProductionTime() const override;
    void Produce(int factor = 1);

private:
    void TryToProduce() override { Produce(); }

    /// Where the goods fly from; optional.
    Ref<SceneObject> m_worker;

    COMPONENT(GunProductionStation, VXArcadeIdle::ProducingStation, m_worker);
};

/// Works the production table beside it for whoever stands there and has room, shows it at work,
/// and puts each gun straight into their arms.
class GunProducer : public BaseBehaviour,
                    public VXArcadeIdle::IStation,
                    public VXArcadeIdle::IProductionStation {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override { SetConveyorSound(false); }

    void StartInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;
    void StopInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;
    bool CanProduce() const override;
    void Produced(const VXArcadeIdle::ProductionStationData& data,
        const VXArcadeIdle::Currency& producedCurrency, int64_t producedAmount) override;

private:
    void ShowWork();
    void ShowRest();
    void UpdateCounter();
    void SetConveyorSound(bool isOn);

    /// Its bank is the table's output.
    Ref<VXArcadeIdle::CollectionStation> m_collectionStation;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<ArcadeIdleInteractionTimer> m_arcadeIdleInteractionTimer;
    Ref<Text> m_counterText;
    Ref<AnimatorHelper> m_textAnimatorHelper;

    Ref<GunProductionStation> m_productionStation;
    Ref<VXArcadeIdle::StationInteractor> m_stationInteractor;
    bool m_isAudioPlaying = false;

    COMPONENT(GunProducer, BaseBehaviour, m_collectionStation, m_animatorHelper,
        m_arcadeIdleInteractionTimer, m_counterText, m_textAnimatorHelper);
};
