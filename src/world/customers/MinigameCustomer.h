#pragma once

#include "world/customers/ArcadeIdleAIBase.h"

class AnimatorController;
class CustomerData;

/// The visitor through whom a level begins. Dressed as that level's customer, it waits at the
/// minigame counter; after the level it is put there again, takes its leave and walks out.
class MinigameCustomer : public ArcadeIdleAIBase {
public:
    enum class AIStates { MOVEMENT_TOQUEUE, WAITING, REACTING, LEAVE, SIZE };
    /// Both lead to the same reaction.
    enum class Feedback { GOOD, BAD };

    static constexpr std::string_view ANIM_VIP_IDLE = "VIP_Idle";

    /// Once, before it starts.
    void Config(const AssetRef<CustomerData>& customerData);
    bool ReadyForMinigame() const;
    /// Sends it away. It must have started.
    void Dispatch(Feedback feedback);
    /// Also for one that was made in this frame.
    void DispatchWhenPossible(Feedback feedback);
    void TeleportToTillPoint();

    void Start() override;

private:
    void RegisterStates() override;
    void FaceCounter();
    void MinigameCustomerLeft();
    Routine DispatchOnceStarted(Feedback feedback);

    Ref<SceneObject> m_characterContainer;
    /// Replaces the controller that the model has for its level.
    AssetRef<AnimatorController> m_overrideArcadeIdleController;
    Feedback m_reaction = Feedback::GOOD;

    COMPONENT(
        MinigameCustomer, ArcadeIdleAIBase, m_characterContainer, m_overrideArcadeIdleController);
};
