/*
 * Marks off-screen targets with icons along the screen edge. Callers register entries and get ids
 * back; after the updates, a pass pairs entry i with pooled slot i, tests the target against the
 * camera's viewport and either places the slot's images or hides them. The pool grows when entries
 * are added and does not shrink on removal.
 */
#include "src/hud/EnemyIndicator.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiBuilder.h"

namespace hud {

namespace {
constexpr engine::UiBuilder::Anchors kTopLeft{{0, 1}, {0, 1}, {0, 1}};

void Place(engine::Image& image, const engine::Rect& rect, float units) {
  engine::RectTransform& at = image.rectTransform();
  // The anchor is the parent's top left, where UI y points up, so a downward distance turns
  // negative: rect.y 40 at 0.5 units per pixel gives -20.
  at.set_anchoredPosition(engine::Vector2(rect.x * units, -rect.y * units));
  at.set_sizeDelta(engine::Vector2(rect.width * units, rect.height * units));
}
}  // namespace

EnemyIndicator* EnemyIndicator::Get() { return engine::Singleton<EnemyIndicator>::Get(); }

int EnemyIndicator::AddCustomIndicator(engine::GameObject* target, std::string icon, std::string border) {
  // Ids count up from 1 and a removed id is not handed out again, so a stale id cannot hit a newer
  // entry.
  lastId_ += 1;
  customIndicators_.push_back({target, std::move(icon), std::move(border), lastId_});
  // The pool grows here, never while drawing.
  while (pool_.size() < customIndicators_.size()) GrowPool();
  return lastId_;
}

void EnemyIndicator::RemoveCustorIndicator(int id) {
  // Later entries move down an index and so change slots; the next pass gives those slots the
  // right sprites.
  std::erase_if(customIndicators_, [id](const CustomIndicator& entry) { return entry.id == id; });
}

void EnemyIndicator::GrowPool() {
  engine::UiBuilder root(gameObject());
  const std::string name = "Indicator" + std::to_string(pool_.size());
  engine::UiBuilder icon = root.Child(name);
  icon.Anchor(kTopLeft).Image("", engine::Color::white).Active(false);
  // The border is a stretched child of the icon, so it moves, resizes and hides with it.
  engine::UiBuilder border = icon.Child("Border");
  border.Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(0, 0)).Image("", engine::Color::white);
  pool_.push_back({icon.object().GetComponent<engine::Image>(), border.object().GetComponent<engine::Image>()});
}

engine::Image* EnemyIndicator::iconImage(std::size_t index) const {
  return index < pool_.size() ? pool_[index].icon.get() : nullptr;
}

void EnemyIndicator::ShowCustomIndicators() {
  for (std::size_t i = 0; i < pool_.size(); ++i) {
    engine::Image* icon = pool_[i].icon.get();
    if (!icon) continue;
    // The index test comes first: slots beyond the last entry have no entry to read and are just
    // switched off.
    const bool drawn = i < customIndicators_.size() && RenderTexture(customIndicators_[i], pool_[i]);
    if (icon->gameObject().activeSelf() != drawn) icon->gameObject().SetActive(drawn);
  }
}

bool EnemyIndicator::RenderTexture(const CustomIndicator& entry, Slot& slot) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::GameObject* target = entry.target.get();
  if (!camera || !target) return false;
  const engine::Vector3 v = camera->WorldToViewportPoint(target->transform().position());
  // Strict comparisons: a target exactly on the viewport's border already counts as out of sight.
  if (v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) return false;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const float x = std::clamp(v.x, 0.0f, 1.0f);
  const float y = std::clamp(v.y, 0.0f, 1.0f);
  // With w 1000 and both size and offset 20, a target past the right edge has x 1 and gets left
  // 960; one past the left edge has x 0 and gets 20. Either way 20 pixels stay free.
  const float left = x * w >= w - size_ ? w - size_ - offset_ : x * w + offset_;
  const float c = y * h;
  // Viewport y grows upward while top counts down from the screen's top. With h 600, a target
  // below the screen gives c 0 and top 560; one above gives c 600 and top 20.
  const float top = h - (c <= size_ ? size_ + offset_ : c - offset_);
  rect_ = engine::Rect{left, top, size_, size_};
  if (entry.icon.empty() || !slot.border) return false;
  // Screen pixels to the HUD's units.
  const float units = w > 0 ? GetComponent<engine::RectTransform>()->width() / w : 1.0f;
  // Set only when changed: a sprite name is a string, and the frame's pass must not allocate.
  if (slot.icon->sprite() != entry.icon) slot.icon->set_sprite(entry.icon);
  if (slot.border->sprite() != entry.border) slot.border->set_sprite(entry.border);
  // An empty border name hides the border alone; the icon is still drawn.
  const bool bordered = !entry.border.empty();
  if (slot.border->gameObject().activeSelf() != bordered) slot.border->gameObject().SetActive(bordered);
  Place(*slot.icon, rect_, units);
  return true;
}

}  // namespace hud
