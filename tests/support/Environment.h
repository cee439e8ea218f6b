#pragma once

/// A whole number from the environment, or `fallback` when it is not set. A test scales itself by
/// one, so that the same test makes both the short run of every build and a long run by hand.
int NumberFromEnvironment(const char* name, int fallback);
