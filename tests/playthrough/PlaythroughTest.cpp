#include "playthrough/Playthrough.h"
#include "playthrough/StockAudit.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

TEST(Playthrough, Placeholder) { }

} // namespace
