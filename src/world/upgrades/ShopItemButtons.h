#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <string>

class AnimatorHelper;
class Button;
class Text;

/// One way to buy an upgrade's next level. At the last level every kind hides.
///
/// A row has the discount button and one of the other two. The free one takes the normal one's
/// place when the player cannot afford more of what they bought last. That offer then stands, also
/// across runs, until it is taken, and is never made twice running.
class ShopItemButtonBase : public BaseBehaviour {
public:
    static constexpr float PERCENTAGE = 100;
    static constexpr std::string_view ANIM_RV = "RV";
    static constexpr std::string_view ANIM_INACTIVE = "Inactive";
    static constexpr std::string_view ANIM_ACTIVE = "Active";
    static constexpr std::string_view ANIM_PRESSED = "Pressed";
    static constexpr std::string_view ANIM_RV_PRESSED = "RV_Pressed";
    /// Saved, each under an upgrade id: a free offer stands; the last level was taken free.
    static constexpr std::string_view FREE_OFFER_KEY = "last_free_upgrade";
    static constexpr std::string_view WAS_FREE_KEY = "was_last_upgrade_free";
    /// Saved: the id of the upgrade bought last.
    static constexpr std::string_view LAST_PURCHASE_KEY = "last_upgrade_purchased";

    /// What a video takes off a full price.
    static int64_t Discounted(int64_t fullPrice);

    /// Brings it up to date, which may show or hide it.
    void Configure(const std::string& upgradeID);
    virtual bool CanPurchase() const = 0;
    int64_t GetCost(bool applyDiscount) const;
    const std::string& GetUpgradeID() const { return m_upgradeID; }

    void Start() override;

protected:
    static float GetDiscountPercentage();

    virtual bool CanButtonBeShown() const = 0;
    /// Only while it is shown.
    virtual void SetupVisuals() = 0;
    virtual void OnButtonPressed() = 0;

    bool IsMaxLevel() const;
    bool CanAfford() const;
    bool CanAffordWithDiscount() const;
    /// Whether a free offer stands.
    bool IsUpgradeFree() const;
    void MakeUpgradeFree() const;
    bool WasLastPurchaseFree() const;
    bool WasPurchasedLast() const;

    /// Plays `activeState` if it can be bought.
    void ShowAvailability(std::string_view activeState);
    void ShowPrice(int64_t price);
    void PlayPressed(bool isRV);
    void PurchaseAfterVideo(std::string_view location, bool isFree);
    void Purchase(bool wasRV, bool wasFree);

private:
    void Upgrade(bool wasRV, bool free);

    Ref<AnimatorHelper> m_animatorHelper;
    Ref<Button> m_button;
    /// None on the free button.
    Ref<Text> m_buttonPriceText;
    std::string m_upgradeID;

    COMPONENT(ShopItemButtonBase, BaseBehaviour, m_animatorHelper, m_button, m_buttonPriceText);
};

/// At the full price.
class ShopItemButtonNormal : public ShopItemButtonBase {
public:
    bool CanPurchase() const override { return !IsMaxLevel() && CanAfford(); }

private:
    bool CanButtonBeShown() const override;
    void SetupVisuals() override;
    void OnButtonPressed() override;

    COMPONENT(ShopItemButtonNormal, ShopItemButtonBase);
};

/// For less, after a video.
class ShopItemButtonDiscount : public ShopItemButtonBase {
public:
    static constexpr std::string_view PERCENTAGE_TEXT = "%";
    static constexpr std::string_view OFF_TEXT = "OFF";

    bool CanPurchase() const override { return !IsMaxLevel() && CanAffordWithDiscount(); }

private:
    bool CanButtonBeShown() const override { return true; }
    void SetupVisuals() override;
    void OnButtonPressed() override;

    /// Optional.
    Ref<SceneObject> m_specialParticleEffect;
    Ref<SceneObject> m_specialOfferDiscountBadge;
    Ref<Text> m_discountText;

    COMPONENT(ShopItemButtonDiscount, ShopItemButtonBase, m_specialParticleEffect,
        m_specialOfferDiscountBadge, m_discountText);
};

/// For nothing but a video.
class ShopItemButtonFree : public ShopItemButtonBase {
public:
    bool CanPurchase() const override { return !IsMaxLevel(); }

private:
    bool CanButtonBeShown() const override;
    void SetupVisuals() override;
    void OnButtonPressed() override;

    COMPONENT(ShopItemButtonFree, ShopItemButtonBase);
};
