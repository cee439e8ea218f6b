#pragma once

#include <string>

namespace VXCore::Guid {

/// 36 characters, as in "0f8fad5b-d9cb-469f-a165-70867728950e". It draws nothing from `Random`,
/// so making one never changes the course of a seeded game. Main thread only.
std::string NewGuid();

} // namespace VXCore::Guid
