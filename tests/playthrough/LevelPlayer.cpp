/*
 * Plays the game's levels the way a player would, one turn at a time, through taps and swipes on
 * what is on the screen. TakeTurn looks at the screen afresh, clears an interstitial or a pop-up
 * first, and then hands over to the method for the stage that it finds, from haggling and pricing
 * to shooting and collecting. What is done goes to the timeline through Act, which also restarts
 * the idle clock; anything that cannot be done ends the play with a Stall. A few members carry
 * choices from one turn to the next, such as the item already offered and how many VIPs have asked
 * for a video.
 */
#include "playthrough/LevelPlayer.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/popups/CorePopUps.h"
#include "core/popups/PopUpBase.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "levels/dialogue/DialogueContainer.h"
#include "levels/dialogue/DialoguePanel.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/inspection/MagnifyingGlassController.h"
#include "levels/selling/SellingItemController.h"
#include "levels/selling/SellingMinigame.h"
#include "levels/shooter/PlayerStateShooting.h"
#include "levels/shooter/ShootingCharacterController.h"
#include "levels/shooter/ShootingMinigame.h"
#include "playthrough/Playthrough.h"
#include "playthrough/StockAudit.h"
#include "playthrough/Timeline.h"
#include "presentation/cosmetics/ProjectObjectCustomisationUiItem.h"
#include "presentation/popups/PopUpRapidFire.h"
#include "support/AdViewer.h"
#include "support/Dealer.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/Haggler.h"
#include "support/Marksman.h"
#include "support/PlayTest.h"
#include "world/events/GameplayEvents.h"

#include <fmt/core.h>

namespace {

// Stages count from zero here, so this is the one that a stall reports as stage 4.
constexpr int SHOOTING = 3;
/// So long with nothing on the screen to do is a stall.
constexpr float LONGEST_IDLE_SECONDS = 90;
// The markups repeat after three attempts, so five attempts try 0, 5, 10, 0 and 5 percent.
constexpr int MOST_PRICE_ATTEMPTS = 5;
/// Buttons that leave a pop-up without taking what it offers.
constexpr std::array LEAVING_BUTTONS { "Close", "NoThanks", "Later", "Continue", "Ok" };

/// How a player tells the customer's offers apart, best first.
constexpr std::pair<std::string_view, std::string_view> ENDINGS[] {
    { DialogueActions::BUY_UNDERRATED, "bought the item at a bargain" },
    { DialogueActions::REJECT_OVERRATED, "turned down an offer too dear" },
    { DialogueActions::BUY_OVERRATED, "bought the item dear" },
    { DialogueActions::REJECT_UNDERRATED, "turned down a bargain" },
};

int64_t Cash()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney();
}

/// The object at that path, if a finger can reach it now.
Ref<SceneObject> Reachable(std::string_view path, Ref<SceneObject> under = {})
{
    const Ref<SceneObject> object = under ? under->Find(path) : Scenes::FindObject(path);
    // Null stands for missing, inactive and covered alike, so callers can use the result as a
    // plain condition and try again on a later turn.
    return object && object->IsActiveInHierarchy() && Finger::CanReach(object) ? object : nullptr;
}

/// The whole number in a text as the screen shows it, as in "$1,250".
std::optional<int> ReadAmount(std::string_view path)
{
    const Ref<SceneObject> object = Scenes::FindObject(path);
    const Ref<Text> text = object ? object->GetComponent<Text>() : nullptr;
    if (!text) {
        return std::nullopt;
    }
    std::string digits = text->GetText();
    // Everything but digits goes, so "$1,250" reads as 1250. A sign or a decimal point would go
    // too, so this suits whole, positive amounts only.
    std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
    return Strings::ParseInt(digits);
}

/// Runs on, closing any interstitial on the way, until the condition holds.
bool StepPastAdsUntil(const std::function<bool()>& condition, float seconds)
{
    const float end = Time::Real() + seconds;
    while (Time::Real() < end) {
        // The ad is looked for before the condition, so that a condition is not taken as met
        // beneath an interstitial that still covers the screen. An ad that will not close ends the
        // wait at once.
        if (IsAdOnScreen(platform::AdKind::INTERSTITIAL) && !CloseInterstitial()) {
            return false;
        }
        if (condition()) {
            return true;
        }
        Step();
    }
    // The last step may have brought the condition about just as the time ran out.
    return condition();
}

std::string LevelName()
{
    return fmt::format("level {}", Vexmoor::CurrentLevel() + 1);
}

} // namespace

