/*
 * Brings a VIP with an escort into the current minigame and takes them out again if the player
 * refuses. SpawnVIP checks the level and the saved state, ShowVIP picks the customer, and the
 * Arrive routine clears the tip jar, swaps the model and moves the view to the VIP camera.
 * Rejection runs through a fade with two callbacks, one removing the VIP and one resuming the
 * minigame. It depends on the screen, camera and character remembered during the arrival.
 */
#include "levels/vip/VIPController.h"

#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Strings.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/buying/BuyingMinigame.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/characters/CustomerController.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/items/ItemController.h"
#include "levels/shooter/PhotographerController.h"
#include "levels/vip/VIPManager.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/events/GameplayEvents.h"
#include "world/tips/TipsJarContainer.h"

using CameraType = CameraManager::CameraType;

namespace {

const VXZindle::VipSettings& Settings()
{
    return Vexmoor::GetGameSettings()->brassholtSettings.vipSettings;
}

/// Whose turn it is in this VIP level; none when the order is empty or names nobody, or when no
/// level is a VIP level.
AssetRef<VIPCustomerData> FindVipOfLevel()
{
    const std::vector<std::string>& order = Settings().vipOrder;
    const int every = Settings().vipEveryX;
    if (order.empty() || every <= 0) {
        return nullptr;
    }
    // With a VIP every 5 levels, levels 4, 9 and 14 give turns 0, 1 and 2. If the order has two
    // names, turn 2 wraps round to the first.
    const size_t turn = Vexmoor::CurrentLevel() / every;
    return VIPManager::Instance()->FindVipCustomer(order[turn % order.size()]);
}

Ref<SceneObject> FindHead(Ref<SceneObject> object)
{
    // Matches part of the name in any letter case, so "Bone_Head01" counts. The object is tested
    // before its children and the first match in depth wins; an empty Ref means none was found.
    if (Strings::ToLower(object->GetName()).find("head") != std::string::npos) {
        return object;
    }
    for (const Ref<SceneObject>& child : object->GetChildren()) {
        if (const Ref<SceneObject> head = FindHead(child)) {
            return head;
        }
    }
    return {};
}

} // namespace

void VIPController::Start()
{
    DisableCharacters();
    // A stage that was left halfway comes back with the VIP whom the player had accepted in it.
    const AssetRef<VIPCustomerData> saved = PersistencyManager::Instance()->VIPCustomerData();
    if (saved && saved->IsValidForCurrentStage()) {
        m_vipActive = true;
    }
}

bool VIPController::SpawnVIP(bool waitForWalk)
{
    // Returns true only when an arrival has been started. A caller that waits for the walk gets no
    // VIP, and the escort is sent off.
    if (CanShowVIP() && !waitForWalk) {
        return ShowVIP();
    }
    DisableCharacters();
    return false;
}

bool VIPController::IsVIPLevel() const
{
    const int every = Settings().vipEveryX;
    // With every = 5 this holds for levels 4, 9 and 14, the last of each group of five.
    return every > 0 && Vexmoor::CurrentLevel() % every == every - 1;
}

bool VIPController::CanShowVIP() const
{
    // A refusal blocks further offers from this controller, and a VIP already saved blocks a
    // second one.
    return IsVIPLevel() && !m_vipRejected && !PersistencyManager::Instance()->VIPCustomerData();
}

bool VIPController::ShowVIP()
{
    // Kept for ResumeWithoutVip, which returns to this screen after a refusal.
    m_previousScreenID = Minigame::Current()->Data()->screenID;
    m_vipCustomerData = FindVipOfLevel();
    if (!m_vipCustomerData || !m_vipCustomerData->IsValidForCurrentStage()) {
        m_vipCustomerData = nullptr;
        return false;
    }
    StartRoutine(Arrive(m_vipCustomerData->customerData));
    return true;
}

