#include "core/facade/HapticsAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseHapticsZuvadiri(Ref<HapticsManager> hapticsManager)
{
    Fill(Instance().m_hapticsAccess, hapticsManager);
}

} // namespace VXCore
