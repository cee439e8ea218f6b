#pragma once

#include <array>
#include <csignal>

/// While it lives, SIGINT, SIGTERM and SIGHUP ask for an ordinary quit, in which the game saves,
/// in place of ending the process.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals();

    bool WasReceived() const;

private:
    static constexpr std::array SIGNALS { SIGINT, SIGTERM, SIGHUP };

    std::array<struct sigaction, SIGNALS.size()> m_formerActions {};
};
