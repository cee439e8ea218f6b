/*
 * Plays the buying stage through its screens: it finds a button, taps it and waits for the
 * gameplay event that proves the game took the tap. All waiting goes through `WaitUntil`, which
 * also closes interstitials. `TalkUntil` plans its whole route with `FindAnswers` on the
 * dialogue's data, then walks it one answer at a time, with `FindFlaw` standing in for the answer
 * at an inspection. A step that fails ends the action with false.
 */
#include "support/Haggler.h"

#include "engine/physics/Collider.h"
#include "levels/dialogue/DialoguePanel.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/inspection/InspectionMinigame.h"
#include "levels/inspection/MagnifyingGlassController.h"
#include "presentation/screens/VipOfferScreen.h"
#include "support/AdViewer.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "world/events/GameplayEvents.h"

#include <deque>
#include <set>

namespace {

// An interstitial is dealt with before the condition is, so true means that the condition was met
// with none on the screen.
bool WaitUntil(const std::function<bool()>& condition)
{
    const auto isAdUp = [] { return IsAdOnScreen(platform::AdKind::INTERSTITIAL); };
    // The 15 seconds start afresh after each interstitial that is closed.
    while (StepUntil([&] { return isAdUp() || condition(); }, 15)) {
        if (!isAdUp()) {
            return true;
        }
        if (!CloseInterstitial()) {
            return false;
        }
    }
    return false;
}

/// The object at `path` under that component's, once a finger can reach it; else none.
template <class Owner>
Ref<SceneObject> WaitForButton(std::string_view path)
{
    Ref<SceneObject> button;
    // Owner and button are looked up again on each check, as the screen may open only while this
    // waits.
    const bool isThere = WaitUntil([&] {
        const Ref<Owner> owner = Scenes::FindComponent<Owner>();
        button = owner ? owner->GetObject()->Find(path) : nullptr;
        return button && button->IsActiveInHierarchy() && Finger::CanReach(button);
    });
    // The variable may still hold a button that was found but could not be reached.
    return isThere ? button : nullptr;
}

/// Does `action`, and then waits until `event` has been sent since it began.
template <class... Arguments>
bool ActAndAwait(Event<Arguments...>& event, const std::function<bool()>& action)
{
    // The subscription comes before the action, because the action runs frames itself and the
    // event may be sent during them.
    Tracked listener;
    bool wasSent = false;
    event.Subscribe(&listener, [&](Arguments...) { wasSent = true; });
    return action() && WaitUntil([&] { return wasSent; });
}

bool Tap(Ref<SceneObject> button)
{
    if (!button) {
        return false;
    }
    Finger().Tap(button);
    return true;
}

// Gives the first collider with the flaw's tag, or an empty reference, on which the drag gives up.
// The inspection must be in the scene already.
Ref<SceneObject> FindInspectedFlaw()
{
    const auto inspection = Scenes::FindComponent<InspectionMinigame>();
    for (const Ref collider : inspection->GetComponentsInChildren<Collider>()) {
        if (collider->GetObject()->HasTag(MagnifyingGlassController::FLAW_TAG)) {
            return collider->GetObject();
        }
    }
    return {};
}

} // namespace

// Searches breadth first, so the first match has the fewest answers. If answer 1 leads to a node
// whose answer 0 has the action, the result is {1, 0}. A start node that has the action itself
// gives an empty list, which is not the same as no way at all.
std::optional<std::vector<int>> FindAnswers(
    const DialogueContainer& dialogue, const DialogueNodeData& node, std::string_view action)
{
    std::deque<std::pair<const DialogueNodeData*, std::vector<int>>> open { { &node, {} } };
    // Each node is queued once, so a dialogue that loops back on itself still ends the search.
    std::set<const DialogueNodeData*> seen { &node };
    for (; !open.empty(); open.pop_front()) {
        const auto [current, answers] = open.front();
        if (current->action == action) {
            return answers;
        }
        for (int i = 0; i < std::ssize(current->connections); ++i) {
            // A connection that leads to no node is skipped, but still counts in the numbering of
            // the answers.
            const DialogueNodeData* next = dialogue.GetNextDialogue(*current, i);
            if (next && seen.insert(next).second) {
                open.emplace_back(next, answers).second.push_back(i);
            }
        }
    }
    return std::nullopt;
}

