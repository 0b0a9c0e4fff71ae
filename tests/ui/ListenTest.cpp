/*
 * Checks that Listen ties a widget event to an owning component and stops calling once that owner
 * is gone. Owners write to a log held by the fixture, so the log can still be read after an owner
 * is destroyed. Each test registers its listeners, triggers the widget and compares the log, whose
 * order is the order of registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Writes what it hears to a log kept outside it, so calls after its destruction would show.
class Owner : public Component {
 public:
  void OnClick() { log->push_back(name + " click"); }
  void OnToggle(bool on) { log->push_back(name + (on ? " on" : " off")); }
  std::string name = "owner";
  std::vector<std::string>* log = nullptr;
};

class ListenTest : public ::testing::Test {
 protected:
  Owner& MakeOwner() {
    // Every owner gets its own object, so one can be destroyed without touching another or the
    // widgets.
    Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
    owner.log = &log_;
    return owner;
  }
  template <class W>
  W& MakeWidget(const char* name) {
    return GameObject::Create<RectTransform>(name).AddComponent<W>();
  }

  Context context_;
  ContextScope scope_{context_};
  std::vector<std::string> log_;
};

TEST_F(ListenTest, ALivingOwnerHearsThroughMembersAndCallables) {
  Owner& owner = MakeOwner();
  Button& button = MakeWidget<Button>("button");
  Toggle& toggle = MakeWidget<Toggle>("toggle");
  Listen(button.onClick(), &owner, &Owner::OnClick);
  Listen(toggle.onValueChanged(), &owner, &Owner::OnToggle);
  Listen(toggle.onValueChanged(), &owner, &Owner::OnClick);  // a member may ignore the arguments
  // The callable receives the owner as a parameter instead of capturing it, so it holds no
  // reference of its own that could outlive the owner.
  Listen(toggle.onValueChanged(), &owner, [](Owner& o, bool on) { o.log->push_back(on ? "lambda on" : "lambda off"); });

  button.Press();
  toggle.set_isOn(true);
  // The press gives the first entry; the single toggle change gives the other three, one for each
  // listener on it.
  EXPECT_EQ(log_, (std::vector<std::string>{"owner click", "owner on", "owner click", "lambda on"}));
}

TEST_F(ListenTest, ClickingAfterTheOwnerIsDestroyedCallsNothing) {
  Owner& owner = MakeOwner();
  Owner& other = MakeOwner();
  other.name = "other";
  Button& button = MakeWidget<Button>("button");
  Listen(button.onClick(), &owner, &Owner::OnClick);
  Listen(button.onClick(), &owner, [](Owner& o) { o.log->push_back("lambda"); });
  Listen(button.onClick(), &other, &Owner::OnClick);

  // Destruction happens at once, before the press. The button and the other owner live on, so the
  // expected entry shows that just the dead owner's two listeners fell silent.
  context_.world().DestroyImmediate(owner.gameObject());
  button.Press();  // under the sanitizers, a call into the freed owner fails here
  EXPECT_EQ(log_, std::vector<std::string>{"other click"});
}

}  // namespace