LevelPlayer::LevelPlayer(Timeline& timeline, StockAudit& audit, bool watchesVideos)
    : m_timeline(timeline)
    , m_audit(audit)
    , m_watchesVideos(watchesVideos)
{
    GameplayEvents::InspectionIssueFound.Subscribe(
        this, [this] { m_timeline.AddSight("the glass finds the item's flaw"); });
}

// A failed video leaves the game's notice on the screen; the caller has to answer it or leave it
// to the next turn.
bool LevelPlayer::WatchVideoFor(std::string_view what)
{
    if (WatchVideo()) {
        return true;
    }
    // Offline, the game says so, and the stage goes on without what the video would pay for.
    Act(fmt::format("the video for {} did not come", what));
    return false;
}

// Only acts restart the idle clock. Sights go to the timeline directly, so that merely seeing
// things cannot hide a stall.
void LevelPlayer::Act(std::string what)
{
    m_timeline.Add(std::move(what));
    m_lastAct = Time::Now();
}

// Answers false when there was nothing to do yet. At most one branch runs in a turn, and their
// order matters: what covers the screen comes before the stage beneath it.
bool LevelPlayer::TakeTurn()
{
    // The idle clock starts at the first turn, and again at the first turn after a level, since
    // Collect clears it.
    if (!m_lastAct) {
        m_lastAct = Time::Now();
    }
    const std::string screen = CurrentScreenName();
    if (IsAdOnScreen(platform::AdKind::INTERSTITIAL)) {
        if (!CloseInterstitial()) {
            throw Stall("the interstitial does not close");
        }
        Act("closed an interstitial");
        return true;
    }
    // A pop-up holds the game until it is answered, though its buttons may come up late. A notice
    // that a video did not come is read first, since it is about the pop-up beneath.
    if (const auto popUps = Scenes::FindComponents<VXCore::PopUpBase>(); !popUps.empty()) {
        const auto notice = std::ranges::find_if(popUps, [](const auto& popUp) {
            return static_cast<bool>(popUp.template As<VXCore::PopUpInfo>());
        });
        // Without a notice, the last pop-up found is answered, and any others wait for later
        // turns.
        return AnswerPopUp(notice != popUps.end() ? *notice : popUps.back());
    }
    const Ref<DialoguePanel> panel = Scenes::FindComponent<DialoguePanel>();
    const Ref<MagnifyingGlassController> glass = Scenes::FindComponent<MagnifyingGlassController>();
    if (screen == "VipCustomerScreen" && Reachable("#Offer/Accept")) {
        AnswerVip();
    } else if (panel && Reachable("Options/Option1", panel->GetObject())) {
        Haggle();
    } else if (glass && glass->CanMove()) {
        if (!FindFlaw()) {
            throw Stall("the glass cannot be brought to the item's flaw");
        }
        Act("inspected the item");
    } else if (screen == "PricingMinigameScreen" && Dealer::CanWrite() && !Reachable("#Done")) {
        Price();
    } else if (const Ref<SceneObject> letsGo = Reachable("#LetsGo")) {
        Finger().Tap(letsGo);
        Act("greeted the customer at the shelves");
    } else if (screen == "SellingMinigameScreen" && Reachable("#Sell")) {
        Sell();
    } else if (const Ref<SceneObject> back =
                   screen == "ObjectCustomisationScreen" ? Reachable("#Back") : nullptr) {
        // The purchase has to come before the tap on Back, which leaves the shop.
        StepSeconds(1);
        BuySkinIfRich();
        Finger().Tap(back);
        Act("left the skin shop");
    } else if (screen == "ShootingMinigameScreen" && Vexmoor::CurrentStage() == SHOOTING
        && Minigame::Current().As<ShootingMinigame>()) {
        Shoot();
    } else if (screen == "LevelCompleteScreen" && Reachable("#EarningsNeedle/Collect")) {
        Collect();
    } else {
        // With the last act at 100 s, the first idle turn after 190 s throws.
        if (Time::Now() - *m_lastAct > LONGEST_IDLE_SECONDS) {
            throw Stall(fmt::format("nothing to do in {} stage {} on the screen \"{}\" for {} s",
                LevelName(), Vexmoor::CurrentStage() + 1, screen, LONGEST_IDLE_SECONDS));
        }
        // Nothing here moves the game on, so the caller has to step it before the next turn can
        // find something new.
        return false;
    }
    return true;
}

