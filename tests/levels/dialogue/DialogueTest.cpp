/*
 * Checks the dialogues that ship with the game and the two ways of playing one, the panel and the
 * numbered tree buttons. The shipped ones are walked as data, node by node, and then shown on the
 * panel to measure their texts. A small dialogue with deliberate mistakes shows how both players
 * treat a bad link. What they announce is collected through events into one list, whose order the
 * tests compare.
 */
#include "core/localisation/TextKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/data/CustomerData.h"
#include "levels/dialogue/DialoguePanel.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/dialogue/DialogueTreeController.h"
#include "support/Finger.h"
#include "support/Haggler.h"
#include "support/PlayTest.h"
#include "world/events/GameplayEvents.h"

using namespace DialogueActions;
using testing::ElementsAre;

namespace {

std::vector<AssetRef<BuyingCustomerData>> ShippedCustomers()
{
    std::vector<AssetRef<BuyingCustomerData>> customers;
    for (const std::string& file : Assets::ListFiles("Configs/Customers/Buying")) {
        // The asset name is the file's path without its extension, so everything from the last dot
        // on is cut.
        customers.push_back(Assets::Load<BuyingCustomerData>(file.substr(0, file.rfind('.'))));
    }
    // A fixed count keeps the tests from passing on an empty or shortened list, over which their
    // loops would check little or nothing.
    EXPECT_EQ(customers.size(), 20);
    return customers;
}

// Checks one node against its customer's item and against the whole dialogue, because links and
// endings can only be judged by what they lead to.
void CheckNode(const BuyingCustomerData& customer, const DialogueNodeData& node)
{
    const DialogueContainer& dialogue = *customer.dialogueContainer;
    const bool isOverrated = node.action == BUY_OVERRATED || node.action == REJECT_OVERRATED;
    const bool isUnderrated = node.action == BUY_UNDERRATED || node.action == REJECT_UNDERRATED;
    // A price of 120 for an item worth 100 gives 20, which suits an overrated ending and fails an
    // underrated one. A margin of 0 fails both.
    const int margin = node.customGameData.finalPrice - customer.shopItem->estimatedValue;

    // Holds both ways: an ending offers no answers, and a node without answers must be an ending,
    // or the player would be stuck there.
    EXPECT_EQ(node.connections.empty(), isOverrated || isUnderrated);
    EXPECT_TRUE(!isOverrated || margin > 0);
    EXPECT_TRUE(!isUnderrated || margin < 0);
    EXPECT_TRUE(
        node.action.empty() || DialogueSystemConfig::Instance()->IsValidAction(node.action));
    // From any node some ending must be within reach, which also rules out loops without a way
    // out. An ending counts as reaching itself.
    EXPECT_TRUE(std::ranges::any_of(
        std::array { BUY_OVERRATED, BUY_UNDERRATED, REJECT_OVERRATED, REJECT_UNDERRATED },
        [&](auto ending) { return FindAnswers(dialogue, node, ending).has_value(); }));

    // Nodes that inspect the item are excused from having texts, as are the answers on them.
    EXPECT_TRUE(node.action == INSPECT || TextKey::Exists(node.textLocId));
    for (const NodeLinkData& link : node.connections) {
        EXPECT_TRUE(dialogue.FindDialogue(link.targetNodeGuid)) << link.targetNodeGuid;
        EXPECT_TRUE(node.action == INSPECT || TextKey::Exists(link.textLocId)) << link.textLocId;
    }
}

using ShippedDialogues = EngineTest;

TEST_F(ShippedDialogues, CanAlwaysEndHaveTheirTextsAndJudgeByTheItemsValue)
{
    for (const auto& customer : ShippedCustomers()) {
        SCOPED_TRACE(customer->GetName());
        const DialogueContainer& dialogue = *customer->dialogueContainer;
        // Stops the test here if there is no entry, since the next lines dereference it.
        ASSERT_TRUE(dialogue.GetEntryDialogue());
        for (const std::string& action : DialogueSystemConfig::Instance()->Actions()) {
            EXPECT_TRUE(FindAnswers(dialogue, *dialogue.GetEntryDialogue(), action)) << action;
        }
        for (const DialogueNodeData& node : dialogue.dialogueNodeData) {
            SCOPED_TRACE(node.id);
            CheckNode(*customer, node);
        }
    }
}

// Link 0 spells its key with a slash, link 1 points to a node that does not exist, link 2 leads
// back to the same node and link 3 leads on. The second node has a single empty link.
constexpr std::string_view ODD_DIALOGUE = R"({
    "type": "DialogueContainer", "entryDialogGuid": "first",
    "dialogueNodeData": [
        { "id": "first", "textLocId": "<none>", "action": "Unlisted", "connections": [
            { "textLocId": "Button/Done", "targetNodeGuid": "first" },
            { "textLocId": "Button.Done", "targetNodeGuid": "missing" },
            { "textLocId": "Button.Done", "targetNodeGuid": "first" },
            { "textLocId": "Button.Undo", "targetNodeGuid": "last" } ] },
        { "id": "last", "textLocId": "Button.Done", "action": "Wave", "connections": [{}] } ] })";

