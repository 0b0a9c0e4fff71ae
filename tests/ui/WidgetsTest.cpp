/*
 * Exercises the interactive widgets as a player would, by sending pointer, key and text events
 * through the EventSystem and checking values, visuals and listener calls. The fixture supplies a
 * context, a canvas and helpers that place drawn boxes and click or drag at screen points. Most
 * tests collect notifications in a local vector, so both missing and surplus calls show up. Where
 * a widget works over time, such as a fading window, the test advances the context with RunFor
 * before looking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/KeyCode.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedDropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/UIWindow.h"

using namespace engine;

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() : canvas_(GameObject::Create<RectTransform>("Canvas")) { canvas_.AddComponent<Canvas>(); }

  // A drawn rectangle centred at the screen point.
  GameObject& Box(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create<RectTransform>(name, parent ? parent : &canvas_.transform());
    RectOf(go).set_sizeDelta(size);
    // The position is set in world space, so the centre is a screen point even when the box has a
    // parent elsewhere. The Image added next gives the pointer something to hit.
    go.transform().set_position(Vector3(centre, 0));
    go.AddComponent<Image>();
    return go;
  }
  static RectTransform& RectOf(GameObject& go) { return dynamic_cast<RectTransform&>(go.transform()); }
  static EventSystem& Events() { return EventSystem::current(); }
  void Click(Vector2 p) {
    Events().PointerDown(p);
    Events().PointerUp(p);
  }
  // Passes through the midpoint so that the widget sees movement in steps. The scroll test relies
  // on the whole distance from start to end being counted.
  void Drag(Vector2 from, Vector2 to) {
    Events().PointerDown(from);
    Events().PointerMove(from + (to - from) * 0.5f);
    Events().PointerMove(to);
    Events().PointerUp(to);
  }

  Context context_;
  ContextScope scope_{context_};
  GameObject& canvas_;
};

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsMarkOnlyWhileOn) {
  GameObject& go = Box("toggle", {640, 360}, {40, 40});
  Image* mark = Box("mark", {640, 360}, {20, 20}, &go.transform()).GetComponent<Image>();
  auto& toggle = go.AddComponent<Toggle>();
  toggle.set_graphic(mark);
  std::vector<bool> seen;
  toggle.onValueChanged().AddListener([&seen](bool on) { seen.push_back(on); });
  // Assigning the graphic already brings it in line with the toggle, which starts off.
  EXPECT_FALSE(mark->enabled());

  Click({630, 360});  // on the mark: the click goes up to the toggle
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark->enabled());
  toggle.set_isOn(true);  // no change, no call
  // Changes the value and the mark but calls no listener, which is why the list at the end holds
  // just the one true from the click.
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark->enabled());
  toggle.set_interactable(false);
  Click({640, 360});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(WidgetTest, SliderClampsRoundsAndFollowsThePointer) {
  GameObject& go = Box("slider", {640, 360}, {200, 20});
  auto& fill = Box("fill", {640, 360}, {0, 0}, &go.transform());
  auto& slider = go.AddComponent<Slider>();
  slider.set_fillRect(&RectOf(fill));
  std::vector<float> seen;
  slider.onValueChanged().AddListener([&seen](float v) { seen.push_back(v); });

  // The default range ends at 1, so 2 is cut to 1 and the fill's right anchor moves to the full
  // width.
  slider.set_value(2);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_FLOAT_EQ(RectOf(fill).anchorMax().x, 1);
  // The slider covers 540 to 740, so 590 is 50 / 200 = 0.25. The press alone moves the value;
  // releasing at 690 leaves it at 150 / 200 = 0.75.
  Events().PointerDown({590, 360});  // a quarter along
  EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
  Events().PointerMove({640, 360});
  Events().PointerMove({690, 360});
  Events().PointerUp({690, 360});
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);

  slider.set_maxValue(10);
  slider.set_wholeNumbers(true);
  slider.set_value(2.5f);  // half to even
  EXPECT_FLOAT_EQ(slider.value(), 2);
  // Raising the minimum above the current 2 pulls the value up to 5, the bottom of the range from
  // 5 to 10, hence a normalised position of 0.
  slider.set_minValue(5);
  EXPECT_FLOAT_EQ(slider.value(), 5);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
  // Listeners are given the clamped value, not the 2 that was asked for.
  EXPECT_EQ(seen.front(), 1);
}

TEST_F(WidgetTest, DropdownOpensPicksAnOptionAndCloses) {
  GameObject& go = Box("dropdown", {640, 500}, {200, 40});
  auto& caption = GameObject::Create<RectTransform>("Label", &go.transform()).AddComponent<Text>();
  // Keeps the label from catching the pointer, so that clicks land on the dropdown's own box.
  caption.set_raycastTarget(false);
  auto& dropdown = go.AddComponent<Dropdown>();
  dropdown.set_captionText(&caption);
  dropdown.AddOptions(std::vector<std::string>{"One", "Two", "Three"});
  EXPECT_EQ(caption.text(), "One");
  std::vector<int> seen;
  dropdown.onValueChanged().AddListener([&seen](int v) { seen.push_back(v); });

  Click({640, 500});
  ASSERT_TRUE(dropdown.IsExpanded());
  ASSERT_EQ(dropdown.items().size(), 3u);
  // The list opens with the current choice marked, here index 0.
  EXPECT_TRUE(dropdown.items()[0]->isOn());
  // The list hangs below the dropdown, one 40-pixel row per option: "Three" is the third row.
  Click({640, 480 - 40 * 2 - 20});
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(caption.text(), "Three");

  // Picking the chosen option again, or clicking beside the list, only closes it.
  dropdown.Show();
  Click({640, 480 - 40 * 2 - 20});
  EXPECT_FALSE(dropdown.IsExpanded());
  dropdown.Show();
  Click({100, 100});
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(seen, std::vector<int>{2});

  // An index past the end is cut to the last option, 2. That is already the value, so no listener
  // is called.
  dropdown.set_value(7);
  EXPECT_EQ(dropdown.value(), 2);
  // Clearing resets the value to 0 and empties the caption, again without a call: the list of seen
  // values stays as it was.
  dropdown.ClearOptions();
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(caption.text(), "");
  EXPECT_EQ(seen, std::vector<int>{2});

  // Destroying an open dropdown takes its list along; one left open dies with the context.
  dropdown.Show();
  Current().world().Destroy(go);
  // Destroy takes effect as the world advances, so a little time must pass before the search for
  // the list.
  context_.RunFor(0.05);
  EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
  GameObject& other = Box("other", {640, 500}, {200, 40});
  other.AddComponent<Dropdown>().Show();
}

TEST_F(WidgetTest, LocalizedDropdownRetranslatesItsOptionsOnLanguageChange) {
  GameObject& go = Box("dropdown", {640, 500}, {200, 40});
  auto& caption = GameObject::Create<RectTransform>("Label", &go.transform()).AddComponent<Text>();
  auto& dropdown = go.AddComponent<Dropdown>();
  dropdown.set_captionText(&caption);
  auto& localizer = go.AddComponent<LocalizedDropdown>();
  dropdown.AddOptions(std::vector<std::string>{"tkImmune", "plain"});
  // Terms pair with options by index. One term for two options leaves the second, "plain",
  // untranslated in every language.
  localizer.terms() = {"tkImmune"};
  localizer.OnLocalize();
  EXPECT_EQ(caption.text(), "Immune");
  // Unlike the first translation, which OnLocalize is called for by hand, the language change
  // reaches the component by itself. The caption follows because option 0 is the chosen one.
  Localization::SetCurrentLanguage("Russian");
  EXPECT_EQ(dropdown.options()[0].text, "Иммунитет");
  EXPECT_EQ(dropdown.options()[1].text, "plain");
  EXPECT_EQ(caption.text(), "Иммунитет");
}

TEST_F(WidgetTest, InputFieldTakesTextOnlyWhileFocusedAndSubmitsOnReturn) {
  GameObject& go = Box("input", {640, 360}, {300, 40});
  auto& shown = GameObject::Create<RectTransform>("Text", &go.transform()).AddComponent<Text>();
  auto& placeholder = GameObject::Create<RectTransform>("Placeholder", &go.transform()).AddComponent<Text>();
  auto& field = go.AddComponent<InputField>();
  field.set_textComponent(&shown);
  field.set_placeholder(&placeholder);
  std::vector<std::string> submitted;
  field.onSubmit().AddListener([&submitted](const std::string& t) { submitted.push_back(t); });

  // Nothing has the focus yet, so the text goes nowhere.
  Events().SendText("ignored");
  EXPECT_EQ(field.text(), "");
  Click({640, 360});
  ASSERT_TRUE(field.isFocused());
  Events().SendText("Anné\n<b>");
  EXPECT_TRUE(Events().SendKey(KeyCode::Backspace));
  // The line break is left out and Backspace takes the closing bracket: "Anné<b>" becomes
  // "Anné<b".
  EXPECT_EQ(field.text(), "Anné<b");
  EXPECT_EQ(shown.text(), "Anné<b");
  // Typed markup must appear as typed, so the field turns rich text off on its display component.
  EXPECT_FALSE(shown.richText());
  EXPECT_FALSE(placeholder.enabled());
  // Removes "b", "<" and "é". The last is two bytes in UTF-8, so deletion has to go by character
  // and not by byte.
  for (int i = 0; i < 3; ++i) Events().SendKey(KeyCode::Backspace);
  EXPECT_EQ(field.text(), "Ann");
  EXPECT_TRUE(Events().SendKey(KeyCode::Return));
  EXPECT_FALSE(field.isFocused());
  // Return submits the text once and gives up the focus; the text itself stays in the field.
  EXPECT_EQ(submitted, std::vector<std::string>{"Ann"});
  EXPECT_FALSE(Events().SendKey(KeyCode::Return));  // unfocused: nothing takes it

  field.ActivateInputField();
  Click({100, 100});  // clicking elsewhere takes the focus away
  EXPECT_FALSE(field.isFocused());
  field.set_text("");
  // The placeholder comes back as soon as the text is empty, also when it was emptied from code.
  EXPECT_TRUE(placeholder.enabled());
}

// Counts the starts of drags and does not pass them on to ScrollRect. The content must still
// follow the pointer, so scrolling cannot depend on the base class handling that event.
class WrappedScroll : public ScrollRect {
 public:
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  int begins = 0;
};

TEST_F(WidgetTest, ScrollViewDragsWithinBoundsAndReportsNormalisedPositions) {
  GameObject& view = Box("view", {640, 360}, {200, 200});
  GameObject& content = Box("content", {640, 360}, {200, 600}, &view.transform());
  auto& scroll = view.AddComponent<WrappedScroll>();
  scroll.set_content(&RectOf(content));
  scroll.set_horizontal(false);

  scroll.set_verticalNormalizedPosition(1);  // top edges meet
  EXPECT_FLOAT_EQ(RectOf(content).worldRect().yMax(), RectOf(view).worldRect().yMax());
  // The content is exactly as wide as the view, so there is no horizontal distance to divide by;
  // the position is then reported as 0.
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
  Drag({640, 360}, {700, 460});  // up 100, of 400 hidden
  EXPECT_EQ(scroll.begins, 1);
  // Content of 600 in a view of 200 hides 400. Dragging up 100 from the top gives 1 - 100 / 400 =
  // 0.75, and the sideways 60 is ignored.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(RectOf(content).worldRect().x, RectOf(view).worldRect().x);  // no horizontal scrolling
  // Only 300 remained below, so the drag of 640 is stopped at 0.
  Drag({640, 360}, {640, 1000});  // held at the bottom end
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);

  scroll.set_enabled(false);
  // A disabled scroll view ignores this drag, which would otherwise move the content back towards
  // the top.
  Drag({640, 360}, {640, 100});
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);
  scroll.set_enabled(true);
  Drag({640, 360}, {640, 260});
  // Down 100 from the bottom end: 100 / 400 = 0.25.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(WidgetTest, WindowShowsAndHidesThroughItsCanvasGroupAndCallsItsListeners) {
  GameObject& go = Box("window", {640, 360}, {400, 300});
  auto& window = go.AddComponent<UIWindow>();
  // The test adds no CanvasGroup itself; the dereference relies on UIWindow having brought one
  // along.
  auto& group = *go.GetComponent<CanvasGroup>();
  std::vector<std::string> log;
  window.onShow().AddListener([&] { log.push_back(window.isOpen() ? "shown open" : "shown closed"); });
  window.onHide().AddListener([&] { log.push_back("hidden"); });
  context_.RunFor(0.05);
  EXPECT_FLOAT_EQ(group.alpha(), 0);  // starts hidden, no transition
  EXPECT_FALSE(group.blocksRaycasts());

  window.Show();
  // Input is allowed as soon as Show returns, while the alpha takes time to arrive. Hide mirrors
  // this: input stops at once and the fade follows.
  EXPECT_TRUE(group.interactable());
  EXPECT_TRUE(group.blocksRaycasts());
  context_.RunFor(0.5);
  EXPECT_FLOAT_EQ(group.alpha(), 1);
  window.Hide();
  context_.RunFor(0.05);
  EXPECT_GT(group.alpha(), 0);  // fading out
  EXPECT_FALSE(group.interactable());
  // The earlier fade must not finish later and hide the window again, so the run that follows is
  // long enough for either to complete.
  window.Show();  // a show during the fade-out wins
  context_.RunFor(0.5);
  EXPECT_FLOAT_EQ(group.alpha(), 1);
  // Sets the hidden look directly with no fade, and without calling onHide: the log ends at the
  // second show.
  window.SetVisualState(false, false);
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  EXPECT_FALSE(window.isOpen());
  // "shown open" also proves that isOpen is already true when the onShow listeners run.
  EXPECT_EQ(log, (std::vector<std::string>{"shown open", "hidden", "shown open"}));
}

TEST_F(WidgetTest, SharedTooltipShowsTranslatedLinesBesideItsAnchor) {
  Tooltip& tooltip = Tooltip::Get();
  EXPECT_EQ(&Tooltip::Get(), &tooltip);
  GameObject& element = Box("element", {200, 400}, {100, 100});
  tooltip.Clear();
  tooltip.AddLine(Tooltip::LineStyle::RareTitle, "tkImmune");
  // A term without a translation is shown under its own name, not left blank.
  tooltip.AddLine(Tooltip::LineStyle::Description, "tkNoSuchTerm");
  tooltip.AddPictureLine("fire_icon", "tkImmune");
  tooltip.AnchorTo(RectOf(element));
  tooltip.Show();
  ASSERT_TRUE(tooltip.isShown());
  EXPECT_EQ(tooltip.lines().size(), 3u);
  EXPECT_FLOAT_EQ(tooltip.GetComponent<CanvasGroup>()->alpha(), 1);
  const Rect box = dynamic_cast<RectTransform&>(tooltip.transform()).worldRect();
  // The element spans 150 to 250 across and reaches up to 450, which gives both expected edges.
  EXPECT_FLOAT_EQ(box.x, 250);  // right of the element, top edges level
  EXPECT_FLOAT_EQ(box.yMax(), 450);

  std::vector<Text*> texts;
  tooltip.gameObject().GetComponentsInChildren(texts);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text(), "Immune");
  EXPECT_EQ(texts[1]->text(), "tkNoSuchTerm");
  Localization::SetCurrentLanguage("Russian");
  // The texts are gathered afresh, so the check does not rest on the earlier pointers surviving
  // the language change.
  texts.clear();
  tooltip.gameObject().GetComponentsInChildren(texts);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text(), "Иммунитет");

  // It never catches the pointer meant for what lies under it.
  EXPECT_EQ(Events().Raycast({box.x + 5, box.yMax() - 5}), nullptr);
  // A layout that moves its anchor takes the shown tooltip along.
  RectOf(element).set_position(RectOf(element).position() + Vector3(0, 100, 0));
  context_.RunFor(0.05);
  EXPECT_FLOAT_EQ(dynamic_cast<RectTransform&>(tooltip.transform()).worldRect().yMax(), 550);
  // Near the right edge it flips to the element's left.
  GameObject& right = Box("right", {1230, 400}, {100, 100});
  tooltip.AnchorTo(RectOf(right));
  // The element spans 1180 to 1280 and touches the screen's edge, leaving no room on the right, so
  // the tooltip ends where the element begins.
  EXPECT_FLOAT_EQ(dynamic_cast<RectTransform&>(tooltip.transform()).worldRect().xMax(), 1180);
  // Too wide for either side, it keeps to the screen.
  tooltip.Clear();
  tooltip.AddLine(Tooltip::LineStyle::Description, std::string(110, 'W'));
  GameObject& middle = Box("middle", {700, 400}, {100, 100});
  tooltip.AnchorTo(RectOf(middle));
  const Rect wide = dynamic_cast<RectTransform&>(tooltip.transform()).worldRect();
  // The element spans 650 to 750, leaving 650 on the left and 530 on the right. A box wider than
  // 650 fits neither side, which is the situation the next two checks need.
  ASSERT_GT(wide.width, 650) << "wider than the room on the element's left";
  EXPECT_GE(wide.x, 0);
  EXPECT_LE(wide.xMax(), 1280);
  // By the screen's foot it stands on its element's top, clear of the element's row.
  GameObject& low = Box("low", {200, 10}, {100, 20});
  tooltip.AnchorTo(RectOf(low));
  // The element reaches from 0 to 20, so the tooltip's lower edge sits at 20.
  EXPECT_NEAR(dynamic_cast<RectTransform&>(tooltip.transform()).worldRect().y, 20, 1e-3f);
  tooltip.Hide();
  EXPECT_FLOAT_EQ(tooltip.GetComponent<CanvasGroup>()->alpha(), 0);
}

TEST_F(WidgetTest, TextRunsFollowEveryChangeOfTheTextAndItsStyle) {
  Text& text = canvas_.AddComponent<Text>();
  text.set_text("<b>Gold</b> 5");
  ASSERT_EQ(text.runs().size(), 2u);
  EXPECT_TRUE(text.runs()[0].bold);
  struct Change {
    const char* what;
    // Lambdas without captures convert to plain function pointers, so each case can keep its
    // change and its check side by side.
    void (*apply)(Text&);
    bool (*holds)(const std::vector<TextRun>&);
  };
  // The changes add up on one Text, so their order counts. The first three expect two runs, the
  // bold "Gold" and " 5"; turning markup off leaves one. Weight is checked on the second run
  // because the first is bold already.
  const Change changes[] = {
      {"colour", [](Text& t) { t.set_color(Color(1, 0, 0, 1)); },
       [](const std::vector<TextRun>& r) { return r[0].color == Color(1, 0, 0, 1); }},
      {"size", [](Text& t) { t.set_fontSize(30); }, [](const std::vector<TextRun>& r) { return r[1].size == 30; }},
      {"weight", [](Text& t) { t.set_bold(true); }, [](const std::vector<TextRun>& r) { return r[1].bold; }},
      {"markup off", [](Text& t) { t.set_richText(false); },
       [](const std::vector<TextRun>& r) { return r.size() == 1 && r[0].text == "<b>Gold</b> 5"; }},
      {"text", [](Text& t) { t.set_text("Gems 7"); },
       [](const std::vector<TextRun>& r) { return r.size() == 1 && r[0].text == "Gems 7"; }},
  };
  for (const Change& c : changes) {
    c.apply(text);
    // The runs are read right after each setter with no frame in between, so a setter that left
    // old runs in place would fail here.
    EXPECT_TRUE(c.holds(text.runs())) << c.what;
  }
}

}  // namespace
