/*
 * Shows or hides a player's picture by checking the icon id against the avatar table.
 */
#include "src/social/ui/AvatarIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "src/backend/account/AccountIconsData.h"

namespace social {

void AvatarIcon::Show(engine::Image& icon, int iconID) {
  const auto& icons = backend::AccountIconsData::Get().icons;
  // With 5 entries, id 5 shows entry 4, and id 6 is hidden.
  const bool known = iconID >= 1 && iconID <= static_cast<int>(icons.size());
  if (known) icon.set_sprite(icons[static_cast<std::size_t>(iconID - 1)].sprite);
  icon.gameObject().SetActive(known);
}

}  // namespace social
