/*
 * Plays the shop as a player would, by touch and joystick, one turn at a time. A turn first deals
 * with an interstitial or pop-up that is up; with none answered, it picks a single job from what
 * the scene shows, walks to that job's pad and stays there until the job has nothing left to give,
 * a pop-up opens or its time runs out. Little is remembered between turns: chiefly the pads that
 * recently refused, so that a turn can give way to the next choice instead of repeating a failure.
 * Purchases are announced to the stock audit before the tap that makes them, and notable sights go
 * to the timeline. The affordability queries use the same price rules as the choice of jobs.
 */
#include "playthrough/Shopkeeper.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/popups/PopUpBase.h"
#include "engine/base/Time.h"
#include "framework/bank/BaseBank.h"
#include "framework/scenes/SceneRoot.h"
#include "framework/upgrades/UpgradeManager.h"
#include "playthrough/StockAudit.h"
#include "playthrough/Timeline.h"
#include "support/AdViewer.h"
#include "support/EngineTest.h"
#include "world/areas/PurchaseHandlers.h"
#include "world/counter/ArcadeIdleMinigamePopUp.h"
#include "world/counter/MinigameStation.h"
#include "world/customers/ClientQueue.h"
#include "world/customers/CustomerGenerator.h"
#include "world/customers/MinigameCustomer.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/goods/AmmoVendingMachineStation.h"
#include "world/goods/GunProducer.h"
#include "world/goods/GunRackStations.h"
#include "world/goods/PreFilledCollectionStation.h"
#include "world/goods/TiltProductionStation.h"
#include "world/offers/MoneyDrop.h"
#include "world/player/Player.h"
#include "world/stacks/WeaponStackableBank.h"
#include "world/stations/PurchasableStation.h"
#include "world/stations/StationTrigger3D.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"
#include "world/tutorial/FTUEDashLine.h"
#include "world/upgrades/ArcadeIdleShopItem.h"
#include "world/upgrades/ArcadeIdleShopPopUp.h"
#include "world/upgrades/ArcadeIdleShopTap.h"
#include "world/upgrades/ShopItemButtons.h"
#include "world/upgrades/VendingMachineUpgradeStation.h"

#include <fmt/core.h>

using namespace VXArcadeIdle;
using FtueStage = ArcadeIdleGameEnums::FtueStage;

namespace {

// Read to decide whether a walk to a desk pays off and what still counts as unbought. An upgrade
// missing here would still be bought once a desk is open, because that goes by the buttons on
// show, but it would neither send the player there nor hold back HasBoughtEverything.
constexpr std::array UPGRADES {
    ProjectUpgrades::UPGRADE_ASSISTANT_PURCHASE_1,
    ProjectUpgrades::UPGRADE_ASSISTANT_PURCHASE_2,
    ProjectUpgrades::UPGRADE_ASSISTANT_PURCHASE_3,
    ProjectUpgrades::UPGRADE_CASHIER_PURCHASE_1,
    ProjectUpgrades::UPGRADE_ASSISTANT_SPEED,
    ProjectUpgrades::UPGRADE_ASSISTANT_CAPACITY,
    ProjectUpgrades::UPGRADE_PRODUCTION_SPEED,
    ProjectUpgrades::UPGRADE_PLAYER_CARRY_CAPACITY,
    ProjectUpgrades::VENDING_MACHINE_SPEED,
    ProjectUpgrades::VENDING_MACHINE_STOCK,
    ProjectUpgrades::CUSTOMER_SPEED,
    ProjectUpgrades::CUSTOMER_CAPACITY,
    ProjectUpgrades::VIP_POPULARITY,
};

/// Buttons that leave a pop-up without taking what it offers.
constexpr std::array LEAVING_BUTTONS { "Close", "NoThanks", "Later", "Continue", "Ok" };

/// How long a pad that did nothing is left alone.
constexpr float REFUSAL_SECONDS = 45;

// Read afresh on every call, so that two readings around a job tell whether it moved any money.
int64_t Cash()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney();
}

