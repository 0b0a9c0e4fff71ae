#pragma once
#include <string>
#include <vector>

namespace backend {

// The fixed list of account pictures; picture number n (from 1) is entry n - 1.
class AccountIconsData {
 public:
  struct IconData {
    std::string sprite;
  };

  static constexpr const char* iconIDKey = "IconID";

  // The game's pictures, shared by every icon.
  static const AccountIconsData& Get();

  std::vector<IconData> icons;

  // A number outside 1..count (it comes from the store) answers the first picture; empty without any.
  std::string GetIcon(int iconID) const;
  // The picture of the stored "IconID".
  std::string GetMyIcon() const;
};

}  // namespace backend
