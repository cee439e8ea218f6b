/*
 * Keeps the game's session id across short absences, judged from the last recorded start and end.
 */
#include "analytics/schemas/AnalyticsSession.h"

#include "core/security/Encryption.h"
#include "core/security/VendorID.h"
#include "core/time/TimeUtils.h"
#include "platform/phone/DeviceFacts.h"

namespace VXAnalytics {

using namespace VXCore;

void AnalyticsSession::TryGenerateNewSessionID(bool isFromPause)
{
    constexpr int64_t longestAbsence = 2 * TimeUtils::MINUTE;
    const int64_t now = TimeUtils::GetEpochTimeMills();
    // An end older than the last start belongs to an earlier stretch, so the id is renewed.
    const bool hasEnded = s_previousEndTime != 0 && s_previousEndTime >= s_previousStartTime;
    // An absence of exactly two minutes still keeps the id.
    if (s_sessionID.empty() || !hasEnded || now - s_previousEndTime > longestAbsence) {
        s_sessionID = Encryption::CalculateMD5Hash(VendorID::Get() + std::to_string(now));
    }
    s_previousStartTime = now;
    if (!isFromPause) {
        s_previousEndTime = now;
    }
    s_engineSessionID = std::to_string(platform::Get().Device().Describe().sessionNumber);
}

void AnalyticsSession::HandleSessionIDEnd()
{
    s_previousEndTime = TimeUtils::GetEpochTimeMills();
}

} // namespace VXAnalytics
