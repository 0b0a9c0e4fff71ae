#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class MethodTable;
class Transform;
}  // namespace engine

namespace player {

// On every hero: the emoji its player picks shows over it on every client, one at a time, until
// its pops are over. Bots show none.
class HeroEmoji final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Set by the hero's template: where emojis appear.
  void set_emojiPoint(engine::Transform* point) { emojiPoint_ = point; }

  void Awake() override;

  engine::GameObject* curEmoji() const { return curEmoji_.get(); }
  // From the hero's owner to all: shows EmojiMap's emoji ID. An ID outside the set is logged and
  // changes nothing; one shown still goes back to its pool first.
  void SpawnEmoji(std::int32_t id);

 private:
  bool IsBot() const;
  void OnEmojiSelect(const int& index);
  void OnEmojiAnimationEnd(engine::GameObject* const& owner);
  void ReturnCurEmoji();

  engine::Ref<engine::Transform> emojiPoint_;
  engine::Ref<engine::GameObject> curEmoji_;
  core::Subscriptions subs_;
};

}  // namespace player
