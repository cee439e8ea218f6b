/*
 * Keeps a global pointer to the one live platform, which the constructor sets and the destructor
 * clears, so `Get` and `Exists` follow that object's lifetime.
 */
#include "platform/Platform.h"

#include <cassert>
#include <stdexcept>

namespace platform {
namespace {

Platform* s_current = nullptr;

} // namespace

Platform::Platform()
{
    assert(!s_current);
    s_current = this;
}

Platform::~Platform()
{
    s_current = nullptr;
}

Platform& Get()
{
    if (!s_current) {
        throw std::logic_error("no platform is installed");
    }
    return *s_current;
}

bool Exists()
{
    return s_current != nullptr;
}

} // namespace platform
