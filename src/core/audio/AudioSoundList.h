/*
 * Pairs clips with volumes and gathers them into one asset, whose members code reads by name.
 * AudioManager hands out the delegate's list, or the shared silent one when it has no delegate, so
 * callers always get a list but not always a clip. A single sound may therefore have a null clip,
 * and a list of variants may have no entries. Code that plays a sound passes the reference on to
 * the manager together with a channel number.
 */
#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/audio/AudioClip.h"

namespace VXCore {

/// A clip and how loud it is meant to be. One without a clip plays nothing.
struct AudioClipReference {
    // May be null. Test the reference before using the clip directly, as
    // AudioManager::GetTrackLength does to answer 0.
    AssetRef<AudioClip> audioClip;
    // Counts when two references are compared: the same clip at 1 and at 0.5 makes them unequal.
    float volume = 1;

    // Only the clip decides, so a reference with a clip and volume 0 is still true. Being
    // explicit, it works in a condition but does not turn a reference into a number by accident.
    explicit operator bool() const { return audioClip != nullptr; }
    bool operator==(const AudioClipReference&) const = default;

    FIELDS(audioClip, volume);
};

/// Every sound of the game, by name. A list holds variants of one sound.
class AudioSoundList : public ConfigAsset {
public:
    /// A list with no clips in it.
    static const AudioSoundList& Silent()
    {
        // Built on the first call and kept until the process ends, so a reference to it can be
        // held. Every clip in it is null and every vector is empty.
        static const AudioSoundList silent;
        return silent;
    }

    // Buying, inspecting, pricing and selling.
    AudioClipReference buttonNeutral;
    AudioClipReference buyGunPositive;
    AudioClipReference buyGunNegative;
    AudioClipReference rejectGunPositive;
    AudioClipReference rejectGunNegative;
    // Check for an empty vector before picking a variant: Silent has none, and an index drawn from
    // a size of 0 would be out of range.
    std::vector<AudioClipReference> maleGrunt;
    std::vector<AudioClipReference> femaleGrunt;
    AudioClipReference startScanning;
    AudioClipReference scanningComplete;
    std::vector<AudioClipReference> markerPen;
    AudioClipReference donePressed;
    AudioClipReference undoPressed;
    AudioClipReference wrongPrice;
    AudioClipReference letsGo;
    AudioClipReference gunHighlighted;
    AudioClipReference correctGunSold;
    AudioClipReference wrongGun;
    AudioClipReference sellingNewCustomerWipe;
    AudioClipReference sellButtonPressed;
    AudioClipReference sellingCheer;
    AudioClipReference gunSpinning;
    AudioClipReference gunSkinPurchased;

    // The shooter.
    std::vector<AudioClipReference> paintballGunShot;
    AudioClipReference musketGunShot;
    AudioClipReference raygunGunShot;
    AudioClipReference taserGunShot;
    AudioClipReference shotgunGunShot;
    AudioClipReference revolverGunShot;
    AudioClipReference footSteps;
    AudioClipReference enemyGunShot;
    // A list, unlike raygunGunShot, which is a single reference. Code that moves from one to the
    // other has to choose an entry first.
    std::vector<AudioClipReference> enemyRaygun;
    std::vector<AudioClipReference> enemyPaintball;
    AudioClipReference endCelebration;
    AudioClipReference rapidFirePopup;

    // Rewards and visitors.
    AudioClipReference levelComplete;
    AudioClipReference moneyCollected;
    AudioClipReference vipOnScreen;

    // The shop.
    AudioClipReference arcadeIdleCollectMoney;
    AudioClipReference arcadeIdleFillingRacks;
    AudioClipReference arcadeIdleHiringAssistant;
    // CONFIG below names the member with this same spelling, so both have to change together.
    AudioClipReference arcadIdleUpgradeBought;
    AudioClipReference arcadeIdleOpenShop;
    AudioClipReference arcadeIdleCloseShop;
    AudioClipReference arcadeIdleNewAreaUnlocked;
    AudioClipReference arcadeIdleRackPurchased;
    AudioClipReference arcadeIdleAcceptMinigame;
    AudioClipReference arcadeIdleRejectMinigame;
    AudioClipReference arcadeIdleProduceGun;
    AudioClipReference arcadeIdleConveyor;
    AudioClipReference arcadeIdlenewSale;
    AudioClipReference arcadeIdleAmbience;
    AudioClipReference tipJarMoneyAdded;
    AudioClipReference tipJarFull;
    AudioClipReference tipJarMoneyCollected;
    AudioClipReference customerVIPIntroduction;

    // The interface, footsteps and music.
    AudioClipReference positiveButton;
    AudioClipReference negativeButton;
    AudioClipReference hapticOnSound;
    AudioClipReference hapticOffSound;
    AudioClipReference leftFootstep;
    AudioClipReference rightFootstep;
    AudioClipReference dropCurrency;
    // A separate member from positiveButton above. Setting one leaves the other as it was, so
    // check which of the two a caller reads before replacing a clip.
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference CoinWidgetTallyUp;
    AudioClipReference CoinWidgetTallyDown;
    // Nothing in the list ties a sound to a channel. The caller chooses one, such as
    // AudioManager::CHANNEL_MUSIC, and without a choice Play uses CHANNEL_MASTER.
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;

    // Repeats each sound declared above, in the same order. A sound that is added, renamed or
    // removed there needs the same change here.
    CONFIG(AudioSoundList, ConfigAsset, buttonNeutral, buyGunPositive, buyGunNegative,
        rejectGunPositive, rejectGunNegative, maleGrunt, femaleGrunt, startScanning,
        scanningComplete, markerPen, donePressed, undoPressed, wrongPrice, letsGo, gunHighlighted,
        correctGunSold, wrongGun, sellingNewCustomerWipe, sellButtonPressed, sellingCheer,
        gunSpinning, gunSkinPurchased, paintballGunShot, musketGunShot, raygunGunShot, taserGunShot,
        shotgunGunShot, revolverGunShot, footSteps, enemyGunShot, enemyRaygun, enemyPaintball,
        endCelebration, rapidFirePopup, levelComplete, moneyCollected, vipOnScreen,
        arcadeIdleCollectMoney, arcadeIdleFillingRacks, arcadeIdleHiringAssistant,
        arcadIdleUpgradeBought, arcadeIdleOpenShop, arcadeIdleCloseShop, arcadeIdleNewAreaUnlocked,
        arcadeIdleRackPurchased, arcadeIdleAcceptMinigame, arcadeIdleRejectMinigame,
        arcadeIdleProduceGun, arcadeIdleConveyor, arcadeIdlenewSale, arcadeIdleAmbience,
        tipJarMoneyAdded, tipJarFull, tipJarMoneyCollected, customerVIPIntroduction, positiveButton,
        negativeButton, hapticOnSound, hapticOffSound, leftFootstep, rightFootstep, dropCurrency,
        ButtonPositive, ButtonNegative, AutoButton, CoinWidgetTallyUp, CoinWidgetTallyDown,
        MusicMain, MusicMenu, UpgradeButton, Talk, NewRecord, PrizeBoxCoins, PrizeBoxTopReward,
        PrizeBoxKeyUnlocked, ProgressRewardTargetHit);
};

} // namespace VXCore
