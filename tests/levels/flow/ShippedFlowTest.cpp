/*
 * Opens the game and checks what the player then sees: which camera is live after a fade, and
 * which materials a weapon's renderer carries. The tests act through the singleton managers and
 * read the result from the scene itself. What the game looked like beforehand, a shadow distance
 * or a list of materials, is taken before the change, as the later checks compare against it.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "framework/customisation/ObjectCustomisationEvents.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/flow/GameManager.h"
#include "support/PlayTest.h"
#include "support/Screenshot.h"

using CameraType = CameraManager::CameraType;

namespace {

using ShippedFlow = PlayTest;

TEST_F(ShippedFlow, TheShopComesBackAsItWasWithNoCameraFlight)
{
    // A target of NONE names no camera, so the one that the loaded minigame brings up is passed
    // separately as `shown`. The blending check straight after the fade tells a cut from a camera
    // still on its way.
    const auto fadeTo = [](CameraType target, Callback step, CameraType shown) {
        TransitionManager::Instance()->StartFadeTransition(target, std::move(step));
        FinishTransition();
        const Ref<CameraManager> rig = CameraManager::Instance();
        EXPECT_EQ(rig->GetCameraType(rig->ActiveBrain()->GetLiveCamera()), shown);
        EXPECT_FALSE(rig->ActiveBrain()->IsBlending());
    };
    OpenGame();
    const float shadowDistance = Graphics::Settings().shadowDistance;

    fadeTo(
        CameraType::NONE, [] { GameManager::Instance()->LoadMinigame(); },
        CameraType::BUYING_MINIGAME);
    EXPECT_EQ(CurrentScreen(), "BuyingMinigameScreen");

    fadeTo(
        CameraType::ARCADE_IDLE_PLAYER_FOLLOW, [] { GameManager::Instance()->ResetToArcadeIdle(); },
        CameraType::ARCADE_IDLE_PLAYER_FOLLOW);
    EXPECT_EQ(Graphics::Settings().shadowDistance, shadowDistance);
    SaveScreenshot("back-in-the-shop");
}

TEST_F(ShippedFlow, AWeaponWearsTheSkinThatIsEquipped)
{
    OpenGame();
    const auto weapon = Template<>("Prefabs/Weapons/Revolver").Instantiate();
    const auto renderer = weapon->GetComponentInChildren<Renderer>();
    const auto before = renderer->GetSharedMaterials();

    // The revolver exists already, so the skin has to reach a live instance and not just later
    // ones.
    VXGameplay::ObjectCustomisationManager::Instance()->UnlockCustomisationWithClientID(
        "RevolverLava", true);
    // The skin replaces the materials in slots 1 and 2 and leaves slot 0 alone.
    EXPECT_EQ(renderer->GetSharedMaterials().at(0), before.at(0));
    EXPECT_NE(renderer->GetSharedMaterial(1), before.at(1));
    EXPECT_NE(renderer->GetSharedMaterial(2), before.at(2));
}

TEST_F(ShippedFlow, GoodsOnShowArePlainAndLeaveTheChosenSkinOn)
{
    OpenGame();
    const auto skins = VXGameplay::ObjectCustomisationManager::Instance();
    const auto worn = Template<>("Prefabs/Weapons/Revolver").Instantiate();
    const auto plain = worn->GetComponentInChildren<Renderer>()->GetSharedMaterials();
    skins->UnlockCustomisationWithClientID("RevolverLava", true);
    ASSERT_NE(worn->GetComponentInChildren<Renderer>()->GetSharedMaterials(), plain);

    // Made while the skin is equipped, yet it starts plain. The checks after it make sure that
    // neither the equipped state nor the first revolver's look is lost by that.
    const auto shown = Template<>("Prefabs/Weapons/Revolver").Instantiate();
    EXPECT_EQ(shown->GetComponentInChildren<Renderer>()->GetSharedMaterials(), plain);
    EXPECT_TRUE(skins->HasEquipped("RevolverLava"));
    EXPECT_NE(worn->GetComponentInChildren<Renderer>()->GetSharedMaterials(), plain);

    // The skin shop shows the weapon in the skin that it marks as worn.
    VXGameplay::ObjectCustomisationEvents::ObjectCustomisationScreenShown.Send(true);
    EXPECT_EQ(shown->GetComponentInChildren<Renderer>()->GetSharedMaterials(),
        worn->GetComponentInChildren<Renderer>()->GetSharedMaterials());
}

} // namespace
