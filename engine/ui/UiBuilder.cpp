/*
 * Sets up UI objects by chained calls: the setters write straight to one object's components and
 * return the same builder, so there is no closing build step. Component steps reuse a component
 * that is already there and add it otherwise, so a later call updates what an earlier one made.
 * Order matters in places: anchoring resets the position and the size of stretched axes, and the
 * control steps link an image or named children only when these exist by then. Child moves on to a
 * separate builder for a new object below.
 */
#include "engine/ui/UiBuilder.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Makes component steps repeatable: Image followed by Fill works on one engine::Image instead of
// adding a second.
template <class T>
T& Ensure(GameObject& go) {
  if (T* existing = go.GetComponent<T>()) return *existing;
  return go.AddComponent<T>();
}

template <class Group>
void Line(GameObject& go, float spacing, TextAnchor childAlignment, RectOffset padding) {
  auto& group = Ensure<Group>(go);
  group.set_spacing(spacing);
  group.set_childAlignment(childAlignment);
  group.set_padding(padding);
}
}  // namespace

std::optional<UiBuilder::Anchors> UiBuilder::Preset(std::string_view name) {
  // Each entry reads min, max, pivot, with y growing upwards: "topStretch" runs from {0, 1} to {1,
  // 1}, the parent's whole top edge, and its pivot {0.5, 1} is the middle of the object's own top
  // edge.
  static constexpr std::pair<std::string_view, Anchors> kPresets[] = {
      {"center", kCenter},
      {"stretch", kStretch},
      {"top", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}},
      {"left", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}},
      {"topLeft", {{0, 1}, {0, 1}, {0, 1}}},
      {"topRight", {{1, 1}, {1, 1}, {1, 1}}},
      {"bottomLeft", {{0, 0}, {0, 0}, {0, 0}}},
      {"bottomRight", {{1, 0}, {1, 0}, {1, 0}}},
      {"topStretch", {{0, 1}, {1, 1}, {0.5f, 1}}},
      {"bottomStretch", {{0, 0}, {1, 0}, {0.5f, 0}}},
      {"leftStretch", {{0, 0}, {0, 1}, {0, 0.5f}}},
      {"rightStretch", {{1, 0}, {1, 1}, {1, 0.5f}}},
  };
  // The match is exact and case-sensitive, so "TopLeft" gives nullopt.
  for (const auto& [presetName, anchors] : kPresets) {
    if (presetName == name) return anchors;
  }
  return std::nullopt;
}

// object_ is declared before rect_ and so is set first, which lets rect_ be read through it.
UiBuilder::UiBuilder(std::string name, Transform* parent)
    : object_(&GameObject::Create<RectTransform>(std::move(name), parent)),
      rect_(object_->GetComponent<RectTransform>()) {}

// The rectangle steps use rect_ without a check, so an object lacking one is refused here.
UiBuilder::UiBuilder(GameObject& existing) : object_(&existing), rect_(existing.GetComponent<RectTransform>()) {
  if (!rect_) throw std::logic_error("UiBuilder: " + existing.name() + " has no RectTransform");
}

// Call this before Size and At, since it overwrites what they set; Pivot also has to follow it to
// have an effect.
UiBuilder& UiBuilder::Anchor(const Anchors& anchors) {
  rect_->set_anchorMin(anchors.min);
  rect_->set_anchorMax(anchors.max);
  rect_->set_pivot(anchors.pivot);
  // Stretched axes take their size from the parent.
  Vector2 size = rect_->sizeDelta();
  // With "topStretch" and a size of {200, 40}, x differs between min and max and becomes 0, while
  // y is 1 in both and stays 40.
  if (anchors.min.x != anchors.max.x) size.x = 0;
  if (anchors.min.y != anchors.max.y) size.y = 0;
  rect_->set_sizeDelta(size);
  rect_->set_anchoredPosition({0, 0});
  return *this;
}

UiBuilder& UiBuilder::Pivot(Vector2 pivot) {
  rect_->set_pivot(pivot);
  return *this;
}

UiBuilder& UiBuilder::Size(Vector2 size) {
  rect_->set_sizeDelta(size);
  return *this;
}

UiBuilder& UiBuilder::At(Vector2 anchoredPosition) {
  rect_->set_anchoredPosition(anchoredPosition);
  return *this;
}

// Inside the class the plain name Image means this method, so the component type needs its
// engine:: prefix; the same holds for Text, Button, Dropdown, InputField and Slider.
UiBuilder& UiBuilder::Image(std::string sprite, Color color) {
  auto& image = Ensure<engine::Image>(*object_);
  image.set_sprite(std::move(sprite));
  image.set_color(color);
  return *this;
}

