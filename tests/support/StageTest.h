#pragma once

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "support/Finger.h"
#include "support/PlayTest.h"
#include "world/economy/EconomyManager.h"
#include "world/events/GameplayEvents.h"

/// The whole game, with what a test of a stage's screens keeps asking.
class StageTest : public PlayTest {
protected:
    StageTest()
    {
        GameplayEvents::ShowFlavourText.Subscribe(
            &m_remarkListener, [this](const std::string& key, bool) { m_remarks.push_back(key); });
    }

    static auto Bank() { return VXCore::Zuvadiri::GameCore()->Bank().BaseBank(); }
    static std::string TextOf(std::string_view path) { return Get<Text>(path)->GetText(); }

    static bool CanTap(std::string_view path)
    {
        const Ref<SceneObject> object = Scenes::FindObject(path);
        return object && object->IsActiveInHierarchy() && Finger::CanReach(object);
    }

    /// What the item of a level sells for in a shop with `racksBought` racks.
    static int ShopPrice(int racksBought)
    {
        const auto& economy = Vexmoor::GetGameSettings()->brassholtSettings.economySettings;
        return static_cast<int>(economy.earningsModifier * static_cast<float>(racksBought + 1)
            * static_cast<float>(economy.baseEarnings));
    }

    /// Saves the count of racks that a shop with `racksBought` of them keeps, after `Boot`, and
    /// answers `ShopPrice`.
    static int SaveShopRacks(int racksBought)
    {
        Vexmoor::SetInt(EconomyManager::RACK_COUNT_KEY, racksBought + 1);
        return ShopPrice(racksBought);
    }

    static void TapWhenShown(std::string_view path)
    {
        ASSERT_TRUE(StepUntil([&] { return CanTap(path); })) << path << " never came up";
        Finger().Tap(path);
    }

    /// The keys of the flavour texts so far.
    std::vector<std::string> m_remarks;

private:
    Tracked m_remarkListener;
};
