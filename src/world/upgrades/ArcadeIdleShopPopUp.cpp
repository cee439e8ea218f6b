/*
 * Runs the shop pop-up, with one tab per data asset and a single list that the tabs share. Config
 * builds the tabs and leaves the pop-up hidden and covered, and Start plays it in and uncovers it.
 * A tab click comes back through TryShowSectionWidget, and the swap tells the tabs which index is
 * open before it rebuilds the list.
 */
#include "world/upgrades/ArcadeIdleShopPopUp.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "engine/ui/Button.h"
#include "world/upgrades/ArcadeIdleShopSection.h"
#include "world/upgrades/ArcadeIdleShopTap.h"

void ArcadeIdleShopPopUp::Config(std::vector<AssetRef<ArcadeIdleShopData>> shopDatas)
{
    m_shopDatas = std::move(shopDatas);
    for (int index = 0; index < std::ssize(m_shopDatas); ++index) {
        m_shopSectionTapPrefab.Instantiate(m_shopSectionTapParent)
            ->Config(m_shopDatas[index], index,
                Bind(this, &ArcadeIdleShopPopUp::TryShowSectionWidget), this);
    }
    // Comes after the loop because each tab registers its callback in its own Config; a tab made
    // later would not hear that tab 0 is open.
    if (!m_shopDatas.empty()) {
        // Called directly, as TryShowSectionWidget would refuse 0, the active index's starting
        // value.
        SwapShopSectionWidget(0);
    }
    ToggleStaticBackground(true);
    PlayHidden();
}

void ArcadeIdleShopPopUp::Start()
{
    m_closeButton->OnClick().Subscribe(this, &ArcadeIdleShopPopUp::OnClickClose);
    m_closeBackground->OnClick().Subscribe(this, &ArcadeIdleShopPopUp::OnClickClose);
    PlayAppear(Bind(this, [this] {
        Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleOpenShop);
        ToggleStaticBackground(false);
    }));
}

void ArcadeIdleShopPopUp::RegisterOnToggleActiveTap(std::function<void(int)> callback)
{
    m_onToggleActiveTap.push_back(std::move(callback));
}

void ArcadeIdleShopPopUp::PlayAppear(Callback onFinished)
{
    m_animatorHelper->Play(ANIM_APPEAR, std::move(onFinished));
}

void ArcadeIdleShopPopUp::PlayDisappear(Callback onFinished)
{
    m_animatorHelper->Play(ANIM_DISAPPEAR, std::move(onFinished));
}

void ArcadeIdleShopPopUp::PlayHidden()
{
    m_animatorHelper->Play(ANIM_HIDDEN);
}

void ArcadeIdleShopPopUp::TryShowSectionWidget(int index)
{
    if (index != m_shopSectionActiveIndex && ListExtensions::IsValidIndex(m_shopDatas, index)) {
        SwapShopSectionWidget(index);
    }
}

void ArcadeIdleShopPopUp::SwapShopSectionWidget(int index)
{
    m_shopSectionActiveIndex = index;
    for (const auto& toggleActiveTap : m_onToggleActiveTap) {
        toggleActiveTap(index);
    }
    // Must precede CreateItems, since it removes whatever is under the shared parent, new rows
    // included.
    m_shopSection->DeleteItems();
    m_shopSection->CreateItems(*m_shopDatas[index]);
}

void ArcadeIdleShopPopUp::OnClickClose()
{
    // Covers the buttons first, so that a second click does not start another close during the
    // animation.
    ToggleStaticBackground(true);
    Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleCloseShop);
    PlayDisappear(Bind(this, [this] {
        OnShopClosed.Send();
        Close(true);
    }));
}
