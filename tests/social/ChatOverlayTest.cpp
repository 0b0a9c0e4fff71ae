/*
 * Checks the in-game chat overlay through simulated Return presses, and the command texts the chat
 * sends as system messages. The overlay tests share a fixture that enters an offline run level,
 * and they compare the overlay's hidden state with the hero's movement and skill components, which
 * go off while the player types. Timed behaviour, the focus check and the fade, is reached by
 * running the world for a given number of seconds. The command test needs no run level and builds
 * its own small list before it turns to the authored one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/skills/core/SkillController.h"
#include "src/social/ui/ChatSystemComands.h"
#include "src/social/ui/GUIChatController.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

// The run level with its HUD's chat overlay and the own hero.
struct ChatOverlay : ::testing::Test {
  void SetUp() override {
    // The HUD carries the console only with the developer tools on.
    devtools::DeveloperSetting::SetOn(true);
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    chat = engine::FindObjectOfType<social::GUIChatController>();
    hero = player::PlayerHealth::GetCurrentPlayerHealth();
    ASSERT_TRUE(chat && hero);
    // Preconditions of the tests below: Return opens nothing while the addressee is empty, so a
    // level that left it unset would fail here and not in a later, less clear check.
    ASSERT_TRUE(chat->isInGame());
    ASSERT_FALSE(chat->addressor().empty());
  }
  // One full key stroke. The step between press and release lets the overlay see the key go down,
  // and the step after the release lets it see the key up, so that a second call counts as a new
  // press.
  void PressReturn() {
    engine::InputState::Get().PressKey(engine::KeyCode::Return);
    world.Step();
    engine::InputState::Get().ReleaseKey(engine::KeyCode::Return);
    world.Step();
  }
  bool MovementOn() const { return hero->GetComponent<player::PlayerController>()->enabled(); }
  bool SkillsOn() const { return hero->GetComponent<skills::SkillController>()->enabled(); }
  // Announces the console's state over the global event bus, without going through the console's
  // own key or panel. The arguments live on the stack, so they are valid for the length of the
  // Publish call.
  static void SetConsole(bool open) {
    core::ConsolStatusChangedArgs args(open);
    core::GlobalEventManager::Get().GetEvent<core::ConsolStatusChanged>().Publish(&args);
  }

  testing_support::TestWorld world;
  // Must stay below world: members are initialised in the order of declaration, and this one takes
  // its client from world. It is also destroyed before it.
  engine::ContextScope scope{world.client(0)};
  social::GUIChatController* chat = nullptr;
  player::PlayerHealth* hero = nullptr;
};

TEST_F(ChatOverlay, ReturnOpensTheInputAndHoldsTheHeroAndASecondReturnFreesIt) {
  ASSERT_TRUE(chat->isHidden());
  ASSERT_TRUE(MovementOn() && SkillsOn());
  PressReturn();
  EXPECT_FALSE(chat->isHidden());
  EXPECT_FALSE(MovementOn());
  EXPECT_FALSE(SkillsOn());
  // The HUD hears the chat's state and blocks the game's input actions while typing.
  EXPECT_TRUE(engine::InputActions::Get().isBlock());
  PressReturn();
  EXPECT_TRUE(chat->isHidden());
  EXPECT_TRUE(MovementOn());
  EXPECT_TRUE(SkillsOn());
  EXPECT_FALSE(engine::InputActions::Get().isBlock());
}

// The closed overlay's transparent history area lies over the screen's panels: the pointer reaches
// what is under it, and only the open overlay takes it.
TEST_F(ChatOverlay, OnlyTheOpenOverlayCatchesThePointerOverItsHistory) {
  const auto* field = dynamic_cast<engine::RectTransform*>(chat->transform().Find("chatPanel/chatField"));
  ASSERT_NE(field, nullptr);
  // Tells whether a pointer at the centre of the history area lands on the chat. The canvases are
  // updated first so that the rectangle is current; one at x 10 with width 200 is probed at x 110.
  // A hit on another panel, or no hit, gives false.
  const auto catches = [&] {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect r = field->worldRect();
    const engine::GameObject* hit = engine::EventSystem::current().Raycast({r.x + r.width / 2, r.y + r.height / 2});
    return hit && hit->transform().IsChildOf(chat->transform());
  };
  ASSERT_TRUE(chat->isHidden());
  EXPECT_FALSE(catches());
  PressReturn();
  ASSERT_FALSE(chat->isHidden());
  EXPECT_TRUE(catches());
  PressReturn();
  EXPECT_FALSE(catches());
}

TEST_F(ChatOverlay, ClosingOverADeadHeroLeavesItsControlsOff) {
  PressReturn();
  ASSERT_FALSE(chat->isHidden());
  // One point more than the hero has, so 100 health takes 101 damage and the hero can't survive
  // it.
  hero->PureDamage(hero->health() + 1, -1, nullptr, engine::Vector3(0), false);
  world.Step();
  ASSERT_TRUE(hero->isDead());
  PressReturn();
  EXPECT_TRUE(chat->isHidden());
  // The controls went off when the overlay opened. Closing normally turns them on again, as the
  // first test shows, but a dead hero must not get them back.
  EXPECT_FALSE(MovementOn());
  EXPECT_FALSE(SkillsOn());
}

TEST_F(ChatOverlay, ReturnDoesNothingWithoutAnAddresseeOrWhileTheConsoleIsOpen) {
  // Kept so that the second half has a valid addressee again; otherwise the empty one would block
  // Return and hide whether the console does.
  const std::string addressee = chat->addressor();
  chat->set_addressor("");
  PressReturn();
  EXPECT_TRUE(chat->isHidden());
  EXPECT_TRUE(MovementOn() && SkillsOn());

  chat->set_addressor(addressee);
  SetConsole(true);
  // Makes sure the published event reached the console, so that the checks below really run with
  // it open.
  ASSERT_TRUE(devtools::ConsolePanelController::Get() && devtools::ConsolePanelController::Get()->isConsolActive());
  PressReturn();
  EXPECT_TRUE(chat->isHidden());
  EXPECT_TRUE(MovementOn() && SkillsOn());

  // An open overlay is not closed by a Return meant for the console either.
  SetConsole(false);
  // With the console closed again Return opens the overlay, which sets up the opposite case: open
  // chat, then open console.
  PressReturn();
  ASSERT_FALSE(chat->isHidden());
  SetConsole(true);
  PressReturn();
  EXPECT_FALSE(chat->isHidden());
  EXPECT_FALSE(MovementOn());
}

TEST_F(ChatOverlay, AnOpenOverlayLeftWithoutFocusClosesAtItsNextActivityCheck) {
  PressReturn();
  ASSERT_FALSE(chat->isHidden());
  // Focused, it stays open past several checks.
  world.RunFor(3 * social::GUIChatController::kActivityCheckInterval);
  ASSERT_FALSE(chat->isHidden());
  engine::Transform* input = engine::Layouts::Find(&chat->gameObject(), "chatPanel/inputPanel/inputFieldChat");
  ASSERT_NE(input, nullptr);
  // Takes the focus away without a Return, so that the periodic check is what has to notice it.
  input->gameObject().GetComponent<engine::InputField>()->DeactivateInputField();
  // A check can fall anywhere within the interval, so a full interval plus 0.05 s is sure to
  // contain the next one.
  world.RunFor(social::GUIChatController::kActivityCheckInterval + 0.05);
  EXPECT_TRUE(chat->isHidden());
  EXPECT_TRUE(MovementOn() && SkillsOn());
}

TEST_F(ChatOverlay, AClosedOverlayFadesItsHistoryAndTooltipAfterItsShowTimeAndReopeningStopsTheFade) {
  const auto widget = [&](const char* path) {
    engine::Transform* at = engine::Layouts::Find(&chat->gameObject(), path);
    return at ? at->gameObject().GetComponent<engine::Graphic>() : nullptr;
  };
  engine::Graphic* history = widget("chatPanel/chatField");
  engine::Graphic* tooltip = widget("chatPanel/tooltipPanel");
  ASSERT_TRUE(history && tooltip);
  // The tooltip's full alpha comes from its layout, not from a constant, so it is read before
  // anything fades. It must be above zero, or the later "less than" check could not hold.
  const float tooltipAlpha = tooltip->color().a;
  ASSERT_GT(tooltipAlpha, 0.0f);
  // Opening and closing at once starts the show time that precedes the fade.
  PressReturn();
  PressReturn();
  ASSERT_TRUE(chat->isHidden());
  EXPECT_TRUE(tooltip->gameObject().activeSelf());
  // Stops 0.2 s short of the show time, when neither widget may have changed yet. The next second
  // therefore ends 0.8 s past it, with the fade under way but not finished.
  world.RunFor(chat->showChatTime() - 0.2);
  EXPECT_FLOAT_EQ(history->color().a, social::GUIChatController::kHistoryAlpha);
  EXPECT_FLOAT_EQ(tooltip->color().a, tooltipAlpha);
  // Twenty steps of ten frames each take it down; in a game scene the tooltip line goes with it.
  world.RunFor(1.0);
  EXPECT_LT(history->color().a, social::GUIChatController::kHistoryAlpha);
  EXPECT_GT(history->color().a, 0.0f);
  EXPECT_LT(tooltip->color().a, tooltipAlpha);
  PressReturn();  // open again mid-fade: the history is shown in full and stays
  // Runs a whole show time with the overlay open: a fade that had not been stopped would have
  // lowered the alpha by now.
  world.RunFor(chat->showChatTime());
  EXPECT_FLOAT_EQ(history->color().a, social::GUIChatController::kHistoryAlpha);
  PressReturn();
  // The extra 20 s leave ample room for the whole fade. The history must end at exactly zero,
  // while the tooltip is allowed a small rounding remainder.
  world.RunFor(chat->showChatTime() + 20.0);
  EXPECT_EQ(history->color().a, 0.0f);
  EXPECT_NEAR(tooltip->color().a, 0.0f, 1e-4f);
}

TEST(ChatSystemCommands, CommandsAreNamedByTheirTextsAndAnUnknownTextIsUnknown) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  social::ChatCommandsList list;
  // joinGroup is listed twice on purpose. Looking up the text for the command gives the first
  // entry, "join_group", while both texts lead back to joinGroup.
  list.chatCommands = {{social::ChatComand::joinGroup, "join_group"},
                       {social::ChatComand::leaveGroup, "leave_group"},
                       {social::ChatComand::joinGroup, "join_again"}};
  social::ChatSystemComands& commands = engine::GameObject::Create("Chat").AddComponent<social::ChatSystemComands>();
  commands.set_commandList(&list);
  EXPECT_EQ(commands.GetChatCommand(social::ChatComand::joinGroup), "sys_msg|join_group");
  EXPECT_EQ(commands.GetChatCommand(social::ChatComand::leaveGroup), "sys_msg|leave_group");
  // A command without an entry gives an empty string, not a bare "sys_msg|" prefix.
  EXPECT_EQ(commands.GetChatCommand(social::ChatComand::kickGroupPlayer), "");
  EXPECT_EQ(commands.FindCommandName("leave_group"), social::ChatComand::leaveGroup);
  EXPECT_EQ(commands.FindCommandName("join_again"), social::ChatComand::joinGroup);
  EXPECT_EQ(commands.FindCommandName("no_such"), social::ChatComand::unknown);
  EXPECT_EQ(commands.FindCommandName(""), social::ChatComand::unknown);
  // The authored list names every command but unknown, each by its own text.
  const auto& authored = social::ChatCommandsList::Get().chatCommands;
  // The names include unknown, which has no entry in the list, hence one less.
  ASSERT_EQ(authored.size(), social::kChatComandNames.size() - 1);
  commands.set_commandList(&social::ChatCommandsList::Get());
  for (const social::ChatCommandContainer& entry : authored) {
    // Fails if two commands share a text, since one text can lead back to just one of them.
    EXPECT_EQ(commands.FindCommandName(entry.commandString), entry.chatCommand) << entry.commandString;
  }
}

}  // namespace
