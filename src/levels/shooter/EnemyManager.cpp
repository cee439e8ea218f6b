/*
 * Deals character models from piles without putting them back, refilling a pile from the stage's
 * full list when it runs out. RegisterStageData fills the lists and adds to the piles, and
 * GetEnemy and GetSpecialEnemy draw from them. Both draws share m_lookAgain, which is true between
 * draws and so allows one refill inside a draw's loop. The tally of registered enemies is separate
 * and is emptied when a gameplay level completes.
 */
#include "levels/shooter/EnemyManager.h"

#include "engine/base/Random.h"
#include "framework/events/GameCoreEvents.h"
#include "levels/data/StageData.h"
#include "levels/shooter/Enemy.h"

using VXGameCore::GameCoreEvents;

void EnemyManager::Init()
{
    GameCoreEvents::GameplayLevelCompleted.Subscribe(this, &EnemyManager::ResetEnemies);
}

void EnemyManager::OnDestroy()
{
    GameCoreEvents::GameplayLevelCompleted.Unsubscribe(this, &EnemyManager::ResetEnemies);
}

void EnemyManager::RegisterEnemy(Ref<Enemy> enemy)
{
    // A second registration of the same enemy is ignored, so GetCount stays right and one
    // DeRegisterEnemy is enough.
    if (std::ranges::find(m_enemies, enemy) == m_enemies.end()) {
        m_enemies.push_back(enemy);
    }
}

void EnemyManager::DeRegisterEnemy(Ref<Enemy> enemy)
{
    std::erase(m_enemies, enemy);
}

void EnemyManager::RegisterStageData(const AssetRef<ShootingStageData>& stage)
{
    m_currentStage = stage;
    // An empty stage replaces m_currentStage, but the lists and piles keep their former looks.
    if (!stage) {
        return;
    }
    m_enemiesPrefabs = stage->enemies;
    m_specialEnemiesPrefabs = stage->specialEnemies;
    // The looks are added to whatever is still undealt; ClearAvailableEnemies empties the piles
    // when the old looks must not carry over.
    std::ranges::copy(m_enemiesPrefabs, std::back_inserter(m_availableEnemiesPrefabs));
    std::ranges::copy(
        m_specialEnemiesPrefabs, std::back_inserter(m_availableSpecialEnemiesPrefabs));
}

bool EnemyManager::Shoots(const ShootingEnemyData& enemy)
{
    return EnemyAnimator::IsShootingModel(enemy.characterModel);
}

Template<> EnemyManager::GetEnemy(bool shooting)
{
    if (m_availableEnemiesPrefabs.empty()) {
        m_availableEnemiesPrefabs = m_enemiesPrefabs;
    }
    while (true) {
        while (!m_availableEnemiesPrefabs.empty()) {
            // The range's upper bound has to be exclusive, since an offset equal to the size would
            // give end().
            const auto drawn = m_availableEnemiesPrefabs.begin()
                + Random::Range(0, static_cast<int>(m_availableEnemiesPrefabs.size()));
            const AssetRef<ShootingEnemyData> enemy = std::move(*drawn);
            // A drawn look leaves the pile even when it is empty or of the wrong kind, so the
            // inner loop must end. With three looks that do not shoot and a request for one that
            // does, all three are discarded before the refill.
            m_availableEnemiesPrefabs.erase(drawn);
            if (enemy && Shoots(*enemy) == shooting) {
                m_lookAgain = true;
                m_lastSpawnedEnemy = enemy->clientID();
                return enemy->characterModel;
            }
        }
        // One refill a draw, and none from an empty list, so that a kind the stage lacks ends.
        if (!m_lookAgain || m_enemiesPrefabs.empty()) {
            m_lookAgain = true;
            return {};
        }
        m_availableEnemiesPrefabs = m_enemiesPrefabs;
        m_lookAgain = false;
    }
}

Template<> EnemyManager::GetSpecialEnemy(bool shooting)
{
    if (m_availableSpecialEnemiesPrefabs.empty()) {
        m_availableSpecialEnemiesPrefabs = m_specialEnemiesPrefabs;
    }
    while (true) {
        // Unlike GetEnemy, this takes the first match in list order and leaves the looks it passes
        // over in the pile.
        const auto match = std::ranges::find_if(m_availableSpecialEnemiesPrefabs,
            [shooting](const auto& enemy) { return enemy && Shoots(*enemy) == shooting; });
        if (match != m_availableSpecialEnemiesPrefabs.end()) {
            const Template<> model = (*match)->characterModel;
            m_availableSpecialEnemiesPrefabs.erase(match);
            m_lookAgain = true;
            return model;
        }
        if (!m_lookAgain || m_specialEnemiesPrefabs.empty()) {
            m_lookAgain = true;
            return {};
        }
        m_availableSpecialEnemiesPrefabs = m_specialEnemiesPrefabs;
        m_lookAgain = false;
    }
}

void EnemyManager::ClearAvailableEnemies()
{
    m_availableEnemiesPrefabs.clear();
    m_availableSpecialEnemiesPrefabs.clear();
}
