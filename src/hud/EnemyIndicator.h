#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace hud {

// Screen-edge marks for chosen objects out of sight: each entry's icon, with its border over it,
// pinned at the edge nearest the object. Drawn after the frame's updates with pooled images under
// its own object (which stretches over the HUD), so drawing allocates nothing.
class EnemyIndicator final : public engine::Component {
 public:
  struct CustomIndicator {
    engine::Ref<engine::GameObject> target;
    std::string icon;    // sprite; empty draws nothing
    std::string border;  // sprite drawn over the icon
    int id = 0;
  };

  // Cached, else the scene's one; null without.
  static EnemyIndicator* Get();

  // Returns the entry's id, which RemoveCustorIndicator takes.
  int AddCustomIndicator(engine::GameObject* target, std::string icon, std::string border);
  // Every entry of that id; an unknown id changes nothing.
  void RemoveCustorIndicator(int id);
  void ShowCustomIndicators();

  void LateUpdate() override { ShowCustomIndicators(); }

  float offset() const { return offset_; }
  float size() const { return size_; }
  const std::vector<CustomIndicator>& customIndicators() const { return customIndicators_; }
  // The last drawn rectangle, in screen pixels counted from the top left.
  const engine::Rect& rect() const { return rect_; }
  // The pooled icon that entry index draws with; null before it was ever drawn.
  engine::Image* iconImage(std::size_t index) const;

 private:
  struct Slot {
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> border;
  };
  // False when nothing is drawn for the entry (on screen, gone, no icon).
  bool RenderTexture(const CustomIndicator& entry, Slot& slot);
  void GrowPool();

  float offset_ = 20;
  float size_ = 20;
  std::vector<CustomIndicator> customIndicators_;
  int lastId_ = 0;
  engine::Rect rect_;
  std::vector<Slot> pool_;
};

}  // namespace hud
