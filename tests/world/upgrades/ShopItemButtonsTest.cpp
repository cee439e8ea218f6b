#include "world/upgrades/ShopItemButtons.h"
#include "support/ShopTest.h"

namespace {

// The price behind a video, with a discount that floats hold exactly.
class DiscountedPrices : public ShopTest {
protected:
    void SetUp() override { Retune(R"("discountPercentage": \d+)", R"("discountPercentage": 25)"); }
};

TEST_F(DiscountedPrices, RoundToTheNearestAndHalvesToEven)
{
    OpenShop(0);
    for (const auto [full, discounted] : std::initializer_list<std::pair<int64_t, int64_t>> {
             { 0, 0 }, { 1001, 751 }, { 1002, 752 }, { 1003, 752 }, { 1006, 754 } }) {
        EXPECT_EQ(ShopItemButtonBase::Discounted(full), discounted) << full;
    }
}

} // namespace
