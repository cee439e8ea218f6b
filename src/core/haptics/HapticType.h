#pragma once

enum class HapticType { SELECTION, LIGHT, MEDIUM, HEAVY, NOTIFICATION, SUCCESS, WARNING, FAIL };

/// How the strength changes over a burst that starts as `LIGHT`, `MEDIUM` or `HEAVY`.
enum class HapticIntensityDir { Descending = -1, Flat = 0, Ascending = 1 };