// Answers whether a button was tapped; false means that none can be reached yet, and a later turn
// tries again.
bool LevelPlayer::AnswerPopUp(Ref<VXCore::PopUpBase> popUp)
{
    const Ref<SceneObject> object = popUp->GetObject();
    // The wait's outcome is dropped on purpose: a pop-up still up after 5 s is simply found again
    // on the next turn.
    const auto awaitClosing = [object] {
        static_cast<void>(
            StepUntil([object] { return !object || !object->IsActiveInHierarchy(); }, 5));
    };
    if (const Ref<SceneObject> button =
            popUp.As<VXCore::PopUpInfo>() ? Reachable("Panel/Button", object) : nullptr) {
        m_timeline.AddSight("the game says that the video did not come");
        Finger().Tap(button);
        Act("closed the notice");
        awaitClosing();
        return true;
    }
    // A pop-up whose video already failed skips this branch and is left by one of the buttons
    // below, or it would be accepted over and over.
    if (popUp.As<PopUpRapidFire>() && m_watchesVideos && object != m_withoutVideo) {
        // Rapid fire is taken whenever the game offers it, and left when its video does not come.
        const Ref<SceneObject> accept = Reachable("#Accept", object);
        if (accept) {
            m_timeline.AddSight("rapid fire is on offer");
            Finger().Tap(accept);
            if (!WatchVideoFor("rapid fire")) {
                // The offer is still up beneath the notice, so there is no closing to wait for.
                // The next turn closes the notice, and the one after leaves this pop-up.
                m_withoutVideo = object;
                return true;
            }
            Act("took rapid fire for a video");
            awaitClosing();
        }
        // While Accept is out of reach the pop-up stays, rather than being left by another button
        // before the offer can be taken.
        return static_cast<bool>(accept);
    }
    for (const char* name : LEAVING_BUTTONS) {
        if (const Ref<SceneObject> button = Reachable(std::string("#") + name, object)) {
            Finger().Tap(button);
            Act(fmt::format("left a pop-up by {}", name));
            awaitClosing();
            return true;
        }
    }
    return false;
}

void LevelPlayer::BuySkinIfRich()
{
    const Ref<ProjectObjectCustomisationUiItem> skin = Dealer::FindSkinForSale();
    if (!skin || !Finger::CanReach(skin->GetObject())) {
        return;
    }
    const int price = skin->CalculatePrice();
    // The product is taken in 64 bits, as cash is, so that a dear skin cannot overflow it.
    if (price <= 0 || Cash() < int64_t { SKIN_WEALTH } * price) {
        return;
    }
    // Copied before the tap, so that the check and the message do not depend on the shop's item
    // after the purchase.
    const std::string clientId = skin->CustomisationItemData()->clientID;
    // The audit is told before the tap, because the cash can fall during the steps that follow.
    m_audit.ExpectSpending(price);
    Finger().Tap(skin->GetObject());
    StepSeconds(1);
    if (!VXGameplay::ObjectCustomisationManager::Instance()->HasEquipped(clientId)) {
        throw Stall(fmt::format("the skin {} is not worn once bought", clientId));
    }
    // MomentReader in KillTest.cpp matches this wording and takes the skin's name up to the next
    // space, so a change here has to be made there too.
    Act(fmt::format("bought and wore the skin {} for {}", clientId, price));
}

void LevelPlayer::AnswerVip()
{
    // The first offer is free and cannot be turned down; of those that cost a video, every
    // other is taken.
    const bool costsVideo = Scenes::FindObject("#Offer/Accept/Video")->IsActive();
    // The count moves only for offers that cost a video, and only if videos are watched: offers 0,
    // 2 and 4 are taken, 1 and 3 turned down.
    const bool takes = !costsVideo || (m_watchesVideos && m_vipOffers++ % 2 == 0);
    if (!(takes ? AcceptVip() : RejectVip())) {
        // Its offer stays; the next turn reads the notice and turns the VIP away.
        if (costsVideo && takes && Scenes::FindComponent<VXCore::PopUpInfo>()) {
            // The failed attempt has already raised the count, say from 0 to 1, so when this same
            // offer is met again the odd count rejects it.
            Act("the video for the VIP's offer did not come");
            return;
        }
        throw Stall("the VIP's offer cannot be answered");
    }
    // MomentReader in KillTest.cpp knows a VIP's level by the opening words "took the VIP's
    // offer".
    Act(!takes           ? "turned the VIP away"
            : costsVideo ? "took the VIP's offer for a video"
                         : "took the VIP's offer");
}

