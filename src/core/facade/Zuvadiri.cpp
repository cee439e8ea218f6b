/*
 * Holds the one instance, built when it is first asked for.
 */
#include "core/facade/Zuvadiri.h"

namespace VXCore {

Zuvadiri& Zuvadiri::Instance()
{
    static Zuvadiri s_instance;
    return s_instance;
}

} // namespace VXCore
