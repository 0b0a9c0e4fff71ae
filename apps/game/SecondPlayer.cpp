/*
 * Runs a second client inside the same process, in an engine context of its own. Step drives that
 * context, and with it the road to "Generated"; the level's event reports when the hero is seated,
 * and arrived() needs both. Methods that reach for singletons or scene objects open a ContextScope
 * first, or they would act on whichever context is current.
 */
#include "apps/game/SecondPlayer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/Singleton.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/scenes/GameScenes.h"
#include "src/social/emoji/EmojiElement.h"
#include "src/social/emoji/EmojiPanel.h"
#include "src/scenes/LocalServers.h"

SecondPlayer::SecondPlayer(scenes::LocalServers& servers, const scenes::ServerSettings& settings,
                           const std::filesystem::path& device)
    : context_(engine::ContextOptions{.name = "second player", .dataFolder = device}),
      road_(context_, "Generated") {
  engine::ContextScope scope(context_);
  scenes::RegisterScenes(context_);
  servers.Connect(context_, settings);
  // Subscribed before the first scene loads, so the event can't pass unheard.
  subs_.Add<core::HeroEnterLevelEvent>(this, &SecondPlayer::OnHeroEnterLevel);
  context_.scenes().LoadScene(0);
}

void SecondPlayer::OnHeroEnterLevel() { heroSeated_ = true; }

void SecondPlayer::Step(float delta) { context_.Step(delta); }

bool SecondPlayer::arrived() {
  if (!road_.arrived() || !heroSeated_) return false;
  engine::ContextScope scope(context_);
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  if (!hero) return false;
  // Every hero is seated on the level's one spawn point: this one steps aside, so the first
  // player's view shows both.
  if (!steppedAside_) {
    // arrived() is polled, so without steppedAside_ the hero would move another 1.5 along x at
    // each call.
    hero->transform().set_position(hero->transform().position() + kAside);
    steppedAside_ = true;
  }
  return true;
}

void SecondPlayer::HeroFalls() {
  engine::ContextScope scope(context_);
  if (player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth()) {
    // One more than the health left: at 100 the blow is 101.
    hero->PureDamage(hero->health() + 1, -1, nullptr, engine::Vector3(0), false);
  }
}

void SecondPlayer::PicksEmoji() {
  engine::ContextScope scope(context_);
  social::EmojiPanel* panel = engine::FindObjectOfType<social::EmojiPanel>();
  if (!panel) {
    engine::Log::Error("the second player's HUD has no emoji panel");
    return;
  }
  // An open row isn't clicked again; the panel has to be open before its element is picked.
  if (!panel->isOpen()) panel->OnClick();
  if (social::EmojiElement* first = panel->Element(0)) first->OnClick();
}
