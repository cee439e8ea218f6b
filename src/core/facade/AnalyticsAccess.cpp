#include "core/facade/AnalyticsAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseAnalyticsZuvadiri(Ref<VXAnalytics::AnalyticsManager> analyticsManager,
    Ref<VXAnalytics::IEventValidator> eventValidator)
{
    Fill(Instance().m_analyticsAccess, analyticsManager, eventValidator);
}

} // namespace VXCore
