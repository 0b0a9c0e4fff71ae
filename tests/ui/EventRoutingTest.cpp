/*
 * The tests feed pointer and submit input to the event system and check which objects react.
 * Buttons count clicks in the test's own variables, and small components record the drag, drop and
 * press calls they receive. The scene sits on one root canvas owned by the fixture's context, and
 * positions are screen points, so overlaps can be worked out from the 100 x 100 button size. Which
 * object hears an event depends on canvas order, sibling order and canvas groups, and these are
 * changed between clicks. The last test covers text that follows the chosen language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Keeps the calls in one list, so a test can check their order as well as their number.
class Draggable : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData&) override { log.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  std::vector<std::string> log;
};

class DropSlot : public Component, public IDropHandler {
 public:
  // Keeps only the address of the dragged object for comparison, without owning it.
  void OnDrop(PointerEventData& data) override { dropped = data.pointerDrag.get(); }
  GameObject* dropped = nullptr;
};

// Counts the presses it hears; a hold-to-repeat control sits beside its button like this.
class PressCounter : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { ++presses; }
  int presses = 0;
};

class UiTest : public ::testing::Test {
 protected:
  // The canvas is created in the current context, so the context and its scope have to be in place
  // first; the order of the members below ensures that.
  UiTest() : canvas_(GameObject::Create<RectTransform>("Canvas")) { canvas_.AddComponent<Canvas>(); }

  // A button centred at the screen point, 100 x 100, counting its clicks.
  Button& AddButton(const std::string& name, Vector2 screenPoint, int& clicks, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create<RectTransform>(name, parent ? parent : &canvas_.transform());
    auto& rt = dynamic_cast<RectTransform&>(go.transform());
    // Only the position is set, so the 100 x 100 size is the default one. A button at 640
    // therefore spans 590 to 690.
    rt.set_position(Vector3(screenPoint, 0));
    go.AddComponent<Image>();
    auto& button = go.AddComponent<Button>();
    // The listener refers to the caller's counter, so the counter must still exist whenever the
    // button can be clicked.
    button.onClick().AddListener([&clicks] { ++clicks; });
    return button;
  }
  // Press and release at the same point with no move between them, so this never turns into a
  // drag.
  void Click(Vector2 p) {
    EventSystem::current().PointerDown(p);
    EventSystem::current().PointerUp(p);
  }

  Context context_;
  ContextScope scope_{context_};
  GameObject& canvas_;
};

TEST_F(UiTest, ClickGoesToTheTopmostButtonInSiblingOrder) {
  int under = 0, over = 0;
  Button& a = AddButton("under", {640, 360}, under);
  AddButton("over", {660, 360}, over);
  // The buttons span 590 to 690 and 610 to 710, so 650 lies in both and only their order decides.
  // The later sibling wins until the first one is moved to the end.
  Click({650, 360});
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
  a.transform().SetAsLastSibling();
  Click({650, 360});
  EXPECT_EQ(under, 1);
  Click({500, 100});  // nothing there
  EXPECT_EQ(under + over, 2);
  // 600 lies within the first button only, left of the other one's edge at 610.
  EXPECT_TRUE(a.rectTransform().ContainsScreenPoint({600, 360}));
}

TEST_F(UiTest, CanvasGroupsLetRaysThroughOrBlockInteraction) {
  int under = 0, over = 0;
  AddButton("under", {640, 360}, under);
  Button& top = AddButton("over", {640, 360}, over);
  auto& group = top.gameObject().AddComponent<CanvasGroup>();
  // The upper button stays on top but no longer stops the ray, so the click reaches the one below.
  group.set_blocksRaycasts(false);
  Click({640, 360});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 0);

  // A non-interactable group above the topmost button swallows the click.
  group.set_blocksRaycasts(true);
  auto& rootGroup = canvas_.AddComponent<CanvasGroup>();
  rootGroup.set_interactable(false);
  Click({640, 360});
  EXPECT_EQ(under + over, 1);
  // A press made from code obeys the groups as well, so it cannot get round a blocked parent.
  top.Press();
  EXPECT_EQ(over, 0);
  // The button's own group is interactable, and ignoring its parents lifts the root group's block
  // for this button alone.
  group.set_ignoreParentGroups(true);
  Click({640, 360});
  EXPECT_EQ(over, 1);
}

// A canvas held by another takes clicks on its own order, between other canvases, and stays where
// its holder lays it out.
TEST_F(UiTest, ACanvasInsideAnotherTakesClicksOnItsOwnOrder) {
  int held = 0, between = 0;
  // The orders are 4 for the holder, 5 for the inner canvas and 3 for the separate one. Both
  // buttons cover the same point, so canvas order alone decides.
  canvas_.GetComponent<Canvas>()->set_sortingOrder(4);
  GameObject& layer = GameObject::Create<RectTransform>("Layer", &canvas_.transform());
  Canvas& inner = layer.AddComponent<Canvas>();
  inner.set_sortingOrder(5);
  layer.transform().set_position(Vector3(10, 20, 0));
  AddButton("held", {640, 360}, held, &layer.transform());
  GameObject& other = GameObject::Create<RectTransform>("Other");
  other.AddComponent<Canvas>().set_sortingOrder(3);
  AddButton("between", {640, 360}, between, &other.transform());
  // The update must leave the inner canvas at (10, 20), where it was put, and not lay it out like
  // a root canvas.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(layer.transform().position(), Vector3(10, 20, 0));

  Click({640, 360});
  EXPECT_EQ(held, 1);
  EXPECT_EQ(between, 0);
  // Now 1 against 3: the inner canvas falls behind the other one, although its holder, at 4, is
  // still in front.
  inner.set_sortingOrder(1);
  Click({640, 360});
  EXPECT_EQ(held, 1) << "under the other canvas now, though its holder is over it";
  EXPECT_EQ(between, 1);
}

TEST_F(UiTest, ListenersRemoveAndSubmitFromGamepad) {
  int clicks = 0;
  Button& b = AddButton("b", {640, 360}, clicks);
  const auto id = b.onClick().AddListener([&clicks] { clicks += 10; });
  // If the second listener were still there, the submit below would give 11 and not 1.
  b.onClick().RemoveListener(id);
  // Submit has no position, so the selected object is the one that receives it.
  EventSystem::current().SetSelectedGameObject(&b.gameObject());
  EventSystem::current().Submit();
  EXPECT_EQ(clicks, 1);
  b.onClick().RemoveAllListeners();
  b.Press();
  EXPECT_EQ(clicks, 1);
  b.set_interactable(false);
  EXPECT_EQ(b.currentState(), Selectable::State::Disabled);
}

TEST_F(UiTest, DragBeginsPastTheThresholdDropsAndSuppressesTheClick) {
  int clicks = 0;
  Button& source = AddButton("source", {300, 300}, clicks);
  auto& drag = source.gameObject().AddComponent<Draggable>();
  GameObject& target = GameObject::Create<RectTransform>("slot", &canvas_.transform());
  target.transform().set_position(Vector3(600, 300, 0));
  target.AddComponent<Image>();
  auto& slot = target.AddComponent<DropSlot>();

  auto& events = EventSystem::current();
  // A move of 5 is within the threshold and logs nothing. The move to 400 logs both the begin and
  // the first drag, and the move to 600 logs the second.
  events.PointerDown({300, 300});
  events.PointerMove({305, 300});
  EXPECT_TRUE(drag.log.empty());
  events.PointerMove({400, 300});
  events.PointerMove({600, 300});
  EXPECT_TRUE(events.IsPointerOver(target));
  // The release ends over the slot, which spans 550 to 650. The slot gets the dragged object, and
  // the source gets its end call but no click.
  events.PointerUp({600, 300});
  EXPECT_EQ(drag.log, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  EXPECT_EQ(slot.dropped, &source.gameObject());
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, APressReachesEveryPressHandlerOfThePressedObjectOnly) {
  int clicks = 0;
  Button& button = AddButton("plus", {300, 300}, clicks);
  auto& beside = button.gameObject().AddComponent<PressCounter>();
  // A counter on the canvas above, to show that the press goes to all handlers on one object and
  // does not climb to its parents.
  auto& parent = canvas_.AddComponent<PressCounter>();
  Click({300, 300});
  EXPECT_EQ(beside.presses, 1) << "the press reaches the component beside the button";
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(parent.presses, 0) << "the object above does not hear a press its child took";
  beside.set_enabled(false);
  Click({300, 300});
  EXPECT_EQ(beside.presses, 1) << "a disabled handler hears nothing";
}

TEST_F(UiTest, LocalizedTextFollowsTheLanguage) {
  GameObject& go = GameObject::Create<RectTransform>("title", &canvas_.transform());
  auto& text = go.AddComponent<Text>();
  auto& localized = go.AddComponent<LocalizedText>();
  // The term goes to LocalizedText, which fills the Text beside it. Changing the language later
  // must refresh that text without setting the term again.
  localized.SetTerm("tkImmune");
  EXPECT_EQ(text.text(), "Immune");
  Localization::SetCurrentLanguage("Russian");
  EXPECT_EQ(text.text(), "Иммунитет");
}

}  // namespace
