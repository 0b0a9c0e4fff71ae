#include "src/backend/account/AccountIconsData.h"

#include "src/backend/store/NetworkPrefs.h"

namespace backend {

std::string AccountIconsData::GetIcon(int iconID) const {
  if (icons.empty()) return {};
  if (iconID < 1 || iconID > static_cast<int>(icons.size())) return icons.front().sprite;
  return icons[static_cast<std::size_t>(iconID - 1)].sprite;
}

std::string AccountIconsData::GetMyIcon() const { return GetIcon(NetworkPrefs::GetInt(iconIDKey)); }

}  // namespace backend
