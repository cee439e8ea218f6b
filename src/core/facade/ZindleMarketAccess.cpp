#include "core/facade/ZindleMarketAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseMarketZuvadiri(Ref<VXZindle::ZindleMarketManager> zindleMarketManager)
{
    Fill(Instance().m_zindleMarketAccess, zindleMarketManager);
}

} // namespace VXCore