void LevelPlayer::Haggle()
{
    m_timeline.AddSight("the visitor talks");
    const auto dialogue = PersistencyManager::Instance()->BuyingCustomerData()->dialogueContainer;
    const DialogueNodeData* node = Scenes::FindComponent<DialoguePanel>()->CurrentDialogue();
    // Whether to inspect is settled once for each minigame, at its first talk. Deciding again on
    // every turn would count the same offer twice. Of the visits that offer an inspection, the
    // first, third and so on take it.
    if (const Ref<Minigame> stage = Minigame::Current(); stage != m_haggledIn) {
        m_haggledIn = stage;
        m_isToInspect = node && FindAnswers(*dialogue, *node, DialogueActions::INSPECT)
            && m_inspectionOffers++ % 2 == 0;
    }
    // The wish is cleared as it is read, so that the talk after the inspection goes on to a deal
    // instead of asking again.
    if (std::exchange(m_isToInspect, false)) {
        // The glass comes up on a later turn; the dialogue waits for it.
        if (!TalkUntil(DialogueActions::INSPECT)) {
            throw Stall("the dialogue does not lead to the inspection that it offers");
        }
        Act("asked to inspect the item");
        return;
    }
    // The first ending that can be reached from the current line wins, so a bargain is bought even
    // where it could also be turned down.
    for (const auto& [action, what] : ENDINGS) {
        if (node && FindAnswers(*dialogue, *node, action)) {
            if (!TalkUntil(action)) {
                throw Stall(fmt::format("the dialogue does not lead to \"{}\"", action));
            }
            Act(std::string(what));
            return;
        }
    }
    throw Stall("the dialogue leads to no deal");
}

void LevelPlayer::Price()
{
    // The card under the tag shows what the item is worth; a fair price lies a little above.
    const std::optional<int> value = ReadAmount("#Card/Value/Amount");
    if (!value || *value <= 0) {
        throw Stall("the pricing screen shows no value");
    }
    const size_t digits = ToText(*value).size();
    for (int attempt = 0; attempt < MOST_PRICE_ATTEMPTS; ++attempt) {
        // Whole-number steps of a twentieth: an item worth 100 is tried at 100, 105, 110, 100 and
        // 105.
        const int price = *value + *value * (attempt % 3) / 20;
        // A markup that would add a digit is dropped: for 95, the third attempt gives 104, which
        // is three digits against two, so 95 is written again.
        const std::string written = ToText(ToText(price).size() == digits ? price : *value);
        Dealer::WritePrice(written);
        Act(fmt::format("wrote {} on the tag, for an item worth {}", written, *value));
        // Either button settles the attempt: Done leads to confirming the price, and Undo alone
        // means another try.
        if (!StepPastAdsUntil([] { return Reachable("#Done") || Reachable("#Undo"); }, 5)) {
            throw Stall("the written price is neither taken nor wiped");
        }
        m_timeline.AddSight(
            fmt::format("the tag reads {}", ReadAmount("#Card/Price/Amount").value_or(0)));
        if (const Ref<SceneObject> done = Reachable("#Done")) {
            Finger().Tap(done);
            Act("confirmed the price");
            return;
        }
        // A price read wrong is wiped off the tag; the pen goes again.
        if (!StepUntil(Dealer::CanWrite, 5)) {
            throw Stall("the tag takes no second price");
        }
        StepSeconds(0.5f);
    }
    throw Stall(fmt::format("no price written for an item worth {} was read as fair", *value));
}

void LevelPlayer::Sell()
{
    const Ref<SellingItemController> item = Dealer::FindShelfItem(true);
    if (!item) {
        throw Stall("the shelves hold nothing that the customer wants");
    }
    // Without this the same item would be swiped to and handed over again on each turn until the
    // customer is finished with it.
    if (item->GetObject() == m_offered) {
        // It was handed over; the customer is still looking at it.
        return;
    }
    // After a VIP is turned away, the customer who comes instead is greeted first; until then the
    // shelves do not scroll.
    if (!Minigame::Current().As<SellingMinigame>()->FocusedItem()) {
        StepSeconds(0.25f);
        return;
    }
    m_timeline.AddSight("the shelves before the customer");
    Dealer::SwipeTo(item);
    if (Minigame::Current().As<SellingMinigame>()->FocusedItem() != item) {
        throw Stall("the shelves cannot be swiped to the item that the customer wants");
    }
    // Looked up again, since the swipe may have changed what a finger can reach since the turn
    // began.
    const Ref<SceneObject> sell = Reachable("#Sell");
    if (!sell) {
        throw Stall("the sell button went away under the swipe");
    }
    // Remembered until Collect clears it at the end of the level.
    m_offered = item->GetObject();
    Finger().Tap(sell);
    Act(fmt::format("handed over the item, priced {}", item->Price()));
}

