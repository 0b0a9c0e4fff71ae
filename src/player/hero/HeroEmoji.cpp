/*
 * Shows the local player's picked emoji over the hero as a pooled object. The select event makes
 * the hero's own client send "SpawnEmoji" to all, and each receiver takes the emoji from the pool
 * and remembers it in curEmoji_. That reference also marks the hero as busy: new picks are dropped
 * until the animation's end event hands the object back.
 */
#include "src/player/hero/HeroEmoji.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/core/data/EmojiMap.h"
#include "src/core/pools/PoolsManager.h"
#include "src/social/emoji/Emoji.h"
#include "src/social/emoji/EmojiEvents.h"

namespace player {

void HeroEmoji::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnEmoji", &HeroEmoji::SpawnEmoji, engine::Sender::Owner());
}

void HeroEmoji::Awake() {
  subs_.Add<core::OnEmojiSelectEvent>(this, &HeroEmoji::OnEmojiSelect);
  subs_.Add<core::OnEmojiAnimationEndEvent>(this, &HeroEmoji::OnEmojiAnimationEnd);
}

bool HeroEmoji::IsBot() const { return GetComponent<bots::Bot>() != nullptr; }

// Ownership alone would not do here: a bot's hero belongs to the master's client, so without
// IsBot() it would show the master player's pick too.
void HeroEmoji::OnEmojiSelect(const int& index) {
  if (!gameObject().activeInHierarchy() || IsBot() || curEmoji_) return;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  if (!core::EmojiMap::Get().At(index)) {
    engine::Log::Error("HeroEmoji: no emoji " + std::to_string(index) + " to show; none is sent");
    return;
  }
  view->RPC<&HeroEmoji::SpawnEmoji>(realtime::RpcTarget::All, static_cast<std::int32_t>(index));
}

void HeroEmoji::SpawnEmoji(std::int32_t id) {
  const core::EmojiData* emoji = core::EmojiMap::Get().At(id);
  if (!emoji) {
    engine::Log::Error("HeroEmoji: \"SpawnEmoji\" names no emoji " + std::to_string(id) + "; ignored");
    return;
  }
  // A bot's emoji would never be handed back.
  if (IsBot()) return;
  // The previous one's end may not have come here yet when its player sends the next.
  ReturnCurEmoji();
  engine::Transform* point = emojiPoint_ ? emojiPoint_.get() : &transform();
  engine::GameObject* shown = core::PoolsManager::Inst(emoji->prefab, point->position(), point->rotation());
  if (!shown) {
    engine::Log::Error("HeroEmoji: no template \"" + emoji->prefab + "\" for emoji " + std::to_string(id));
    return;
  }
  shown->transform().SetParent(point);
  // The hero object given here is also what OnEmojiAnimationEnd compares, as that event reaches
  // the component of every hero.
  if (auto* look = shown->GetComponent<social::Emoji>()) look->SetOwner(&gameObject());
  curEmoji_ = shown;
}

void HeroEmoji::OnEmojiAnimationEnd(engine::GameObject* const& owner) {
  if (IsBot() || owner != &gameObject()) return;
  ReturnCurEmoji();
}

// curEmoji_ is emptied before the object goes back, so whatever the despawn sets off already finds
// no emoji shown.
void HeroEmoji::ReturnCurEmoji() {
  engine::GameObject* shown = curEmoji_.get();
  curEmoji_ = {};
  // One shown as the scene changed belongs to no pool of this scene's: it goes.
  if (shown) core::PoolsManager::DespawnOrDestroy(*shown);
}

}  // namespace player
