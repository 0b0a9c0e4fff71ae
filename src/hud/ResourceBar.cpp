/*
 * Builds and drives three widgets under a parent: a background, a fill bar and a flare. Build must
 * run first, since until then the references are empty, the setters do nothing and the getters
 * return false or 0. Show and Hide switch the background and bar together, while the flare has its
 * own pair of calls.
 */
#include "src/hud/ResourceBar.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "src/hud/HealthBar.h"

namespace hud {

namespace {
constexpr engine::Color kBackColor{0.08f, 0.08f, 0.1f, 0.85f};
constexpr engine::Color kFillColor{0.95f, 0.6f, 0.2f};
constexpr engine::Color kFlareColor{1.0f, 0.95f, 0.6f, 0.6f};

// Just under the health bar, as wide as a common one until a sprite gives its own size.
engine::UiBuilder Below(engine::Transform& parent, const char* name) {
  engine::UiBuilder image(name, &parent);
  // Inactive from the start, so nothing appears before Show or ShowFlare.
  image.Anchor({{0.5f, 0}, {0.5f, 0}, {0.5f, 1}}).Size(engine::Vector2(HealthBar::kWidth, 8)).At(engine::Vector2(0, -3)).Active(false);
  return image;
}
}  // namespace

void ResourceBar::Build(engine::Transform& parent) {
  background_ = Below(parent, "resourceBarBg").Image("resourceBarBg", kBackColor).object().GetComponent<engine::Image>();
  bar_ = Below(parent, "resourceBar").Image("resourceBar", kFillColor).Fill(0).object().GetComponent<engine::Image>();
  engine::UiBuilder flare = Below(parent, "bottleFlare");
  // Replaces the bar-wide size from Below with the flare's own 8 by 16.
  flare.Size(engine::Vector2(8, 16)).Image("bottleFlare", kFlareColor);
  flare_ = &flare.object();
}

void ResourceBar::Show() {
  if (background_) background_->gameObject().SetActive(true);
  if (bar_) bar_->gameObject().SetActive(true);
}

// Leaves the flare as it is: a caller that wants everything gone must also call HideFlare.
void ResourceBar::Hide() {
  if (background_) background_->gameObject().SetActive(false);
  if (bar_) bar_->gameObject().SetActive(false);
}

void ResourceBar::SetFill(float value) {
  // Passed on as given, with no clamping here.
  if (bar_) bar_->set_fillAmount(value);
}

void ResourceBar::SetSprite(const std::string& sprite) {
  if (!bar_) return;
  bar_->set_sprite(sprite);
  // Must follow set_sprite, because the size is taken from the sprite just set; it replaces the
  // size given in Below.
  bar_->SetNativeSize();
}

void ResourceBar::SetBgSprite(const std::string& sprite) {
  if (!background_) return;
  background_->set_sprite(sprite);
  background_->SetNativeSize();
}

void ResourceBar::ShowFlare() {
  if (flare_) flare_->SetActive(true);
}

void ResourceBar::HideFlare() {
  if (flare_) flare_->SetActive(false);
}

// Judged by the bar alone, which Show and Hide switch along with the background.
bool ResourceBar::isShown() const { return bar_ && bar_->gameObject().activeSelf(); }

bool ResourceBar::isFlareShown() const { return flare_ && flare_->activeSelf(); }

float ResourceBar::fill() const { return bar_ ? bar_->fillAmount() : 0.0f; }

}  // namespace hud