bool WaitForAnswers()
{
    return static_cast<bool>(WaitForButton<DialoguePanel>("Options/Option1"));
}

bool ChooseAnswer(int index)
{
    if (!WaitForAnswers()) {
        return false;
    }
    return ActAndAwait(GameplayEvents::DialogueProcessed, [index] {
        const auto panel = Scenes::FindComponent<DialoguePanel>();
        // The index counts the children of `Options` from 0, as `FindAnswers` does with
        // connections.
        return Tap(panel->GetObject()->Find("Options")->GetChild(index));
    });
}

bool TalkUntil(std::string_view action)
{
    if (!WaitForAnswers()) {
        return false;
    }
    const auto dialogue = PersistencyManager::Instance()->BuyingCustomerData()->dialogueContainer;
    const DialogueNodeData* node = Scenes::FindComponent<DialoguePanel>()->CurrentDialogue();
    const auto answers = FindAnswers(*dialogue, *node, action);
    // The answers are taken in order, up to the first that fails. An empty list succeeds without a
    // tap, as the dialogue is already where it should be.
    return answers && std::ranges::all_of(*answers, [&](int answer) {
        // Read before `node` moves on, as it is the node being left that decides between
        // inspecting and tapping.
        const bool isInspecting = node->action == DialogueActions::INSPECT;
        node = dialogue->GetNextDialogue(*node, answer);
        return isInspecting ? FindFlaw() : ChooseAnswer(answer);
    });
}

bool DragGlassToFlaw()
{
    Ref<MagnifyingGlassController> glass;
    // The glass may appear before it can be moved, and a drag made too early would be lost.
    const bool isFree = WaitUntil([&] {
        glass = Scenes::FindComponent<MagnifyingGlassController>();
        return glass && glass->CanMove();
    });
    const Ref<SceneObject> flaw = isFree ? FindInspectedFlaw() : nullptr;
    if (!flaw) {
        return false;
    }

    // Like a player, it closes in by eye: a little of the remaining way in each frame.
    const Vec2 screen = Engine::Get().GetScreenSize();
    // Measured in the glass's own space and without depth, so only the offset across the view
    // counts.
    const auto wayLeft = [&] {
        return Vec2(glass->GetObject()->InverseTransformPoint(flaw->GetPosition()));
    };
    Finger finger;
    finger.Press(screen * Vec2(0.5f, 0.4f));
    for (int frame = 0; frame < 45; ++frame) {
        // The screen's width turns the offset into pixels: 0.5 on a screen 1000 wide drags 60. The
        // offset is measured anew each frame, so the steps shrink as the glass closes in.
        finger.DragBy(wayLeft() * screen.x * 0.12f);
    }
    finger.Release();
    // Measured after the release, which runs a frame of its own, so the glass must have stayed on
    // the flaw.
    return glm::length(wayLeft()) < 0.03f;
}

bool FindFlaw()
{
    return ActAndAwait(GameplayEvents::InspectionFinished, DragGlassToFlaw);
}

bool AcceptVip()
{
    return ActAndAwait(GameplayEvents::MinigameStart, [] {
        const Ref<SceneObject> accept = WaitForButton<VipOfferScreen>("Offer/Accept");
        // Asked before the tap, since the offer may be gone afterwards.
        const bool costsVideo = accept && accept->Find("Video")->IsActive();
        return Tap(accept) && (!costsVideo || WatchVideo());
    });
}

bool RejectVip()
{
    return ActAndAwait(GameplayEvents::MinigameStart,
        [] { return Tap(WaitForButton<VipOfferScreen>("Offer/Reject")); });
}