Currency Goods(std::string_view name)
{
    return Assets::Load<CurrencyData>(fmt::format("Configs/Shop/{}", name));
}

// Guns and ammunition share this one stack, so callers ask it by currency when they care which
// goods are in it.
Ref<WeaponStackableBank> Carried()
{
    return ArcadeIdleManager::Instance()->ArcadeIdlePlayer()->GetCarriedStack();
}

// The object is where the player walks and what a refusal is recorded against; the station is what
// happens there. A trigger with two stations gives two pads with one object, so refusing either
// leaves both alone.
struct Pad {
    Ref<SceneObject> object;
    Ref<Station> station;
};

// A snapshot of the pads that work at this moment. Stations that are gone, disabled or hidden are
// dropped here, so callers may use the station of a listed pad without a null check in the same
// turn.
std::vector<Pad> ListPads()
{
    std::vector<Pad> pads;
    for (const Ref<StationTrigger3D> trigger : Scenes::FindComponents<StationTrigger3D>()) {
        for (const Ref<Station> station : trigger->GetStations()) {
            if (station && station->IsEnabled() && station->GetObject()->IsActiveInHierarchy()) {
                pads.push_back({ trigger->GetObject(), station });
            }
        }
    }
    return pads;
}

float DistanceTo(Ref<SceneObject> object)
{
    const Vec3 player =
        ArcadeIdleManager::Instance()->ArcadeIdlePlayer()->GetObject()->GetPosition();
    // Height is left out: a pad 3 units off along one ground axis and 4 along the other is 5 away,
    // however high it sits.
    return glm::length(Maths::ProjectOnPlane(object->GetPosition() - player, Maths::UP));
}

/// What remains to be paid at a price spot that is still on offer.
std::optional<int64_t> Remaining(const PurchasableStation& spot)
{
    // A finished spot gives no value rather than 0, because 0 would pass every check of what can
    // be paid.
    if (spot.IsPurchaseCompleted()) {
        return {};
    }
    int64_t remaining = 0;
    for (const Cost& cost : spot.GetStationCosts()) {
        // A cost of 500 with 200 already paid in adds 300.
        remaining += cost.requiredAmount - spot.GetPurchaseProgressForCurrency(cost.currency);
    }
    return remaining;
}

/// The money that lies at a pad for the taking.
int64_t MoneyAt(const Pad& pad)
{
    // Stays null for a pad of any other kind, which then counts as holding nothing. An ammunition
    // tray is a collection station too, but only its cash is counted.
    Ref<StackableBank> bank;
    if (const auto collection = pad.station.As<CollectionStation>()) {
        bank = collection->GetStackableBank();
    } else if (pad.station.As<PreFilledCollectionStation>()) {
        bank = pad.station->GetObject()->GetComponentInChildren<StackableBank>();
    }
    return bank ? bank->GetCurrencyAmount(Goods("Cash")) : 0;
}

bool IsTill(const Pad& pad)
{
    return static_cast<bool>(pad.station->GetObject()->GetComponent<TiltProductionStation>());
}

/// The desk with every tab but the machines', which have a desk of their own beside them.
bool IsUpgradeDesk(const Pad& pad)
{
    const Ref<SceneObject> desk = pad.station->GetObject();
    // The name alone does not decide: the desk must also hang directly under a scene root, which
    // tells it from one of the same name deeper in the scene.
    return desk->GetName() == "UpgradeShop" && desk->GetParent()
        && desk->GetParent()->GetComponent<VXGameplay::SceneRoot>();
}

bool IsMachinesDesk(const Pad& pad)
{
    return static_cast<bool>(pad.station.As<VendingMachineUpgradeStation>());
}

// The upgrades sold at the machines' desk; ChooseJob uses this to pick which of the two desks to
// walk to.
bool IsMachineUpgrade(std::string_view id)
{
    return id == std::string_view(ProjectUpgrades::VENDING_MACHINE_SPEED)
        || id == std::string_view(ProjectUpgrades::VENDING_MACHINE_STOCK);
}

