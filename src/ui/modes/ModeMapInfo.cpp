/*
 * Shows one world's map and name, scaling the picture to a box measured once in Awake. ShowWorld
 * fills the widgets before it activates the content, and the close button only hides it again.
 */
#include "src/ui/modes/ModeMapInfo.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/WorldsData.h"

namespace ui {

void ModeMapInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &ModeMapInfo::content_);
  t.Widget("content/mapImage", &ModeMapInfo::mapImage_);
  t.Widget("content/mapName", &ModeMapInfo::mapName_);
  t.Click("content/closeButton", &ModeMapInfo::OnCloseClick);
}

void ModeMapInfo::Awake() {
  // Measured before any map is shown, because ShowWorld overwrites this same size.
  const engine::Vector2 box = mapImage_->rectTransform().sizeDelta();
  mapImageSize_ = std::max(box.x, box.y);
  content_->SetActive(false);
}

bool ModeMapInfo::isShown() const { return content_->activeSelf(); }

void ModeMapInfo::ShowWorld(int world) {
  const auto& worlds = core::WorldsData::Get().worlds;
  // The lower bound is tested before the cast to an unsigned index, which would turn -1 into a
  // huge number.
  const bool known = world >= 0 && world < static_cast<int>(worlds.size());
  const core::WorldsData::WorldData* data = known ? &worlds[static_cast<std::size_t>(world)] : nullptr;
  const std::string sprite = data ? data->mapData.mapImage : std::string();
  mapImage_->set_sprite(sprite);
  const engine::Vector2 size = engine::Image::SpriteSize(sprite);
  // With a box side of 580, an 1160 by 580 map gives k = 2 and is drawn at 580 by 290.
  const float k = std::max(size.x, size.y) / mapImageSize_;
  // A sprite of zero size gives k = 0; the division is skipped and the previous size stays.
  if (k > 0) mapImage_->rectTransform().set_sizeDelta({size.x / k, size.y / k});
  mapName_->set_text(data ? engine::Localization::Translate(data->worldName) : std::string());
  content_->SetActive(true);
}

void ModeMapInfo::OnCloseClick() { content_->SetActive(false); }

}  // namespace ui
