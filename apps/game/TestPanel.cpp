/*
 * Builds a fixed display of interface widgets, styled texts and a few colliders, with nothing
 * wired to react to them. Build makes the colliders first, then a canvas with one panel whose
 * vertical layout stacks the rows in the order they are created, and last a tooltip that is placed
 * against the finished button. Canvas and colliders are marked to survive scene loads. Objects are
 * created in the current context, so the caller needs a ContextScope open, as main has.
 */
#include "apps/game/TestPanel.h"

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace {

// The cast to a reference throws std::bad_cast on a plain transform, so this is only for objects
// created with a RectTransform.
engine::RectTransform& Rect(engine::GameObject& go) { return dynamic_cast<engine::RectTransform&>(go.transform()); }

engine::Text& AddText(engine::Transform& parent, const std::string& text, int size, engine::Vector2 box) {
  auto& go = engine::GameObject::Create<engine::RectTransform>("Text", &parent);
  Rect(go).set_sizeDelta(box);
  auto& t = go.AddComponent<engine::Text>();
  t.set_text(text);
  t.set_fontSize(size);
  t.set_alignment(engine::TextAnchor::MiddleCenter);
  return t;
}

// The name serves twice, as the object's name and as its sprite's, so renaming a box also changes
// the sprite it asks for.
engine::Image& AddBox(engine::Transform& parent, const std::string& name, engine::Vector2 size, engine::Color color) {
  auto& go = engine::GameObject::Create<engine::RectTransform>(name, &parent);
  Rect(go).set_sizeDelta(size);
  auto& image = go.AddComponent<engine::Image>();
  image.set_sprite(name);
  image.set_color(color);
  return image;
}

// A row of the other widgets: toggle, slider, dropdown and input field.
void AddWidgetRow(engine::Transform& panel) {
  const engine::Color field(0.1f, 0.12f, 0.16f, 1);
  auto& row = engine::GameObject::Create<engine::RectTransform>("Widgets", &panel);
  Rect(row).set_sizeDelta({480, 40});
  // The four boxes fill the row exactly: 40 + 120 + 140 + 150 is 450, and three gaps of 10 make
  // 480. A wider box or another widget needs a wider row.
  row.AddComponent<engine::HorizontalLayoutGroup>().set_spacing(10);

  auto& toggleBox = AddBox(row.transform(), "toggle", {40, 40}, field);
  auto& mark = AddBox(toggleBox.transform(), "check", {24, 24}, engine::Color(0.3f, 0.85f, 0.4f, 1));
  auto& toggle = toggleBox.gameObject().AddComponent<engine::Toggle>();
  toggle.set_graphic(&mark);
  toggle.set_isOn(true);

  auto& sliderBox = AddBox(row.transform(), "slider", {120, 40}, field);
  // With a zero sizeDelta the fill has no size of its own and covers just the span between its
  // anchors.
  auto& fill = AddBox(sliderBox.transform(), "fill", {0, 0}, engine::Color(0.3f, 0.55f, 0.9f, 1));
  Rect(fill.gameObject()).set_anchorMin({0, 0});
  auto& slider = sliderBox.gameObject().AddComponent<engine::Slider>();
  slider.set_fillRect(&Rect(fill.gameObject()));
  slider.set_value(0.4f);

  auto& dropdownBox = AddBox(row.transform(), "dropdown", {140, 40}, field);
  auto& caption = AddText(dropdownBox.transform(), "", 18, {140, 40});
  // Keeps the caption, which covers the whole box, from catching the pointer in place of the
  // dropdown.
  caption.set_raycastTarget(false);
  auto& dropdown = dropdownBox.gameObject().AddComponent<engine::Dropdown>();
  dropdown.set_captionText(&caption);
  dropdown.AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
  // An index into the options, so it follows AddOptions: 1 selects "Normal".
  dropdown.set_value(1);

  auto& inputBox = AddBox(row.transform(), "input", {150, 40}, field);
  auto& typed = AddText(inputBox.transform(), "", 18, {150, 40});
  auto& placeholder = AddText(inputBox.transform(), "Name...", 18, {150, 40});
  placeholder.set_color(engine::Color(1, 1, 1, 0.4f));
  auto& input = inputBox.gameObject().AddComponent<engine::InputField>();
  input.set_textComponent(&typed);
  input.set_placeholder(&placeholder);
}

// A few colliders for the top-down world view beneath the panel.
void AddWorldShapes() {
  auto& hero = engine::GameObject::Create("Hero");
  hero.set_tag("Player");
  hero.AddComponent<engine::SphereCollider>();
  auto& wall = engine::GameObject::Create("Wall");
  // The box reaches 4 to each side of x = -14, from -18 to -10, well clear of the hero, which is
  // left at its default position.
  wall.transform().set_position({-14, 0, 6});
  wall.AddComponent<engine::BoxCollider>().set_size({8, 2, 1});
  auto& mob = engine::GameObject::Create("Mob");
  mob.set_tag("Mob");
  mob.transform().set_position({15, 0, -8});
  mob.AddComponent<engine::SphereCollider>().set_radius(1);
  // Each shape is a root object without a kept parent, so each has to be marked by itself.
  for (engine::GameObject* shape : {&hero, &wall, &mob}) engine::DontDestroyOnLoad(*shape);
}

}  // namespace