// A level bought with too little left for the next one at the video's discount leaves a free offer
// in its row, which hides the price until a video is watched. A player who watches none therefore
// buys a level only with that much to spare, and opens the shop only while the upgrade bought last
// is within that reach.

/// Whether buying the next level now leaves the price button in its row.
bool CanBuyWithoutVideo(std::string_view id)
{
    const auto upgrades = VXGameplay::UpgradeManager::Instance();
    if (!upgrades->IsRegistered(id) || upgrades->IsAtLevelCap(id)) {
        return false;
    }
    // Suppose this level costs 100 and the one after it would cost 120 at the discount: 220 in
    // cash is needed, since 219 would leave 119 and a free offer in the row. When this purchase
    // reaches the cap there is no next level to be offered, and 100 is enough.
    const int64_t price = upgrades->GetCost(id);
    const int next = upgrades->GetLevel(id) + 1;
    return price <= Cash()
        && (upgrades->GetUpgradeData(id)->IsAtLevelCap(next)
            || Cash() - price >= ShopItemButtonBase::Discounted(upgrades->GetCost(id, next)));
}

/// Whether the row of the upgrade bought last would show its price button if it were built now.
bool IsLastUpgradeWithinReach()
{
    const std::string last = Vexmoor::GetString(ShopItemButtonBase::LAST_PURCHASE_KEY, "");
    const auto upgrades = VXGameplay::UpgradeManager::Instance();
    // Each test is a case in which the row needs no further cash, and they run in this order so
    // that the cost is asked for only when the upgrade is registered and has a level left to buy.
    return last.empty() || !upgrades->IsRegistered(last) || upgrades->IsAtLevelCap(last)
        || Vexmoor::GetBool(ShopItemButtonBase::WAS_FREE_KEY, false, last)
        || Cash() >= ShopItemButtonBase::Discounted(upgrades->GetCost(last));
}

/// Of any tab, unlike the desk's badge, which heeds only the staff and the player.
bool CanAffordUpgrade()
{
    return IsLastUpgradeWithinReach() && std::ranges::any_of(UPGRADES, CanBuyWithoutVideo);
}

bool HasCashier()
{
    // Once this holds, customers in the queue no longer call the player to the till; it is then
    // only where the player waits when there is nothing better to do.
    return VXGameplay::UpgradeManager::Instance()->GetLevel(
               ProjectUpgrades::UPGRADE_CASHIER_PURCHASE_1)
        > 0;
}

/// The pad nearest to what the tutorial's line points at: the object's own, or that of the station
/// that it belongs to.
Ref<SceneObject> PadFor(Ref<SceneObject> target)
{
    // Climbs from the target to the root. At each step the object itself is tried before its
    // direct children, and because the next step is the parent, the target's siblings get their
    // turn there. With no pad anywhere, the target itself is walked to.
    for (Ref<SceneObject> node = target; node; node = node->GetParent()) {
        if (node->GetComponent<StationTrigger3D>()) {
            return node;
        }
        for (const Ref<SceneObject> child : node->GetChildren()) {
            if (child->IsActiveInHierarchy() && child->GetComponent<StationTrigger3D>()) {
                return child;
            }
        }
    }
    return target;
}

} // namespace

// Without playsLevels the visitor is never met, an offer that can be declined is declined, and
// both the joystick and the search for dropped money keep clear of the counter.
Shopkeeper::Shopkeeper(Timeline& timeline, StockAudit& audit, bool playsLevels)
    : m_timeline(timeline)
    , m_audit(audit)
    , m_playsLevels(playsLevels)
{
}

// Only pads that are active now count, and only if the whole remainder can be paid at once, so a
// spot in an area still locked does not make this true.
bool Shopkeeper::CanAffordAnything()
{
    const int64_t cash = Cash();
    for (const Pad& pad : ListPads()) {
        const auto spot = pad.station.As<PurchasableStation>();
        const auto remaining = spot ? Remaining(*spot) : std::nullopt;
        if (remaining && *remaining <= cash) {
            return true;
        }
    }
    return CanAffordUpgrade();
}