class Dialogue : public PlayTest {
protected:
    Dialogue() { WriteAsset("Odd.json", ODD_DIALOGUE); }

    Tracked m_owner;
    std::vector<std::string> m_heard;
};

TEST_F(Dialogue, ThePanelAddsButtonsAndLeavesOutAnAnswerThatLeadsNowhere)
{
    OpenStage(0, 0);
    ASSERT_TRUE(WaitForAnswers());
    // Subscribing after the stage's own dialogue has begun keeps its first node out of the list.
    GameplayEvents::DialogueProcessed.Subscribe(
        &m_owner, [&](const DialogueNodeData& node) { m_heard.push_back(node.id); });
    GameplayEvents::DialogueActionTriggered.Subscribe(
        &m_owner, [&](const std::string& action) { m_heard.push_back(action); });
    GameplayEvents::SendStartDialogue(Assets::Load<DialogueContainer>("Odd"));

    const Ref<SceneObject> screen = Scenes::FindComponent<DialoguePanel>()->GetObject();
    std::vector<std::string> shown;
    for (const Ref text : screen->Find("Options")->GetComponentsInChildren<Text>()) {
        shown.push_back(text->GetText());
    }
    EXPECT_THAT(shown, ElementsAre("Done", "Done", "Undo"));
    EXPECT_FALSE(screen->Find("Bubble")->IsActive());
    EXPECT_EQ(m_log.TakeErrors("leads to no node"), 1);

    // The second tap comes while the answers fade.
    StepSeconds(0.5f);
    // Child 3 stands for link 3, which leads to "last", although just three answers are shown.
    // Child 0 would lead back to "first", so a tap on it that counted would add a third entry.
    Finger().Tap(screen->Find("Options")->GetChild(3));
    Finger().Tap(screen->Find("Options")->GetChild(0));
    ASSERT_TRUE(StepUntil([&] { return m_heard.size() > 1; }));
    EXPECT_THAT(m_heard, ElementsAre("first", "last"));
}

TEST_F(Dialogue, EveryLineAndAnswerFitsThePanel)
{
    OpenStage(0, 0);
    ASSERT_TRUE(WaitForAnswers());
    // Without the stage, an ending ends nothing.
    Scenes::FindObject("Buying")->DestroyImmediately();
    for (const auto& customer : ShippedCustomers()) {
        for (const DialogueNodeData& node : customer->dialogueContainer->dialogueNodeData) {
            GameplayEvents::SendResumeDialogue(customer->dialogueContainer, node);
            StepSeconds(0.7f);
            EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
        }
    }
}

TEST_F(Dialogue, NumberedButtonsWalkATree)
{
    OpenStage(0, 0);
    LoadObjects(R"([{ "name": "Tree", "components": { "DialogueTreeController": {}, "Text": {},
        "Button": {}, "DialogueTreeButton": { "number": 3, "button": ".", "buttonText": "." } } }])");
    DialogueTreeEvents::NewDialogueNodeSetup.Subscribe(
        &m_owner, [&](const DialogueNodeData& node) { m_heard.push_back(node.id); });
    DialogueTreeEvents::PlayActionInNode.Subscribe(
        &m_owner, [&](const std::string& action) { m_heard.push_back(action); });
    DialogueTreeEvents::LastNodeReached.Subscribe(&m_owner, [&] { m_heard.emplace_back("end"); });

    Get<DialogueTreeController>("Tree")->SetNewDialogue(Assets::Load<DialogueContainer>("Odd"));
    // Buttons count from 0, so 1 picks the link to the missing node: it logs an error and the walk
    // stays on "first". The button made above has number 3 and takes the link to "last"; its
    // second press ends the walk.
    DialogueTreeEvents::ButtonTreePressed.Send(1);
    EXPECT_EQ(m_log.TakeErrors("leads to no node"), 1);
    Get<Button>("Tree")->OnClick().Send();
    Get<Button>("Tree")->OnClick().Send();

    EXPECT_THAT(m_heard, ElementsAre("first", "last", "Wave", "end"));
    // The last node has no link 3, so the button keeps the text it had on the first.
    EXPECT_EQ(Get<Text>("Tree")->GetText(), "Undo");
}

} // namespace
