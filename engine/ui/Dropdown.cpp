/*
 * Keeps the options with a chosen index, and builds the open list anew as game objects each time
 * it is shown. Value changes other than ClearOptions go through Set, which clamps, refreshes the
 * caption and then notifies. Show hangs a blocker and then the list from the outermost canvas, so
 * neither is a child of the dropdown, and disabling or destroying the dropdown has to take them
 * down through Hide. A picked toggle calls back into set_value and then Hide.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

constexpr float kMaxListHeight = 200;

RectTransform& RectOf(GameObject& go) { return dynamic_cast<RectTransform&>(go.transform()); }

// The outermost canvas above go, where the list is drawn over everything else of that tree.
Canvas* RootCanvas(const GameObject& go) {
  Canvas* root = nullptr;
  // The search restarts above each canvas found, so the last one found is the outermost. The
  // result is null when there is no canvas at all, and Show then does nothing.
  for (Canvas* c = go.GetComponentInParent<Canvas>(); c;) {
    root = c;
    Transform* up = c->transform().parent();
    c = up ? up->gameObject().GetComponentInParent<Canvas>() : nullptr;
  }
  return root;
}

// A child rectangle hanging from its parent's top-left corner.
RectTransform& TopLeftChild(const std::string& name, Transform& parent, Vector2 offset, Vector2 size) {
  auto& rt = RectOf(GameObject::Create<RectTransform>(name, &parent));
  // Anchors and pivot all sit at the top left with y pointing up, so an offset down the parent is
  // negative.
  rt.set_anchorMin({0, 1});
  rt.set_anchorMax({0, 1});
  rt.set_pivot({0, 1});
  rt.set_sizeDelta(size);
  rt.set_anchoredPosition(offset);
  return rt;
}

}  // namespace

void Dropdown::set_options(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Fits the old value to the new options without notifying: value 4 with three options becomes 2.
  Set(value_, false);
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, {}});
  // Appending keeps the chosen index valid, but the caption may have been empty until now.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::SetOptionText(int index, std::string text) {
  // An index outside the options is ignored.
  if (index < 0 || index >= static_cast<int>(options_.size())) return;
  options_[static_cast<std::size_t>(index)].text = std::move(text);
}

void Dropdown::set_value(int v) { Set(v, true); }

void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  // With no options the upper bound is max(0, -1) = 0, so the value rests at 0. The size is cast
  // to int before the subtraction because an unsigned 0 - 1 would wrap.
  v = std::clamp(v, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  const bool changed = v != value_;
  value_ = v;
  RefreshShownValue();
  // Notifying comes last, so a listener already sees the new value and caption.
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Dropdown::set_captionText(Text* text) {
  captionText_ = text;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText_.get();
  if (!caption) return;
  caption->set_text(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

std::vector<Toggle*> Dropdown::items() const {
  std::vector<Toggle*> out;
  for (const auto& item : items_) {
    if (Toggle* t = item.get()) out.push_back(t);
  }
  return out;
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  Canvas* canvas = RootCanvas(gameObject());
  if (!canvas) return;
  Transform& root = canvas->transform();
  const Rect own = rectTransform().worldRect();

  // Behind the list and over the rest: a click anywhere else closes the list.
  GameObject& blocker = GameObject::Create<RectTransform>("Blocker", &root);
  RectTransform& blockerRect = RectOf(blocker);
  blockerRect.set_anchorMin({0, 0});
  blockerRect.set_anchorMax({1, 1});
  blockerRect.set_sizeDelta({0, 0});
  blockerRect.set_anchoredPosition({0, 0});
  // Fully transparent, yet still a raycast target by default, which is how clicks reach the
  // Button.
  blocker.AddComponent<Image>().set_color(Color(0, 0, 0, 0));
  Listen(blocker.AddComponent<Button>().onClick(), this, &Dropdown::Hide);
  blocker_ = &blocker;

  const float itemHeight = own.height;
  const float contentHeight = itemHeight * static_cast<float>(options_.size());
  GameObject& list = GameObject::Create<RectTransform>("Dropdown List", &root);
  RectTransform& listRect = RectOf(list);
  listRect.set_pivot({0, 1});
  // The content keeps its full height and scrolls inside the capped list: with rows of 40, three
  // options give a list of 120, while eight give content of 320 in a list of 200.
  listRect.set_sizeDelta({own.width, std::min(contentHeight, kMaxListHeight)});
  // With the pivot at its top left, the list hangs down from this point.
  listRect.set_position({own.x, own.y, 0});
  list.AddComponent<Image>().set_color(Color(0.12f, 0.12f, 0.14f, 1));
  RectTransform& content = TopLeftChild("Content", list.transform(), {0, 0}, {own.width, contentHeight});
  auto& scroll = list.AddComponent<ScrollRect>();
  scroll.set_content(&content);
  scroll.set_horizontal(false);
  list_ = &list;

  items_.clear();
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) BuildItem(content, i, own.width, itemHeight);
}

void Dropdown::BuildItem(Transform& content, int index, float width, float height) {
  const OptionData& option = options_[static_cast<std::size_t>(index)];
  // With a height of 30, item 2 sits at y = -60.
  RectTransform& item = TopLeftChild("Item " + std::to_string(index) + ": " + option.text, content,
                                     {0, -height * static_cast<float>(index)}, {width, height});
  auto& background = item.gameObject().AddComponent<Image>();
  background.set_color(Color(0.2f, 0.2f, 0.24f, 1));
  auto& toggle = item.gameObject().AddComponent<Toggle>();
  toggle.set_targetGraphic(&background);

  // A quarter of the height above and below centres the half-height mark: in a row of 40 it is 20
  // square, 10 from the top, and the label starts at x = 40.
  RectTransform& check = TopLeftChild("Item Checkmark", item, {4, -height / 4}, {height / 2, height / 2});
  auto& mark = check.gameObject().AddComponent<Image>();
  mark.set_sprite("checkmark");
  mark.set_raycastTarget(false);
  toggle.set_graphic(&mark);
  toggle.SetIsOnWithoutNotify(index == value_);

  RectTransform& labelRect = TopLeftChild("Item Label", item, {height, 0}, {width - height, height});
  auto& label = labelRect.gameObject().AddComponent<Text>();
  label.set_text(option.text);
  label.set_alignment(TextAnchor::MiddleLeft);
  label.set_raycastTarget(false);

  // Picking the chosen option again only closes the list.
  Listen(toggle.onValueChanged(), this, [index](Dropdown& dropdown, bool on) {
    if (on) dropdown.set_value(index);
    dropdown.Hide();
  });
  items_.push_back(&toggle);
}

void Dropdown::Hide() {
  items_.clear();
  for (GameObject* go : {list_.get(), blocker_.get()}) {
    if (!go) continue;
    // Deactivating first takes the object out of hit tests at once, whenever its destruction
    // happens.
    go->SetActive(false);
    Current().world().Destroy(*go);
  }
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button == 0) Show();
}

void Dropdown::OnSubmit() { Show(); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
