/*
 * Builds the shared tooltip panel on demand and turns its list of lines into child rows. Adding or
 * clearing lines just marks the panel dirty; AnchorTo and Show rebuild it once for all changes and
 * then place it, in that order because Place reads the panel's size. While it is shown, LateUpdate
 * places it again. Showing and hiding change the canvas group's alpha, so a hidden panel keeps its
 * rows.
 */
#include "engine/ui/Tooltip.h"

#include <algorithm>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int kTooltipSortingOrder = 30000;
constexpr float kPictureSize = 28;

struct TooltipLineStyle {
  int fontSize;
  bool bold;
  Color color;
};

TooltipLineStyle StyleOf(Tooltip::LineStyle style) {
  const Color rareGold(1.0f, 0.76f, 0.2f, 1);
  switch (style) {
    case Tooltip::LineStyle::Title: return {22, true, Color::white};
    case Tooltip::LineStyle::RareTitle: return {22, true, rareGold};
    case Tooltip::LineStyle::Rare: return {16, false, rareGold};
    case Tooltip::LineStyle::Column: return {17, true, Color(0.7f, 0.85f, 1.0f, 1)};
    // Both description styles share the plain style after the switch, which is also the fallback
    // for a value not listed here.
    case Tooltip::LineStyle::Description:
    case Tooltip::LineStyle::PictureDescription: break;
  }
  return {16, false, Color(0.88f, 0.88f, 0.88f, 1)};
}

// The cast throws if the object has another kind of transform, so objects passed here must be
// created with a RectTransform.
RectTransform& RectOf(GameObject& go) { return dynamic_cast<RectTransform&>(go.transform()); }

void AddLineText(Transform& parent, const Tooltip::Line& line) {
  auto& go = GameObject::Create<RectTransform>("Line", &parent);
  auto& text = go.AddComponent<Text>();
  const TooltipLineStyle style = StyleOf(line.style);
  // The translation is fixed when the row is made, so a language change needs a rebuild and not
  // just a new layout.
  text.set_text(Localization::Translate(line.term));
  text.set_fontSize(style.fontSize);
  text.set_bold(style.bold);
  text.set_color(style.color);
  text.set_raycastTarget(false);
}

}  // namespace

Tooltip& Tooltip::Get() {
  Instance& instance = ClientStatic<Instance>();
  if (Tooltip* t = instance.tooltip.get()) return *t;
  GameObject& root = GameObject::Create<RectTransform>("Tooltip Canvas");
  root.AddComponent<Canvas>().set_sortingOrder(kTooltipSortingOrder);
  DontDestroyOnLoad(root);
  GameObject& panel = GameObject::Create<RectTransform>("Tooltip", &root.transform());
  RectTransform& rect = RectOf(panel);
  // Both anchors lie on one corner, so the panel does not stretch with the canvas and its size is
  // left to the fitter below.
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({0, 0});
  rect.set_pivot({0, 1});
  auto& background = panel.AddComponent<Image>();
  background.set_sprite("tooltip_bg");
  background.set_color(Color(0.07f, 0.08f, 0.1f, 0.94f));
  background.set_raycastTarget(false);
  auto& column = panel.AddComponent<VerticalLayoutGroup>();
  column.set_padding({12, 12, 10, 10});
  column.set_spacing(4);
  column.set_childControlWidth(true);
  column.set_childControlHeight(true);
  auto& fitter = panel.AddComponent<ContentSizeFitter>();
  fitter.set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto& group = panel.AddComponent<CanvasGroup>();
  group.set_blocksRaycasts(false);
  group.set_interactable(false);
  // Matches shown_, which starts false: a new tooltip stays unseen until Show.
  group.set_alpha(0);
  Tooltip& tooltip = panel.AddComponent<Tooltip>();
  instance.tooltip = &tooltip;
  return tooltip;
}

RectTransform& Tooltip::panel() const { return dynamic_cast<RectTransform&>(transform()); }

// The rows on the panel stay until the next rebuild, so clearing a shown tooltip does not blank it
// at once.
void Tooltip::Clear() {
  lines_.clear();
  dirty_ = true;
}

void Tooltip::AddLine(LineStyle style, std::string term) {
  lines_.push_back({style, std::move(term), {}});
  dirty_ = true;
}

