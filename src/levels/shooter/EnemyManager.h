#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "engine/scene/Template.h"

class Enemy;
class EnemyStagesController;
class ShootingEnemyData;
class ShootingStageData;

/// Counts the enemies of the shooting stage that are still up, and deals out their looks from the
/// stage's lists so that one scene shows different people. Like every singleton it outlives the
/// stage, so it belongs in no stage's scene.
class EnemyManager : public VXCore::SceneSingleton<EnemyManager> {
public:
    void OnDestroy() override;

    void RegisterEnemy(Ref<Enemy> enemy);
    void DeRegisterEnemy(Ref<Enemy> enemy);
    int GetCount() const { return static_cast<int>(m_enemies.size()); }

    void RegisterStageData(const AssetRef<ShootingStageData>& stage);
    const AssetRef<ShootingStageData>& CurrentStageData() const { return m_currentStage; }
    /// A regular look that shoots or not, as asked; none when the stage has no such look.
    Template<> GetEnemy(bool shooting);
    Template<> GetSpecialEnemy(bool shooting);
    void ClearAvailableEnemies();

    void RegisterEnemyStagesController(Ref<EnemyStagesController> controller)
    {
        m_enemyStagesController = controller;
    }
    Ref<EnemyStagesController> GetEnemyStagesController() const { return m_enemyStagesController; }

private:
    using EnemyList = std::vector<AssetRef<ShootingEnemyData>>;

    void Init() override;
    void ResetEnemies() { m_enemies.clear(); }
    static bool Shoots(const ShootingEnemyData& enemy);

    std::vector<Ref<Enemy>> m_enemies;
    AssetRef<ShootingStageData> m_currentStage;
    EnemyList m_enemiesPrefabs;
    EnemyList m_specialEnemiesPrefabs;
    EnemyList m_availableEnemiesPrefabs;
    EnemyList m_availableSpecialEnemiesPrefabs;
    std::string m_lastSpawnedEnemy;
    bool m_lookAgain = true;
    Ref<EnemyStagesController> m_enemyStagesController;

    COMPONENT(EnemyManager, SceneSingleton<EnemyManager>);
};