Routine VIPController::Arrive(AssetRef<CustomerData> vip)
{
    // The escort stands where the tip jar shows, so the jar goes before they come in.
    float waited = 0;
    if (const Ref<TipsJarContainer> tipsJar = TipsJarContainer::Current()) {
        tipsJar->MoveOutOfScreen();
        waited = tipsJar->GetSlideDuration();
        co_await Seconds(waited);
    }
    EnableCharacters();
    // The slide counts towards the camera delay: with a delay of 1 second and a slide of 0.4, 0.6
    // remain. A slide longer than the delay gives zero, not a negative wait.
    co_await Seconds(std::max(CAMERA_DELAY - waited, 0.0f));

    const Ref<CustomerController> place = CustomerController::Current();
    // The outgoing model is held and moved under this object before the data changes, because it
    // is still needed for the shrinking below.
    const Ref<SceneObject> replaced = place->ModelInstance();
    if (replaced) {
        replaced->SetParent(GetObject());
    }
    place->SetData(nullptr);
    place->SetData(vip);
    // Read after SetData so that it is the VIP's animator; DestroyAndDisableVip later destroys the
    // object it sits on.
    m_vipCharacter = place->CustomerAnimator();
    m_vipCharacter->PlayVipWalkIn(Bind(this, &VIPController::EndPointReached));
    WatchVip(place->ModelInstance());

    Vexmoor::PlaySFX(VXCore::Zuvadiri::Audio()->AudioSoundList().customerVIPIntroduction, 0, true,
        false, {}, ProjectAudioChannels::CHANNEL_ACTION);
    if (replaced) {
        // The IN_BACK ease first goes slightly the wrong way, so the model swells before it
        // shrinks to nothing; clamping would cut that off. The model is destroyed only once the
        // scaling is over.
        co_await CoroutineUtils::ScaleTo(replaced, replaced->GetLocalScale(), {},
            DESTROY_PREV_CUSTOMER_DELAY, { .ease = Ease::IN_BACK, .clamp = false });
        replaced->Destroy();
    }
    const auto buying = Minigame::Current()->GetComponent<BuyingMinigame>();
    const auto seller = std::dynamic_pointer_cast<BuyingCustomerData>(vip);
    // The shop item changes only in a buying minigame and only if the VIP's data is of the buying
    // kind.
    if (buying && seller) {
        buying->ItemController()->SetData(seller->shopItem);
    }
}

void VIPController::WatchVip(Ref<SceneObject> model)
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<VirtualCamera> vipCamera = cameras->GetCamera(CameraType::VIP_CAMERA);
    // Remembered before the VIP camera takes over, since a refusal fades back to it. The VIP
    // camera starts from the same position and rotation, so the view turns to the head without
    // jumping elsewhere.
    m_prevCamera = cameras->ActiveCamera();
    vipCamera->GetObject()->SetPosition(m_prevCamera->GetObject()->GetPosition());
    vipCamera->GetObject()->SetRotation(m_prevCamera->GetObject()->GetRotation());
    vipCamera->SetLookAt(FindHead(model));
    cameras->EnableCamera(CameraType::VIP_CAMERA);
}

void VIPController::EndPointReached()
{
    GameplayEvents::SendVipReachedEndPointEvent();
}

void VIPController::VipRejected()
{
    // A second refusal is ignored. The first needs m_prevCamera, so it must come after WatchVip
    // has run.
    if (std::exchange(m_vipRejected, true)) {
        return;
    }
    TransitionManager::Instance()->StartFadeTransition(
        CameraManager::Instance()->GetCameraType(m_prevCamera),
        Bind(this, &VIPController::DestroyAndDisableVip),
        Bind(this, &VIPController::ResumeWithoutVip));
}

void VIPController::DestroyAndDisableVip()
{
    DisableCharacters();
    m_vipCharacter->GetObject()->Destroy();
    m_vipCustomerData = nullptr;
    // The saved VIP is cleared before the stage data is processed again, so that step cannot pick
    // it up.
    PersistencyManager::Instance()->SetVIPCustomerData(nullptr);
    Minigame::Current()->ProcessStageData();
}

void VIPController::ResumeWithoutVip()
{
    GameManager::Instance()->ReplaceAllScreens(m_previousScreenID);
    GameManager::Instance()->StartMinigame();
    if (const Ref<TipsJarContainer> tipsJar = TipsJarContainer::Current()) {
        tipsJar->MoveBackIn();
    }
    m_vipActive = false;
}

void VIPController::EnableCharacters()
{
    m_bodyguard->SetActive(true);
    m_leftPhotographer->GetObject()->SetActive(true);
    m_rightPhotographer->GetObject()->SetActive(true);
}

void VIPController::DisableCharacters()
{
    m_bodyguard->SetActive(false);
    for (const Ref<PhotographerController>& photographer :
        { m_leftPhotographer, m_rightPhotographer }) {
        // The bodyguard vanishes at once, but an active photographer first plays its exit clip and
        // is hidden by the callback. Inactive ones are skipped. The callback holds its own copy of
        // the Ref because it runs after the loop has ended.
        if (photographer->IsActiveAndEnabled()) {
            photographer->PlayPhotographerOut(Bind(
                photographer, [photographer] { photographer->GetObject()->SetActive(false); }));
        }
    }
}
