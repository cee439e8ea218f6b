#pragma once

#include "settings/documents/SettingsSection.h"

namespace VXZindle {

struct Tournament : SettingsSection<Tournament> {
    std::string tournamentClientID; ///< Also the key of its title.
    int playersEliminatedPerRound = 0;
    int playerStartAmount = 0;
    int numberOfRounds = 0;

    FIELDS(tournamentClientID, playersEliminatedPerRound, playerStartAmount, numberOfRounds);
};

struct TournamentSettings : SettingsSection<TournamentSettings> {
    bool tournamentIsActive = false;
    int tournamentResetIndex = 0; ///< Where the list goes on after its last entry.
    std::vector<Tournament> tournaments;

    FIELDS(tournamentIsActive, tournamentResetIndex, tournaments);
};

struct GameplaySettings : SettingsSection<GameplaySettings> {
    bool enableBankAnalytics = false;
    Count repeatLastXLevels = 0; ///< Once the remote level order has run out.
    TournamentSettings tournamentSettings;

    FIELDS(enableBankAnalytics, repeatLastXLevels, tournamentSettings);
};

/// The buttons that double or triple offline earnings for a video.
struct VideoRewardButtonSettings : SettingsSection<VideoRewardButtonSettings> {
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;
    int ignoreDoubleTargetShowTriple = 0; ///< Double offers ignored before the triple one shows.
    int64_t collectButtonDelayTime = 0; ///< Milliseconds.
    int64_t doubleTripleButtonDelayTime = 0; ///< Milliseconds.
    bool resetDoubleIgnoreCount = false;

    FIELDS(adLocationDouble, adLocationTriple, earningsType, ignoreDoubleTargetShowTriple,
        collectButtonDelayTime, doubleTripleButtonDelayTime, resetDoubleIgnoreCount);
};

} // namespace VXZindle