// May come before or after Image, as each sets properties the other leaves alone.
UiBuilder& UiBuilder::Fill(float amount) {
  auto& image = Ensure<engine::Image>(*object_);
  image.set_type(engine::Image::Type::Filled);
  image.set_fillMethod(engine::Image::FillMethod::Horizontal);
  image.set_fillAmount(amount);
  return *this;
}

UiBuilder& UiBuilder::Text(int fontSize, Color color, TextAnchor alignment) {
  auto& text = Ensure<engine::Text>(*object_);
  text.set_fontSize(fontSize);
  text.set_color(color);
  text.set_alignment(alignment);
  // A label lying over a button must not take the pointer from it.
  text.set_raycastTarget(false);
  return *this;
}

UiBuilder& UiBuilder::Outline(Color color) {
  Ensure<engine::Text>(*object_).set_outline(color);
  return *this;
}

UiBuilder& UiBuilder::Term(std::string term) {
  // The text component is made first, so that it is there when SetTerm runs.
  Ensure<engine::Text>(*object_);
  Ensure<LocalizedText>(*object_).SetTerm(std::move(term));
  return *this;
}

UiBuilder& UiBuilder::Literal(std::string text) {
  auto& t = Ensure<engine::Text>(*object_);
  // Turned off before the text is set, so markup in it is not parsed even for a moment.
  t.set_richText(false);
  t.set_text(std::move(text));
  return *this;
}

UiBuilder& UiBuilder::Button() {
  auto& button = Ensure<engine::Button>(*object_);
  // Looked up once, here: an Image step that comes later in the chain is not linked.
  if (auto* image = object_->GetComponent<engine::Image>()) button.set_targetGraphic(image);
  return *this;
}

UiBuilder& UiBuilder::Dropdown() {
  auto& dropdown = Ensure<engine::Dropdown>(*object_);
  if (auto* image = object_->GetComponent<engine::Image>()) dropdown.set_targetGraphic(image);
  return *this;
}

UiBuilder& UiBuilder::InputField() {
  auto& field = Ensure<engine::InputField>(*object_);
  if (auto* image = object_->GetComponent<engine::Image>()) field.set_targetGraphic(image);
  if (Transform* text = object_->transform().Find("Text")) field.set_textComponent(text->gameObject().GetComponent<engine::Text>());
  // The placeholder may be any Graphic, such as an image, while the typed text needs an
  // engine::Text.
  if (Transform* placeholder = object_->transform().Find("Placeholder")) {
    field.set_placeholder(placeholder->gameObject().GetComponent<Graphic>());
  }
  return *this;
}

UiBuilder& UiBuilder::Slider(float min, float max, bool wholeNumbers) {
  auto& slider = Ensure<engine::Slider>(*object_);
  if (auto* image = object_->GetComponent<engine::Image>()) slider.set_targetGraphic(image);
  slider.set_minValue(min);
  slider.set_maxValue(max);
  slider.set_wholeNumbers(wholeNumbers);
  if (Transform* fill = object_->transform().Find("Fill")) slider.set_fillRect(fill->gameObject().GetComponent<RectTransform>());
  return *this;
}

UiBuilder& UiBuilder::Group(float alpha) {
  Ensure<CanvasGroup>(*object_).set_alpha(alpha);
  return *this;
}

UiBuilder& UiBuilder::Row(float spacing, TextAnchor childAlignment, RectOffset padding) {
  Line<HorizontalLayoutGroup>(*object_, spacing, childAlignment, padding);
  return *this;
}

UiBuilder& UiBuilder::Column(float spacing, TextAnchor childAlignment, RectOffset padding) {
  Line<VerticalLayoutGroup>(*object_, spacing, childAlignment, padding);
  return *this;
}

UiBuilder& UiBuilder::Grid(Vector2 cellSize, Vector2 spacing, TextAnchor childAlignment, RectOffset padding) {
  auto& group = Ensure<GridLayoutGroup>(*object_);
  group.set_cellSize(cellSize);
  group.set_spacing(spacing);
  group.set_childAlignment(childAlignment);
  group.set_padding(padding);
  return *this;
}

UiBuilder& UiBuilder::Active(bool active) {
  object_->SetActive(active);
  return *this;
}

void UiBuilder::Clear(Transform& parent) {
  for (int i = 0; i < parent.childCount(); ++i) {
    GameObject& row = parent.GetChild(i).gameObject();
    row.SetActive(false);
    // The loop relies on Destroy leaving the child in place until later. If rows A, B, C lost A at
    // once, B would move to index 0 while i went on to 1, and B would be skipped.
    Destroy(row);
  }
}

// This builder keeps pointing at its own object; calls chained on the result change the child.
UiBuilder UiBuilder::Child(std::string name) const { return UiBuilder(std::move(name), &object_->transform()); }

}  // namespace engine