void Tooltip::AddPictureLine(std::string picture, std::string term) {
  lines_.push_back({LineStyle::PictureDescription, std::move(term), std::move(picture)});
  dirty_ = true;
}

// Does not show the tooltip. The anchor is held by a Ref, and once that gives null Place leaves
// the panel where it is.
void Tooltip::AnchorTo(RectTransform& target) {
  anchor_ = &target;
  if (dirty_) Rebuild();
  Place();
}

void Tooltip::Show() {
  // Lines may have been added since AnchorTo, so the check is needed here too.
  if (dirty_) Rebuild();
  Place();
  shown_ = true;
  GetComponent<CanvasGroup>()->set_alpha(1);
}

void Tooltip::Hide() {
  shown_ = false;
  GetComponent<CanvasGroup>()->set_alpha(0);
}

void Tooltip::Rebuild() {
  dirty_ = false;
  // Old rows go at once: the layout below must see only the new ones.
  std::vector<GameObject*> old;
  // The children are gathered before the first is destroyed, so the removal cannot disturb the
  // walk by index.
  for (int i = 0; i < panel().childCount(); ++i) old.push_back(&panel().GetChild(i).gameObject());
  for (GameObject* go : old) {
    go->SetActive(false);
    Current().world().Destroy(*go);
  }
  for (const Line& line : lines_) {
    if (line.style != LineStyle::PictureDescription) {
      AddLineText(panel(), line);
      continue;
    }
    // A picture line needs a row of its own inside the column, with the picture first and the text
    // after it; other lines go straight into the column.
    auto& row = GameObject::Create<RectTransform>("PictureLine", &panel());
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.set_spacing(6);
    layout.set_childControlWidth(true);
    layout.set_childControlHeight(true);
    auto& picture = GameObject::Create<RectTransform>("Picture", &row.transform());
    RectOf(picture).set_sizeDelta({kPictureSize, kPictureSize});
    auto& image = picture.AddComponent<Image>();
    image.set_sprite(line.picture);
    image.set_raycastTarget(false);
    AddLineText(row.transform(), line);
  }
  // The layout cannot wait, because the callers go on to Place, which needs the new width and
  // height.
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel());
}

void Tooltip::Place() {
  RectTransform* target = anchor_.get();
  if (!target) return;
  const Rect r = target->worldRect();
  const float width = panel().rect().width;
  const float height = panel().rect().height;
  const float screenWidth = static_cast<float>(Screen::width());
  const float screenHeight = static_cast<float>(Screen::height());
  // On a screen 1000 wide, an anchor from 900 to 980 and a panel 200 wide would reach 1180, so the
  // panel goes left, to 900 - 200 = 700. The inner max below keeps the upper bound of the clamp
  // from falling under 0 when the panel is wider than the screen.
  const bool fitsRight = r.xMax() + width <= screenWidth;
  // Too wide for either side of its anchor it stays on the screen as far as it can; too tall below
  // the anchor's top it stands above the anchor, clear of the row the anchor sits in.
  const float left = std::clamp(fitsRight ? r.xMax() : r.x - width, 0.0f, std::max(0.0f, screenWidth - width));
  // y grows upwards and top is the panel's upper edge. With height 120, an anchor top of 300
  // leaves 180 below and the panel hangs from 300; an anchor top of 100 would give -20, so the
  // upper edge moves to 220 and the lower one rests on the anchor's top.
  const float top = r.yMax() - height >= 0 ? std::min(r.yMax(), screenHeight) : std::min(r.yMax() + height, screenHeight);
  // The position below is that of the upper left corner, which holds only with this pivot.
  panel().set_pivot({0, 1});
  panel().set_position({left, top, 0});
}

void Tooltip::LateUpdate() {
  if (shown_) Place();
}

void Tooltip::OnEnable() {
  // A shown tooltip is rebuilt at once through Show; a hidden one stays dirty until it is next
  // anchored or shown. The callback captures this, so OnDisable has to end the subscription.
  subscription_ = Localization::Relocalize().Subscribe([this] {
    dirty_ = true;
    if (shown_) Show();
  });
}

void Tooltip::OnDisable() {
  Localization::Relocalize().Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace engine