void LevelPlayer::Shoot()
{
    const Ref<ShootingMinigame> shooter = Minigame::Current().As<ShootingMinigame>();
    if (const Ref<SceneObject> start = Reachable("#Start")) {
        Finger().Tap(start);
    }
    // A wait that fails only leaves the sight out; whether the stage can be won is for WinStage to
    // tell.
    if (StepPastAdsUntil([] { return static_cast<bool>(Marksman::FindTarget()); }, 15)) {
        m_timeline.AddSight("enemies at the shooter's stop");
    }
    const Ref<ShootingCharacterController> player = shooter ? shooter->Player() : nullptr;
    const Ref<PlayerStateShooting> gun =
        player ? player->GetComponent<PlayerStateShooting>() : nullptr;
    // Rapid fire and the level are read before the fight, so that the record describes the stage
    // as it was played.
    const bool hasRapidFire = gun && gun->IsRapidFire();
    const int level = Vexmoor::CurrentLevel();
    if (!Marksman::WinStage(hasRapidFire)) {
        throw Stall(fmt::format("the shooting stage of {} is not won", LevelName()));
    }
    m_shootings.push_back({ level, hasRapidFire, Time::Scale(), Time::FixedStep() });
    Act(fmt::format("won the shooting stage {} rapid fire", hasRapidFire ? "with" : "without"));
}

void LevelPlayer::Collect()
{
    const std::optional<int> earned = ReadAmount("#Earned");
    if (!earned) {
        throw Stall("the level complete screen shows no earnings");
    }
    // Every other level the needle is stopped where it pays most, for a video.
    const bool takesNeedle =
        m_watchesVideos && m_levelsPaid % 2 == 1 && Reachable("#EarningsNeedle/Multiply");
    int paid = *earned;
    // Read before any button is tapped, as the starting point for checking the payment at the end.
    const int64_t before = Cash();
    m_timeline.AddSight(fmt::format("the level earned {}", *earned));
    bool tookNeedle = false;
    if (takesNeedle) {
        constexpr std::string_view LABEL = "#EarningsNeedle/Multiply/Label";
        constexpr float SWEEP_SECONDS = 2.5f;
        int best = 0;
        // The condition never holds, so this watches for the whole 2.5 s and keeps the highest
        // amount shown: labels of 200, 500 and 300 give 500.
        static_cast<void>(StepUntil(
            [&] {
                best = std::max(best, ReadAmount(LABEL).value_or(0));
                return false;
            },
            SWEEP_SECONDS));
        // Waits for the best amount to come round again. If it does not in time, the tap goes
        // ahead wherever the needle is.
        static_cast<void>(StepUntil([&] { return ReadAmount(LABEL) == best; }, SWEEP_SECONDS));
        Finger().Tap("#EarningsNeedle/Multiply");
        // The label is read again after the tap, because the needle may have stopped on another
        // amount than the best.
        paid = ReadAmount(LABEL).value_or(0);
        tookNeedle = WatchVideoFor("the needle");
        if (tookNeedle) {
            // MomentReader in KillTest.cpp reads the reward between "the level pays " and the
            // comma, so the amount has to stay right there.
            Act(fmt::format("the level pays {}, the needle stopped for a video", paid));
        } else if (const Ref<VXCore::PopUpInfo> notice =
                       Scenes::FindComponent<VXCore::PopUpInfo>()) {
            AnswerPopUp(notice);
        }
    }
    if (!tookNeedle) {
        // Without the video, what the level earned is still there to collect.
        paid = *earned;
        // The button may take a moment to come back after the needle's video failed.
        static_cast<void>(
            StepUntil([] { return static_cast<bool>(Reachable("#EarningsNeedle/Collect")); }, 5));
        Finger().Tap("#EarningsNeedle/Collect");
        Act(fmt::format("the level pays {}", paid));
    }

    if (!StepPastAdsUntil(Playthrough::IsInShop, 30)) {
        throw Stall("the shop does not come back after the level");
    }
    // The cash has to grow by exactly the amount shown: from 1000 with 250 paid, only 1250 passes.
    // Any other income or spending in between would fail it as well.
    if (Cash() - before != paid) {
        throw Stall(
            fmt::format("the level paid {}, not the {} that it showed", Cash() - before, paid));
    }
    Act(fmt::format("collected {} in the shop", paid));
    ++m_levelsPaid;
    m_offered = nullptr;
    // Time spent in the shop between levels then does not count as idling; the next turn starts
    // the clock anew.
    m_lastAct.reset();
}
