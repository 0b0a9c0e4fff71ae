#include "apps/game/TestPanel.h"

#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace {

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

}  // namespace

void TestPanel::Build() {
  auto& canvasObject = engine::GameObject::Create<engine::RectTransform>("TestCanvas");
  canvasObject.AddComponent<engine::Canvas>().set_sortingOrder(100);

  auto& panel = engine::GameObject::Create<engine::RectTransform>("TestPanel", &canvasObject.transform());
  Rect(panel).set_sizeDelta({520, 420});
  auto& background = panel.AddComponent<engine::Image>();
  background.set_sprite("panel_bg");
  background.set_color(engine::Color(0.18f, 0.22f, 0.3f, 1));
  auto& column = panel.AddComponent<engine::VerticalLayoutGroup>();
  column.set_padding({20, 20, 20, 20});
  column.set_spacing(14);
  column.set_childAlignment(engine::TextAnchor::UpperCenter);

  AddText(panel.transform(), "<b>UI test panel</b>", 30, {480, 40});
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

  auto& bar = engine::GameObject::Create<engine::RectTransform>("Progress", &panel.transform());
  Rect(bar).set_sizeDelta({400, 24});
  auto& fill = bar.AddComponent<engine::Image>();
  fill.set_sprite("progress");
  fill.set_type(engine::Image::Type::Filled);
  fill.set_fillMethod(engine::Image::FillMethod::Horizontal);
  fill.set_fillAmount(0.65f);
  fill.set_color(engine::Color(0.9f, 0.55f, 0.15f, 1));
}