bool Shopkeeper::CanAffordRack()
{
    const int64_t cash = Cash();
    return std::ranges::any_of(ListPads(), [cash](const Pad& pad) {
        const auto spot = pad.station.As<PurchasableStation>();
        const auto remaining = spot ? Remaining(*spot) : std::nullopt;
        // The purchase handler sits two levels above the spot, on the same object whose name
        // ChooseJob gives to a purchase.
        return remaining && *remaining <= cash
            && spot->GetObject()->GetParent()->GetParent()->GetComponent<GunRackPurchaseHandler>();
    });
}

std::vector<std::string> Shopkeeper::ListUnbought()
{
    std::vector<std::string> left;
    const auto upgrades = VXGameplay::UpgradeManager::Instance();
    for (const char* id : UPGRADES) {
        if (upgrades->IsRegistered(id) && !upgrades->IsAtLevelCap(id)) {
            left.push_back(fmt::format("{} at level {}", id, upgrades->GetLevel(id)));
        }
    }
    // Hidden spots are included, since those of areas not yet opened would otherwise be overlooked
    // and the shop would count as bought out too early.
    for (const auto spot : Scenes::FindComponents<PurchasableStation>(Inactive::INCLUDE)) {
        if (!spot->IsPurchaseCompleted()) {
            left.push_back(spot->GetObject()->GetPath());
        }
    }
    return left;
}

bool Shopkeeper::HasBoughtEverything()
{
    return ListUnbought().empty();
}

// True when a pop-up was answered or a job was carried out. False when there was no job, its pad
// could not be reached, or something it relied on vanished; the caller can simply take another
// turn.
bool Shopkeeper::TakeTurn()
{
    if (!m_joystick) {
        const auto player = ArcadeIdleManager::Instance()->ArcadeIdlePlayer();
        m_joystick.emplace(player->GetObject(), Scenes::FindObject("Shop/PlayerCamera"));
    }
    // What the turn looked at may go while it runs, as a pooled drop or a customer does; then the
    // next turn looks again.
    try {
        if (AnswerPopUp()) {
            return true;
        }
        const std::optional<Job> job = ChooseJob();
        const Currency ammo = Goods("Ammo");
        // Taken before the job so that a drop shows afterwards: 12 carried before and 4 after
        // means 8 went onto a rack.
        const int64_t ammoCarried = Carried()->GetCurrencyAmount(ammo);
        const bool hasDone = job && Do(*job);
        // Carried ammunition goes nowhere but onto its racks.
        if (!m_hasStockedAmmo && Carried()->GetCurrencyAmount(ammo) < ammoCarried) {
            m_hasStockedAmmo = true;
            m_timeline.AddSight("ammunition is stocked on its rack");
        }
        return hasDone;
    } catch (const DeadReference&) {
        // The exception may come in the middle of a touch, and a finger left down would carry over
        // into the next turn.
        m_finger.Release();
        return false;
    }
}

// True means that the turn is used up. False lets the turn go on to a job, which also happens when
// a pop-up is open but none of its known buttons could be tapped.
bool Shopkeeper::AnswerPopUp()
{
    if (IsAdOnScreen(platform::AdKind::INTERSTITIAL)) {
        m_timeline.Add("an interstitial shows");
        if (!CloseInterstitial()) {
            throw std::runtime_error("the interstitial does not close");
        }
        return true;
    }
    const std::vector<Ref<VXCore::PopUpBase>> popUps = Scenes::FindComponents<VXCore::PopUpBase>();
    if (popUps.empty()) {
        return false;
    }
    // One pop-up a turn: the last one found. Any others are looked at again in later turns.
    const Ref<VXCore::PopUpBase> popUp = popUps.back();
    const Ref<SceneObject> object = popUp->GetObject();
    const auto tapWhenShown = [&](std::string_view name) {
        const Ref<SceneObject> button = object->Find("#" + std::string(name));
        // A pop-up may still be coming in when it is found, so its button gets up to three seconds
        // to become reachable.
        if (button && StepUntil([&] { return Finger::CanReach(button); }, 3)) {
            m_finger.Tap(button);
            return true;
        }
        return false;
    };

    if (popUp.As<ArcadeIdleShopPopUp>()) {
        // There is no return here: once the buying is over, the loop below finds the button that
        // closes the shop.
        BuyUpgrades(object);
    } else if (popUp.As<ArcadeIdleMinigamePopUp>()
        && (m_playsLevels || !object->Find("#NoThanks")->IsActiveInHierarchy())
        && tapWhenShown("Play")) {
        // The first offer cannot be turned down.
        StepSeconds(1);
        return true;
    }
    for (const char* name : LEAVING_BUTTONS) {
        if (object->Find(std::string("#") + name) && tapWhenShown(name)) {
            // Waits for the pop-up to be destroyed or hidden, so that the next turn does not
            // answer it twice. A timeout is ignored, because that turn will find the pop-up again.
            static_cast<void>(
                StepUntil([&] { return !object || !object->IsActiveInHierarchy(); }, 3));
            return true;
        }
    }
    return false;
}

