#include "core/facade/Vexmoor.h"
#include "engine/render/Camera.h"
#include "levels/shooter/Enemy.h"
#include "levels/shooter/EnemyManager.h"
#include "levels/shooter/ShootingCharacterController.h"
#include "levels/shooter/ShootingMinigame.h"
#include "support/Marksman.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

namespace {

using Shooter = StageTest;

TEST_F(Shooter, Look)
{
    OpenStage(0, 3);
    SaveScreenshot("shooter-0");
    StepSeconds(1);
    SaveScreenshot("shooter-1");
    if (CanTap("#NoThanks")) {
        TapWhenShown("#NoThanks");
    } else {
        StepSeconds(2);
        TapWhenShown("#NoThanks");
    }
    StepSeconds(0.5f);
    SaveScreenshot("shooter-2");
    StepSeconds(1.5f);
    SaveScreenshot("shooter-3");
    StepSeconds(2);
    SaveScreenshot("shooter-4");
    StepSeconds(2);
    SaveScreenshot("shooter-5");
    std::cout << "enemies " << EnemyManager::Instance()->GetCount() << "\n";
    const bool won = Marksman::WinStage();
    std::cout << "won " << won << " left " << EnemyManager::Instance()->GetCount() << "\n";
    SaveScreenshot("shooter-6");
}

} // namespace
