#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"
#include "framework/customisation/ObjectCustomisationData.h"

class AnimatorHelper;
class Button;
class Image;
class Text;

namespace VXGameplay {

/// The button of one cosmetic. It shows whether the item is worn, owned, for sale or out of reach,
/// and a press equips it, buys it or offers the video that unlocks it.
class ObjectCustomisationUIItem : public BaseBehaviour {
public:
    virtual void OnButtonPressed();
    virtual void ShowVFX();
    virtual void Config(CosmeticItem itemData);
    virtual void UpdateButton();

    /// Again, for the item that it already has.
    void Config();
    void AdSuccess();
    void PlayRandomSelectionPickHint(Callback callback = {});
    /// No refresh cuts this one short.
    void PlayRandomSelectionPicked(Callback callback = {});

    Ref<AnimatorHelper> Animator() const { return m_animator; }
    const CosmeticItem& CustomisationItemData() const { return m_customisationItemData; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The item is unlocked after the video even if this button is gone by then.
    void OfferVideo();

    Ref<Image> m_icon;
    Ref<Image> m_lockedImage;
    TextKey m_unlockTextKey;
    Ref<Text> m_lockedText;
    Ref<Text> m_price;
    Ref<Button> m_mainButton;
    Ref<Button> m_videoRewardButton;
    Ref<AnimatorHelper> m_animator;
    Template<> m_vfx;
    Ref<SceneObject> m_vfxParent;
    /// Empty for plain dollars.
    TextKey m_priceFormat;

    CosmeticItem m_customisationItemData;
    std::string m_clientId;

private:
    /// A progress reward that was passed over can be had for a video too.
    bool IsUnlockedByVideo() const;
    std::string_view ChooseState() const;
    void Refresh();

    bool m_isBeingPicked = false;

    COMPONENT(ObjectCustomisationUIItem, BaseBehaviour, m_icon, m_lockedImage, m_unlockTextKey,
        m_lockedText, m_price, m_mainButton, m_videoRewardButton, m_animator, m_vfx, m_vfxParent,
        m_priceFormat);
    METHODS(OnButtonPressed);
};

} // namespace VXGameplay
