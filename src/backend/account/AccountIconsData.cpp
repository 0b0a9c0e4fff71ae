/*
 * Builds the list of picture names once, on the first call of Get, and turns a picture number into
 * a sprite name.
 */
#include "src/backend/account/AccountIconsData.h"

#include "src/backend/store/NetworkPrefs.h"

namespace backend {

namespace {
constexpr int kAccountIconCount = 12;
}  // namespace

const AccountIconsData& AccountIconsData::Get() {
  static const AccountIconsData shipped = [] {
    AccountIconsData data;
    for (int i = 1; i <= kAccountIconCount; ++i) data.icons.push_back({"AccountIcon" + std::to_string(i)});
    return data;
  }();
  return shipped;
}

std::string AccountIconsData::GetIcon(int iconID) const {
  if (icons.empty()) return {};
  // With 12 pictures, number 12 reads index 11, while 0 and 13 are out of range and answer the
  // first.
  if (iconID < 1 || iconID > static_cast<int>(icons.size())) return icons.front().sprite;
  return icons[static_cast<std::size_t>(iconID - 1)].sprite;
}

std::string AccountIconsData::GetMyIcon() const { return GetIcon(NetworkPrefs::GetInt(iconIDKey)); }

}  // namespace backend
