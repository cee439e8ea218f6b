#include "presentation/results/LevelCompleteScreen.h"

#include "ads/game/AdLocations.h"
#include "analytics/game/MinigameAnalytics.h"
#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/earnings/EarningsQTE.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/PersistencyManager.h"
#include "settings/tuning/ZindleGameSettings.h"

using VXCore::Zuvadiri;

void LevelCompleteScreen::Start()
{
    Vexmoor::PlayOneShotSFX(
        Zuvadiri::Audio()->AudioSoundList().levelComplete, 1, ProjectAudioChannels::SPECIAL_FX);
    m_moneyEarned = PersistencyManager::Instance()->RewardPrice();
    m_moneyEarnedText->SetText(
        ToText(m_moneyEarned, Vexmoor::GetLocalisedText("UpgradeButtons.CostNumberFormat")));
    m_earningsQTE->Config(m_moneyEarned,
        Vexmoor::GetGameSettings()->brassholtSettings.earningsQTESettings,
        Bind(this, &LevelCompleteScreen::EarningsQTEFinished));
    // The play is saved beside the reward owed, so that a screen shown again at the next start
    // need not count it.
    if (!m_isShownAgain) {
        Vexmoor::RecordNewPlay();
        Vexmoor::Save();
    }
}

void LevelCompleteScreen::EarningsQTEFinished(int64_t earnings, int multiplier)
{
    m_moneyEarned = Maths::Saturate<int>(earnings);
    if (multiplier != EarningsQTE::PLAIN_COLLECT) {
        m_moneyEarnedText->SetText(VXCore::MoneyText(m_moneyEarned));
    }
    Collect();
}

Routine LevelCompleteScreen::CollectCO()
{
    Vexmoor::PlayOneShotSFX(
        Zuvadiri::Audio()->AudioSoundList().moneyCollected, 1, ProjectAudioChannels::CHANNEL_UI);
    m_moneyRewardFx->SetActive(true);
    Zuvadiri::GameCore()->Bank().BaseBank()->AddMoney(m_moneyEarned);
    // The payment and the end of the debt are saved together, so that neither is done twice; and
    // with them the end of the level, so that a game stopped on the way back opens in the shop.
    PersistencyManager::Instance()->SetRewardPaid();
    Vexmoor::SetBool(GameManager::WAS_IN_MINIGAME_KEY, false);
    Vexmoor::Save();
    LevelCompleteAnalytics::Current()->SendEvent(m_moneyEarned);

    co_await Seconds(COLLECT_FX_TIME);
    TransitionManager::Instance()->StartFadeTransition(
        CameraManager::CameraType::ARCADE_IDLE_PLAYER_FOLLOW, &LevelCompleteScreen::DuringFade);
}

void LevelCompleteScreen::DuringFade()
{
    Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_AFTER_RESULTS,
        [] { GameManager::Instance()->ResetToArcadeIdle(); });
}