// Goes through the tabs in order and buys in each until nothing more is on offer, scrolling when
// an offer is out of reach. The caller has to close the shop afterwards.
void Shopkeeper::BuyUpgrades(Ref<SceneObject> shop)
{
    constexpr int MOST_SCROLLS = 6;
    // Counts every pass over a tab's list, purchases, videos and scrolls alike, so a button that
    // stays buyable after its tap cannot hold the loop for ever.
    constexpr int MOST_TAPS = 100;
    StepSeconds(1);
    const std::vector<Ref<ArcadeIdleShopTap>> tabs =
        shop->GetComponentsInChildren<ArcadeIdleShopTap>();
    for (size_t index = 0; index < tabs.size(); ++index) {
        if (!tabs[index] || !Finger::CanReach(tabs[index]->GetObject())) {
            continue;
        }
        m_finger.Tap(tabs[index]->GetObject());
        StepSeconds(0.5f);
        // Insertion succeeds only the first time, so each tab enters the timeline once however
        // often the shop is opened.
        if (m_seenTabs.insert(index).second) {
            m_timeline.AddSight(fmt::format("the upgrade shop's tab {}", index + 1));
        }
        // The list scrolls: what is below comes up under a drag.
        for (int scrolls = 0, taps = 0; scrolls <= MOST_SCROLLS && taps < MOST_TAPS; ++taps) {
            // Looked up again on each pass, since a purchase can swap a row's price button for
            // another kind.
            const auto buttons = shop->GetComponentsInChildren<ShopItemButtonNormal>();
            const auto isOnOffer = [](const auto& button) {
                return button->CanPurchase() && CanBuyWithoutVideo(button->GetUpgradeID());
            };
            const auto buyable = std::ranges::find_if(buttons, [&](const auto& button) {
                return isOnOffer(button) && Finger::CanReach(button->GetObject());
            });
            if (buyable != buttons.end()) {
                // The cost has to be read before the tap, after which the button may already show
                // the next level's price.
                m_audit.ExpectSpending((*buyable)->GetCost(false));
                m_finger.Tap((*buyable)->GetObject());
                StepSeconds(0.5f);
                continue;
            }
            // A standing free offer hides the price, and only a video takes it. Buying as above
            // never leaves one, but a save may hold one already.
            const auto frees = shop->GetComponentsInChildren<ShopItemButtonFree>();
            const auto free = std::ranges::find_if(frees, [](const auto& button) {
                return button->CanPurchase() && Finger::CanReach(button->GetObject());
            });
            if (free != frees.end()) {
                m_finger.Tap((*free)->GetObject());
                if (!WatchVideo()) {
                    throw std::runtime_error("the video for a free upgrade never came");
                }
                m_timeline.Add("watched a video for a free upgrade");
                StepSeconds(0.5f);
                continue;
            }
            // The buttons include those scrolled out of reach, so this ends the tab only when no
            // row has an offer left; otherwise the offer is further along and the list is dragged.
            if (std::ranges::none_of(buttons, isOnOffer) && frees.empty()) {
                break;
            }
            const Vec2 middle = Finger::PositionOf(shop->Find("#List"));
            // The drag is centred on the list and 300 long: with the middle at 600 it runs from
            // 450 to 750.
            m_finger.Press(middle - Vec2(0, 150));
            m_finger.DragTo(middle + Vec2(0, 150), 12);
            m_finger.Release();
            StepSeconds(0.5f);
            ++scrolls;
        }
    }
}

