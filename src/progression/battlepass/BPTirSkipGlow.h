#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace progression {

// The one glow behind the next tier's skip button; the track's slots move it onto the shown button.
class BPTirSkipGlow final : public engine::Component {
 public:
  static BPTirSkipGlow* Get();

  void Awake() override;
  void Show();
  void Hide();
  bool isShown() const;
  engine::Transform* parent() const { return parent_.get(); }

 private:
  engine::Ref<engine::Transform> parent_;
  engine::Ref<engine::Image> image_;
};

}  // namespace progression
