#pragma once
#include <string>

namespace engine {
class GameObject;
}
namespace player {
struct HeroConfig;
struct HeroData;
}  // namespace player
namespace ui {
class WindowUIAnimation;
}

namespace heroes {

// What the two skin windows share: the owned or placeholder record of a skin's hero, and their show
// and hide with the skin's model put on the menu's hero stand and taken off.
class HeroSkinWindow {
 public:
  // The owned record, else the roster's placeholder; none without a roster.
  static player::HeroData* HeroDataOf(const player::HeroConfig& hero);
  // Shows content and the skin's model; a window shown over itself first gives the stand back.
  static void Open(engine::GameObject& content, ui::WindowUIAnimation* animation, const player::HeroConfig& hero,
                   const std::string& skinName);
  // Once the hide has played, the stand gets its hero back and content hides.
  static void Close(engine::GameObject& content, ui::WindowUIAnimation* animation);
  // The hero in training with that skin, then the run starts.
  static void Try(const player::HeroConfig& hero, const std::string& skinName);
};

}  // namespace heroes