// The order of the blocks is the order of priority, and the first that fits wins. Each job carries
// its own test for whether staying is still worthwhile and a longest stay in seconds.
std::optional<Shopkeeper::Job> Shopkeeper::ChooseJob()
{
    // Expired refusals go first, so that their pads can be chosen again in this very turn.
    std::erase_if(m_refused, [](const auto& refusal) { return refusal.second < Time::Real(); });
    const auto isRefused = [&](Ref<SceneObject> pad) {
        return std::ranges::any_of(
            m_refused, [&](const auto& refusal) { return refusal.first == pad; });
    };
    const std::vector<Pad> pads = ListPads();
    const auto nearest =
        [&](const std::function<bool(const Pad&)>& isWanted) -> std::optional<Pad> {
        std::optional<Pad> found;
        for (const Pad& pad : pads) {
            // Refused pads are passed over before the caller's test runs. Of two pads equally far
            // away, the one listed first is kept.
            if (!isRefused(pad.object) && isWanted(pad)
                && (!found || DistanceTo(pad.object) < DistanceTo(found->object))) {
                found = pad;
            }
        }
        return found;
    };

    if (const auto money = nearest([](const Pad& pad) { return MoneyAt(pad) > 0; })) {
        return Job { "collect the money", money->object,
            [pad = *money] { return MoneyAt(pad) > 0; }, 10 };
    }

    // What VIPs drop lies on the floor until somebody walks over it.
    std::optional<Ref<SceneObject>> drop;
    const auto counter = Scenes::FindComponent<MinigameStation>();
    // Do steers the joystick around the counter when no levels are played, so money lying this
    // close to it is not worth setting out for.
    const auto isByCounter = [&](Ref<SceneObject> object) {
        constexpr float BESIDE = 3.5f;
        return !m_playsLevels && counter
            && glm::distance(object->GetPosition(), counter->GetObject()->GetPosition()) < BESIDE;
    };
    for (const Ref<MoneyDrop> note : Scenes::FindComponents<MoneyDrop>()) {
        if (!isRefused(note->GetObject()) && !isByCounter(note->GetObject())
            && (!drop || DistanceTo(note->GetObject()) < DistanceTo(*drop))) {
            drop = note->GetObject();
        }
    }
    if (drop) {
        // Walking over the money is the whole job, so the test is false from the start and there
        // is no stay.
        return Job { "pick up dropped money", *drop, [] { return false; }, 0 };
    }

    const auto tutorial = ArcadeIdleFTUEManager::Instance();
    // While this stage is open the block returns in every case, so buying, meeting visitors and
    // ordinary stocking all wait until it is over.
    if (!tutorial->IsFTUEStageComplete(FtueStage::INITIAL_CUSTOMERS)) {
        const auto lines = Scenes::FindComponents<FTUEDashLine>();
        if (lines.empty() || !lines.front()->GetTarget()) {
            // The job has no pad, so Do stays where it is for half a second before the line is
            // looked for again.
            return Job { "wait for the tutorial", {}, [] { return true; }, 0.5f };
        }
        const Ref<FTUEDashLine> line = lines.front();
        const Ref<SceneObject> target = line->GetTarget();
        // A rack is filled from what is carried, so empty arms go back to the table first.
        const Ref<SceneObject> pad = PadFor(target);
        const auto station = pad->GetComponent<StationTrigger3D>();
        const bool isRack = station && !station->GetStations().empty()
            && station->GetStations().front().As<GunRackDepositStation>();
        if (isRack && Carried()->GetNumStacked() == 0) {
            if (const auto table = nearest([](const Pad& pad) {
                    return static_cast<bool>(pad.station.As<GunProductionStation>());
                })) {
                return Job { "make goods for the tutorial", table->object,
                    [] { return !Carried()->ReachedLimit(); }, 30 };
            }
        }
        // Ends as soon as the line moves to another target or disappears, which is how the
        // tutorial shows that the step is done.
        return Job { "follow the line to " + target->GetName(), pad,
            [line, target] { return line && line->GetTarget() == target; }, 10 };
    }

    const Ref<ClientQueue> queue = ClientQueue::Reference;
    if (!HasCashier() && queue && queue->NumQueuedClients() > 0) {
        if (const auto till = nearest(IsTill)) {
            return Job { "serve at the till", till->object,
                [queue] { return queue && queue->NumQueuedClients() > 0; }, 20 };
        }
    }

    const int64_t cash = Cash();
    std::optional<Pad> spot;
    std::optional<int64_t> cheapest;
    for (const Pad& pad : pads) {
        const auto station = pad.station.As<PurchasableStation>();
        const auto remaining = station ? Remaining(*station) : std::nullopt;
        // The cheapest spot wins, not the nearest: with 500 in cash and spots that need 450 and
        // 300, the one for 300 is bought first. A spot that could only be paid in part is not
        // started.
        if (remaining && *remaining <= cash && !isRefused(pad.object)
            && (!cheapest || *remaining < *cheapest)) {
            spot = pad;
            cheapest = remaining;
        }
    }
    if (spot) {
        const auto station = spot->station.As<PurchasableStation>();
        return Job { "buy " + spot->station->GetObject()->GetParent()->GetParent()->GetName(),
            spot->object,
            [station] { return station && !station->IsPurchaseCompleted() && Cash() > 0; }, 30,
            true };
    }

    if (CanAffordUpgrade()) {
        // CanAffordUpgrade has just found something to buy, so if nothing outside the machines'
        // upgrades qualifies, it must be one of theirs, and only their desk sells it.
        const bool isForMachinesOnly = std::ranges::none_of(UPGRADES,
            [](std::string_view id) { return !IsMachineUpgrade(id) && CanBuyWithoutVideo(id); });
        if (const auto desk = nearest(isForMachinesOnly ? IsMachinesDesk : IsUpgradeDesk)) {
            return Job { "open the upgrade shop", desk->object,
                [] { return Scenes::FindComponents<VXCore::PopUpBase>().empty(); }, 3, true };
        }
    }

    if (m_playsLevels) {
        const auto visitor = CustomerGenerator::Instance()->MinigameCustomer();
        if (visitor && visitor->ReadyForMinigame() && counter) {
            return Job { "meet the visitor", counter->GetObject(),
                [] { return Scenes::FindComponents<VXCore::PopUpBase>().empty(); }, 5 };
        }
    }

    const Ref<WeaponStackableBank> carried = Carried();
    // Guns are put away before ammunition when both are carried.
    for (const char* kind : { "Gun", "Ammo" }) {
        const Currency goods = Goods(kind);
        if (carried->GetCurrencyAmount(goods) == 0) {
            continue;
        }
        const auto hasRoom = [goods](const Pad& pad) {
            const auto rack = pad.station.As<GunRackDepositStation>();
            return rack && rack->GetStackableBank()->IsCurrencyAccepted(goods)
                && rack->GetStackableBank()->HowMuchCanAcceptOf(goods) != 0;
        };
        if (const auto rack = nearest(hasRoom)) {
            // The test keeps its own copies of the rack and of hasRoom, because it runs in Do,
            // after the locals of this method are gone.
            return Job { fmt::format("stock a rack with {}", kind), rack->object,
                [carried, goods, hasRoom, rack = *rack] {
                    return carried->GetCurrencyAmount(goods) > 0 && hasRoom(rack);
                },
                15 };
        }
    }

    // Ammunition builds up in the machines' trays by itself. It is worth the walk once a tray holds
    // what the racks that sell it have room for, or all that it can.
    const Currency ammo = Goods("Ammo");
    int64_t ammoRoom = 0;
    for (const Pad& pad : pads) {
        const auto rack = pad.station.As<GunRackDepositStation>();
        if (rack && rack->GetStackableBank()->IsCurrencyAccepted(ammo)) {
            // A negative answer counts as no room, so that it cannot cancel out the room on
            // another rack: 8, -1 and 4 make 12.
            ammoRoom += std::max(rack->GetStackableBank()->HowMuchCanAcceptOf(ammo), 0);
        }
    }
    // Gives the tray only if its parent is an ammunition machine, and null for every other pad,
    // including the stations where cash is collected.
    const auto trayOf = [](const Pad& pad) -> Ref<StackableBank> {
        const auto tray = pad.station.As<CollectionStation>();
        const Ref<SceneObject> machine = tray ? tray->GetObject()->GetParent() : nullptr;
        return machine && machine->GetComponent<AmmoVendingMachineStation>()
            ? tray->GetStackableBank()
            : nullptr;
    };
    if (ammoRoom > 0 && !carried->ReachedLimit()) {
        const auto isStocked = [&](const Pad& pad) {
            const Ref<StackableBank> tray = trayOf(pad);
            const int64_t held = tray ? tray->GetCurrencyAmount(ammo) : 0;
            // With room for 20 on the racks, a tray holding 12 of a possible 30 is left to fill,
            // one holding 20 is fetched, and so is one that is full at 12.
            return held > 0 && (held >= ammoRoom || tray->ReachedLimit());
        };
        if (const auto machine = nearest(isStocked)) {
            return Job { "fetch ammunition", machine->object,
                [carried, ammo, tray = trayOf(*machine)] {
                    return tray && tray->GetCurrencyAmount(ammo) > 0 && !carried->ReachedLimit();
                },
                15 };
        }
    }

    if (!carried->ReachedLimit()) {
        const auto isMaker = [](const Pad& pad) {
            return static_cast<bool>(pad.station.As<GunProductionStation>());
        };
        if (const auto table = nearest(isMaker)) {
            return Job { "make goods", table->object,
                [carried] { return !carried->ReachedLimit(); }, 30 };
        }
    }
    if (const auto till = nearest(IsTill)) {
        // The last resort, whether or not there is a cashier; its test never ends it, so it lasts
        // five seconds unless a pop-up opens.
        return Job { "wait at the till", till->object, [] { return true; }, 5 };
    }
    return {};
}

