/*
 * Plays through the guild master's dialogues and his panel zone on one client. The stored keys
 * decide which dialogue he offers, the first meeting and then the boss one, and his ordinary
 * Interact object comes back when none is on offer. Tests act as the player by running his
 * VendorTriggers and clicking through the dialogue window, then read the stored keys and what he
 * offers next. Make has to be called first in each test, because it fills the pointers the helpers
 * use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "realtime/MessageInfo.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/objects/GuildMasterController.h"
#include "src/dungeon/objects/GuildMasterDialogueController.h"
#include "src/dungeon/objects/GuildMasterUIEvent.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/ui/DialogueWindowController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using dungeon::GuildMasterDialogueController;

// The hub's guild master as his template builds him, with the dialogue window, for an account
// whose store holds the given keys.
class GuildMaster : public ::testing::Test {
 protected:
  // The store is loaded before he is instantiated, because his choice of dialogue rests on the
  // stored keys. He comes from the registered template, so the child paths used below are those of
  // his real object tree. The assertion ends this function, not the test that called it.
  void Make(engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    window = &testing_support::InstantiatePanel<ui::DialogueWindowController>("DialogueWindow");
    dungeon::NpcTemplates::Register();
    master = &engine::TemplateRegistry::Get().Find(dungeon::NpcTemplates::kGuildMaster)->Instantiate();
    world.Step();
    dialogue = master->GetComponent<GuildMasterDialogueController>();
    ASSERT_NE(dialogue, nullptr);
  }
  // Looks the trigger up by child path, since he carries several of them.
  dungeon::VendorTrigger& Trigger(const char* path) {
    return *master->transform().Find(path)->gameObject().GetComponent<dungeon::VendorTrigger>();
  }
  // The player presses the prompt of the dialogue zone.
  void Talk() { Trigger("DialogueInteract").Run(); }
  void LeaveTalk() { Trigger("DialogueInteract/ExitTrigger").Run(); }
  // Reads the object's own active flag, which does not tell whether its parents are active.
  bool MainShown() { return master->transform().Find("Interact")->gameObject().activeSelf(); }
  std::string Sentence() {
    return window->transform().Find("dialogueWindow/sentence")->gameObject().GetComponent<engine::Text>()->text();
  }
  // Clicks on until the window closes itself after the last sentence, so the tests do not depend
  // on how long a dialogue is. A window already closed is left alone.
  void ReadToTheEnd() {
    while (window->isShown()) window->OnContinueClick();
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  ui::DialogueWindowController* window = nullptr;
  engine::GameObject* master = nullptr;
  GuildMasterDialogueController* dialogue = nullptr;
};

// One stored boss key is enough to line up the second dialogue, so he goes on to the boss talk
// without being hidden and shown in between.
TEST_F(GuildMaster, AfterTheFirstMeetingTheBossDialogueFollowsAtOnceWhenABossWasReached) {
  Make({{"bug_crusher", 1}});
  EXPECT_TRUE(dialogue->isOffered());
  EXPECT_EQ(dialogue->dialogueIndex(), GuildMasterDialogueController::firstMeeting);
  EXPECT_TRUE(dialogue->isMarkShown());
  EXPECT_FALSE(MainShown());

  Talk();
  ASSERT_TRUE(window->isShown());
  EXPECT_EQ(Sentence(), engine::Localization::Translate("tkGMFirst1"));
  window->OnContinueClick();
  Talk();  // a second press while it runs starts nothing again
  // The click moved the index from 0 to 1; had the second press started the dialogue over, it
  // would read 0 again.
  EXPECT_EQ(window->sentenceIndex(), 1);
  // The key is already written while the dialogue is still running, so leaving it halfway would
  // count as held. The boss key waits for its own talk.
  EXPECT_EQ(NetworkPrefs::GetInt(GuildMasterDialogueController::kFirstDialogueKey, 0), 1);
  EXPECT_EQ(NetworkPrefs::GetInt(GuildMasterDialogueController::kBossDialogueKey, 0), 0);
  ReadToTheEnd();

  EXPECT_TRUE(dialogue->isOffered());
  EXPECT_EQ(dialogue->dialogueIndex(), GuildMasterDialogueController::boss);
  EXPECT_TRUE(dialogue->isMarkShown());
  Talk();
  EXPECT_EQ(Sentence(), engine::Localization::Translate("tkGMBoss1"));
  EXPECT_EQ(NetworkPrefs::GetInt(GuildMasterDialogueController::kBossDialogueKey, 0), 1);
  ReadToTheEnd();
  EXPECT_FALSE(dialogue->isOffered());
  EXPECT_FALSE(dialogue->isMarkShown());
  EXPECT_TRUE(MainShown()) << "his ordinary interaction for good";
}

TEST_F(GuildMaster, WithNoBossReachedTheOrdinaryInteractionComesBackAfterTheFirstMeeting) {
  Make({});
  Talk();
  ReadToTheEnd();
  EXPECT_FALSE(dialogue->isOffered());
  EXPECT_TRUE(MainShown());
  // Once a boss is reached, the next showing of him offers the boss dialogue.
  NetworkPrefs::SetInt("iron_crusher", 1);
  // He settles what to offer when he becomes active, so he is hidden and shown again to make him
  // look at the key just written.
  master->SetActive(false);
  master->SetActive(true);
  EXPECT_TRUE(dialogue->isOffered());
  EXPECT_EQ(dialogue->dialogueIndex(), GuildMasterDialogueController::boss);
}

TEST_F(GuildMaster, LeavingTheDialogueZoneUnusedWithdrawsItUntilHeIsShownAgain) {
  Make({});
  LeaveTalk();
  EXPECT_FALSE(dialogue->isOffered());
  EXPECT_TRUE(MainShown());
  Talk();
  EXPECT_FALSE(window->isShown()) << "withdrawn, it starts nothing";
  // A withdrawn dialogue leaves no key in the store, which is why the first meeting is offered
  // again at the next showing.
  EXPECT_FALSE(NetworkPrefs::HasKey(GuildMasterDialogueController::kFirstDialogueKey));
  master->SetActive(false);
  master->SetActive(true);
  EXPECT_TRUE(dialogue->isOffered());
  EXPECT_EQ(dialogue->dialogueIndex(), GuildMasterDialogueController::firstMeeting);
}

TEST_F(GuildMaster, HisZoneOpensAndClosesTheGuildPanelOnceEachEvenWhenCreatedOverTheNetwork) {
  Make({{"GMFirstDialogue", 1}});
  std::vector<bool> told;
  auto& bus = core::GlobalEventManager::Get().GetEvent<core::GuildMasterUIEvent>();
  // Records each event in order, so a doubled one shows up as an extra entry.
  bus.Subscribe(core::GuildMasterUIEvent::Handler::Bind(&told, [list = &told](const bool& open) { list->push_back(open); }));
  // A network creation sets him up a second time after his start.
  master->GetComponent<dungeon::GuildMasterController>()->OnPhotonInstantiate({});
  Trigger("Interact").Run();
  Trigger("Interact/ExitTrigger").Run();
  // Two entries, not four: the repeated set-up must not hang a second handler on either trigger.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
