#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "world/offers/OfferZone.h"

#include <vector>

class AnimatorHelper;

/// A place at which a case of money turns up, to be had for a video.
class RVMoneyCase : public OfferZone {
public:
    static constexpr std::string_view ANIM_CASHBOX_INTRO = "CashBox-Intro";

    /// It grows with the racks bought.
    static int64_t GetMoneyCaseValue();

    void EnableCase();
    bool IsShowing() const { return m_box->IsActive(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override { m_box->SetActive(false); }
    void OnDisable() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void RVWatched();

    Ref<SceneObject> m_box;
    Ref<AnimatorHelper> m_animatorHelper;
    /// As the pop-up shows it.
    int64_t m_moneyCaseValue = 0;

    COMPONENT(RVMoneyCase, OfferZone, m_box);
};

/// Shows one of the money cases at a time, each a while after the last was taken.
class MoneyCaseManager : public VXCore::SceneSingleton<MoneyCaseManager> {
public:
    void RegisterCase(Ref<RVMoneyCase> moneyCase) { m_cases.push_back(moneyCase); }
    void UnregisterCase(Ref<RVMoneyCase> moneyCase) { std::erase(m_cases, moneyCase); }

    bool CaseActive() const { return m_caseActive; }
    /// Starts the wait anew.
    void SetCaseActive(bool active);

    void Update() override;

private:
    void Init() override { SetCaseActive(false); }

    bool m_caseActive = false;
    std::vector<Ref<RVMoneyCase>> m_cases;
    /// Epoch milliseconds.
    int64_t m_lastSpawned = 0;

    COMPONENT(MoneyCaseManager, SceneSingleton<MoneyCaseManager>);
};