// False only when the pad could not be reached. A stay that ran out of time still counts as done,
// and the next turn decides again from what it finds.
bool Shopkeeper::Do(const Job& job)
{
    // Only a play-through that plays levels steps on the counter, whose first offer cannot be
    // turned down.
    if (!m_playsLevels) {
        const auto counter = Scenes::FindComponent<MinigameStation>();
        // Set anew for each job; with no counter in the scene, the empty value means that there is
        // nothing to avoid.
        m_joystick->Avoid(
            counter ? std::optional(counter->GetObject()->GetPosition()) : std::nullopt);
    }
    m_lastJob = job.what;
    if (job.pad && !m_joystick->WalkTo(job.pad->GetPosition(), 25)) {
        m_refused.emplace_back(job.pad, Time::Real() + REFUSAL_SECONDS);
        return false;
    }
    // Read after the walk, so that money picked up on the way does not hide whether the pad itself
    // took any.
    const int64_t cash = Cash();
    static_cast<void>(StepUntil(
        [&] {
            // An open pop-up ends the stay early, since only the next turn can answer it.
            return !job.isWorthStaying() || !Scenes::FindComponents<VXCore::PopUpBase>().empty();
        },
        job.longest));
    // A price spot that takes nothing, and a desk that opens nothing, are left be for a while.
    if (job.spends && Cash() == cash && Scenes::FindComponents<VXCore::PopUpBase>().empty()) {
        // Without this, the same affordable spot or desk would be chosen turn after turn and keep
        // the jobs below it from being reached.
        m_refused.emplace_back(job.pad, Time::Real() + REFUSAL_SECONDS);
    }
    return true;
}