void TestPanel::Build() {
  AddWorldShapes();
  // The panel stays over every scene the game goes on to; the first one loads the next at once.
  auto& canvasObject = engine::GameObject::Create<engine::RectTransform>("TestCanvas");
  // Puts the panel in front of canvases with a lower sorting order.
  canvasObject.AddComponent<engine::Canvas>().set_sortingOrder(100);
  // Keeping the canvas keeps everything parented under it, so the panel and its rows need no mark
  // of their own.
  engine::DontDestroyOnLoad(canvasObject);

  auto& panel = engine::GameObject::Create<engine::RectTransform>("TestPanel", &canvasObject.transform());
  // Less the padding of 20 on both sides, the width leaves 480, the widest row. The six rows are
  // 232 high in all; five gaps of 14 and the padding bring that to 342 of the 480.
  Rect(panel).set_sizeDelta({520, 480});
  auto& background = panel.AddComponent<engine::Image>();
  background.set_sprite("panel_bg");
  background.set_color(engine::Color(0.18f, 0.22f, 0.3f, 1));
  auto& column = panel.AddComponent<engine::VerticalLayoutGroup>();
  column.set_padding({20, 20, 20, 20});
  column.set_spacing(14);
  column.set_childAlignment(engine::TextAnchor::UpperCenter);

  AddText(panel.transform(), "<b>UI test panel</b>", 30, {480, 40});
  // Created empty because the words come from the LocalizedText component and its term.
  auto& term = AddText(panel.transform(), "", 24, {480, 32});
  term.gameObject().AddComponent<engine::LocalizedText>().SetTerm("tkImmune");
  AddText(panel.transform(), "Gold <color=#F6FE00FF>1250</color>  Gems <color=#6DFE01FF><size=28>+40</size></color>",
          22, {480, 32});

  auto& buttonObject = engine::GameObject::Create<engine::RectTransform>("OkButton", &panel.transform());
  Rect(buttonObject).set_sizeDelta({220, 64});
  auto& image = buttonObject.AddComponent<engine::Image>();
  image.set_sprite("button_green");
  image.set_color(engine::Color(0.2f, 0.62f, 0.32f, 1));
  auto& button = buttonObject.AddComponent<engine::Button>();
  button.set_targetGraphic(&image);
  AddText(buttonObject.transform(), "OK", 28, {220, 64});

  AddWidgetRow(panel.transform());

  auto& bar = engine::GameObject::Create<engine::RectTransform>("Progress", &panel.transform());
  Rect(bar).set_sizeDelta({400, 24});
  auto& fill = bar.AddComponent<engine::Image>();
  fill.set_sprite("progress");
  // The fill amount only matters for a Filled image: 0.65 of the 400 wide bar shows 260.
  fill.set_type(engine::Image::Type::Filled);
  fill.set_fillMethod(engine::Image::FillMethod::Horizontal);
  fill.set_fillAmount(0.65f);
  fill.set_color(engine::Color(0.9f, 0.55f, 0.15f, 1));

  // The shared tooltip beside the OK button.
  engine::Canvas::ForceUpdateCanvases();
  // The canvases were just updated by force, so the button already has its place in the column
  // when AnchorTo uses its rectangle; otherwise the layout would wait for a later frame.
  engine::Tooltip& tooltip = engine::Tooltip::Get();
  // The tooltip is shared, so lines from an earlier use are dropped before new ones are added.
  tooltip.Clear();
  tooltip.AddLine(engine::Tooltip::LineStyle::RareTitle, "tkImmune");
  tooltip.AddLine(engine::Tooltip::LineStyle::Description, "Takes no damage");
  tooltip.AnchorTo(Rect(buttonObject));
  tooltip.Show();
}
