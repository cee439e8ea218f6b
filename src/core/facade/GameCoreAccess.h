#pragma once

#include "core/facade/Zuvadiri.h"

#include <string>

namespace VXCore {

/// What the facade asks of the survey prompt.
class ISurveyManager {
public:
    virtual ~ISurveyManager() = default;

    virtual bool CanShowSurvey() const = 0;
    /// Opens the survey whatever the rules say.
    virtual void OpenSurvey() = 0;
};

/// The area of the player's progress, the bank, the loading screen and the survey. Where a manager
/// is missing, reads answer 0 or false and the rest does nothing.
///
///     Zuvadiri::GameCore()->Bank().BaseBank()->AddMoney(25);
class GameCoreAccess : public Tracked {
public:
    /// See `VXGameCore::ProgressManager`.
    class ProgressManagerAccess {
    public:
        explicit ProgressManagerAccess(Ref<VXGameCore::ProgressManager> progressManager)
            : m_progressManager(progressManager)
        {
        }

        int GetCurrentLevel() const;
        int GetCurrentStage() const;
        int GetLastActiveLevel() const;
        int GetLastActiveStage() const;
        bool IsStageActive() const;

        void StartStage(
            int stageNumber = -1, int levelNumber = -1, const std::string& levelId = {});
        bool CompleteStage(int levelSize = 1, int score = -1, int stageNumber = -1,
            const std::string& levelId = {});
        void FailStage(int score = -1, int stageNumber = -1, const std::string& levelId = {});
        void QuitStage(int score = -1, int stageNumber = -1, const std::string& levelId = {});
        void OverrideLevel(int level);
        void OverrideStage(int stage);
        void OverrideLastActiveLevel(int level);

    private:
        Ref<VXGameCore::ProgressManager> m_progressManager;
    };

    class BankAccess {
    public:
        explicit BankAccess(Ref<VXGameCore::BaseBank> bank) : m_baseBank(bank) { }

        Ref<VXGameCore::BaseBank> BaseBank() const { return m_baseBank; }

    private:
        Ref<VXGameCore::BaseBank> m_baseBank;
    };

    explicit GameCoreAccess(Ref<VXGameCore::VXLoadManager> loadManager = {},
        Ref<VXGameCore::ProgressManager> progressManager = {}, Ref<VXGameCore::BaseBank> bank = {},
        Ref<ISurveyManager> surveyManager = {})
        : m_loadManager(loadManager)
        , m_surveyManager(surveyManager)
        , m_progressManagerAccess(progressManager)
        , m_bankAccess(bank)
    {
    }

    ProgressManagerAccess& ProgressManager() { return m_progressManagerAccess; }
    const BankAccess& Bank() const { return m_bankAccess; }

    bool CanShowSurvey() const { return m_surveyManager && m_surveyManager->CanShowSurvey(); }
    /// The survey's own rules are not asked, whatever `noCheck` says.
    void ShowSurvey(bool noCheck = false);

    /// Keeps the loading screen up until `object` unregisters.
    template <std::derived_from<Tracked> T>
    void RegisterObject(T* object)
    {
        Register(object, TypeName<T>());
    }

    template <std::derived_from<Tracked> T>
    void UnregisterObject(T* object)
    {
        Unregister(object, TypeName<T>());
    }

private:
    void Register(Ref<Tracked> object, std::string_view typeName);
    void Unregister(Ref<Tracked> object, std::string_view typeName);

    Ref<VXGameCore::VXLoadManager> m_loadManager;
    Ref<ISurveyManager> m_surveyManager;
    ProgressManagerAccess m_progressManagerAccess;
    BankAccess m_bankAccess;
};

} // namespace VXCore
