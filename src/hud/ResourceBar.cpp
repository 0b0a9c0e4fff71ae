#include "src/hud/ResourceBar.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hud {

namespace {
engine::Image& AddImage(engine::Transform& parent, const char* name) {
  auto& go = engine::GameObject::Create<engine::RectTransform>(name, &parent);
  go.SetActive(false);
  return go.AddComponent<engine::Image>();
}
}  // namespace

void ResourceBar::Build(engine::Transform& parent) {
  background_ = &AddImage(parent, "resourceBarBg");
  bar_ = &AddImage(parent, "resourceBar");
  bar_->set_type(engine::Image::Type::Filled);
  bar_->set_fillMethod(engine::Image::FillMethod::Horizontal);
  bar_->set_fillAmount(0.0f);
  flare_ = &AddImage(parent, "bottleFlare").gameObject();
  flare_->GetComponent<engine::Image>()->set_sprite("bottleFlare");
}

void ResourceBar::Show() {
  if (background_) background_->gameObject().SetActive(true);
  if (bar_) bar_->gameObject().SetActive(true);
}

void ResourceBar::Hide() {
  if (background_) background_->gameObject().SetActive(false);
  if (bar_) bar_->gameObject().SetActive(false);
}

void ResourceBar::SetFill(float value) {
  if (bar_) bar_->set_fillAmount(value);
}

void ResourceBar::SetSprite(const std::string& sprite) {
  if (!bar_) return;
  bar_->set_sprite(sprite);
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

bool ResourceBar::isShown() const { return bar_ && bar_->gameObject().activeSelf(); }

bool ResourceBar::isFlareShown() const { return flare_ && flare_->activeSelf(); }

float ResourceBar::fill() const { return bar_ ? bar_->fillAmount() : 0.0f; }

}  // namespace hud
