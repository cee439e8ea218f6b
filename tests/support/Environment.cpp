/*
 * Reads a setting from the environment, where text that begins with no number counts as 0, not as
 * the fallback.
 */
#include "support/Environment.h"

#include <cstdlib>

int NumberFromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}
