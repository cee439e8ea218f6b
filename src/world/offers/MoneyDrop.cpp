/*
 * Moves drops from the pool to the floor and, once collected, back again, with a cap on how many
 * are out.
 */
#include "world/offers/MoneyDrop.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/physics/Collider.h"
#include "framework/bank/BaseBank.h"
#include "settings/tuning/ZindleGameSettings.h"

void MoneyDrop::DropAt(Vec3 position)
{
    // A pooled drop still carries true from its last pickup and could not be collected again
    // without this.
    m_isCollected = false;
    GetObject()->SetPosition({ position.x, 0, position.z });
    m_animator->Play(ANIM_DROP);
}

void MoneyDrop::OnTriggerEnter(Ref<Collider> other)
{
    // The tag is tested first, so a customer does not use up the drop. The exchange makes a second
    // entry during the collect clip pay nothing.
    if (!other->GetObject()->HasTag("Player") || std::exchange(m_isCollected, true)) {
        return;
    }
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleCustomerSettings;
    VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->AddMoney(settings.arcadeVIPCustomerMoneyDrop);
    m_animator->Play(
        ANIM_COLLECT, Bind(this, [this] { MoneyDropManager::Instance()->Return(this); }));
}

void MoneyDropManager::Drop(Vec3 position)
{
    if (m_lyingAbout < MOST_LYING_ABOUT) {
        ++m_lyingAbout;
        m_pool->GetElement()->DropAt(position);
    }
}

void MoneyDropManager::Return(Ref<MoneyDrop> drop)
{
    --m_lyingAbout;
    m_pool->ReturnElement(drop);
}
