#pragma once

#include "support/PlayTest.h"
#include "world/stacks/StackableBank.h"

/// The shipped shop, with a finger on its joystick. Paths lead from the shop's root, as in
/// "Front/Till".
class ShopTest : public PlayTest {
protected:
    /// With the tutorial done and that much cash.
    void OpenShop(int64_t cash);
    /// Stops customers from coming, so that the player alone moves things. Call it before opening.
    void KeepCustomersAway() const;
    /// Rewrites the shipped tuning's text where `pattern` matches, which reaches a value deep
    /// inside it. Call it before opening.
    void Retune(const std::string& pattern, const std::string& replacement) const;

    static Ref<SceneObject> Find(std::string_view path);
    /// The first bank on that object or below it.
    static Ref<VXArcadeIdle::StackableBank> BankOf(std::string_view path);
    /// By the name of its file in Configs/Shop.
    static VXArcadeIdle::Currency Goods(std::string_view name);
    static int64_t Cash();

    /// Steers straight there and lets go. Answers false when something is in the way.
    [[nodiscard]] bool WalkTo(Vec3 place);
    /// Puts the player there and waits.
    static void StandOn(std::string_view path, float seconds);
    /// How far the player goes while a finger drags up the screen and then holds for so long.
    static float WalkByDrag(float seconds);
};
