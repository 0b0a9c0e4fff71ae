/*
 * Asks for consent through one global event and checks that a single answer comes back through
 * another. The fixture subscribes a recorder to the accept event before the check event is
 * published; the body then sets the platform dialog's answer, publishes, presses the button in
 * some cases and runs the world on. The recorded answers, the window's visibility and a stored
 * preference are compared at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "services/ConsentDialog.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/PrivacyPolicyPanel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::PrivacyPolicyPanel;

// Keeps the published answers in order, so that a repeated answer shows as a second element rather
// than overwriting the first.
struct GivenAnswers {
  std::vector<bool> given;
  void Record(const bool& granted) { given.push_back(granted); }
};

struct AnswerCase {
  const char* name;
  // before the platform dialog answers; its next-frame answer beats the button's press animation
  bool pressAccept;
  bool dialogGrants;
  std::vector<bool> passedOn;
};

class PrivacyPolicyPanelTest : public ::testing::TestWithParam<AnswerCase> {
 protected:
  PrivacyPolicyPanelTest() : scope(world.client(0)) {
    panel = &testing_support::InstantiatePanel<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Subscribe(&answers,
                                                                                              &GivenAnswers::Record);
    world.Step();
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope;
  PrivacyPolicyPanel* panel = nullptr;
  GivenAnswers answers;
};

// The window shows when the ads SDK asks; the first answer, its accept button or the platform
// dialog's, is passed on once and hides it.
TEST_P(PrivacyPolicyPanelTest, TheFirstAnswerCounts) {
  const AnswerCase& c = GetParam();
  EXPECT_FALSE(panel->isShown());
  // Set before the event goes out, as the dialog can answer by the next frame.
  services::ConsentDialog::Get().set_answer(c.dialogGrants);
  core::GlobalEventManager::Get().GetEvent<backend::OnCheckPrivacyPolicyEvent>().Publish();
  EXPECT_TRUE(panel->isShown());
  if (c.pressAccept) panel->transform().Find("Frame/OkButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(answers.given, c.passedOn);
  // The stored mark is 1 after a refusal too: it tells that an answer was given, not which.
  EXPECT_EQ(backend::NetworkPrefs::GetInt("PrivacyDone"), 1);
  if (!c.pressAccept) {
    panel->transform().Find("Frame/OkButton")->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(answers.given, c.passedOn) << "the hidden window's button answers nothing";
  }
}

// In the first case the button is pressed while the dialog is about to refuse; the refusal arrives
// before the press animation ends, so the list is a single false, not a true.
INSTANTIATE_TEST_SUITE_P(Answers, PrivacyPolicyPanelTest,
                         ::testing::Values(AnswerCase{"AcceptDuringTheDialog", true, false, {false}},
                                           AnswerCase{"DialogRefuses", false, false, {false}},
                                           AnswerCase{"DialogGrants", false, true, {true}}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

}  // namespace
