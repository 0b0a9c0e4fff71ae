#pragma once

namespace engine {
class Image;
}

namespace social {

// A player's picture in the social windows: icon id N (from 1) is the avatar table's entry N - 1;
// 0, or an id without an entry, hides the picture.
struct AvatarIcon {
  static void Show(engine::Image& icon, int iconID);
};

}  // namespace social
