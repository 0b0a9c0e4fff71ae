#include "src/hud/BossStatisticController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/UpdateSteamAchievementsEvent.h"
#include "src/core/data/StarsPerDamage.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/BossStatisticStarController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/run/GameManager.h"

namespace hud {

void BossStatisticController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &BossStatisticController::canvasGroup_);
  t.Widget("content/stars", &BossStatisticController::starsList_);
}

void BossStatisticController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShowScoreRPC", &BossStatisticController::ShowScoreRPC, engine::Sender::Master());
}

BossStatisticController* BossStatisticController::Get() { return engine::Singleton<BossStatisticController>::Get(); }

int BossStatisticController::GetStarsCount(const std::vector<int>& thresholds, int totalDamage) {
  return static_cast<int>(std::count_if(thresholds.begin(), thresholds.end(), [totalDamage](int d) { return totalDamage <= d; }));
}

void BossStatisticController::Awake() {
  for (int i = 0; i < starsList_->transform().childCount(); ++i) {
    if (auto* star = starsList_->transform().GetChild(i).gameObject().GetComponent<BossStatisticStarController>()) {
      stars_.push_back(star);
    }
  }
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
  ResetPanel();
  HideScorePanel();
  subs_.Add<dungeon::FightStartEvent>(this, &BossStatisticController::OnFightStart);
  subs_.Add<dungeon::FightEndEvent>(this, &BossStatisticController::OnFightEnd);
}

void BossStatisticController::OnDestroy() { subs_.Clear(); }

int BossStatisticController::GetStarsCount() const {
  const core::StarsPerDamage& table = starPerDamage_ ? *starPerDamage_ : core::StarsPerDamage::Get();
  return GetStarsCount(table.damage, totalDamage_);
}

bool BossStatisticController::IsEndRoom(const dungeon::FightStatusEventArgs& args) {
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  return rooms && rooms->endRoom() && *rooms->endRoom() == args.room;
}

int BossStatisticController::TotalDamageTaken() {
  int total = 0;
  for (const engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    if (const auto* statistic = hero->GetComponent<player::PlayerStatistic>()) total += statistic->counters().damageGet;
  }
  return total;
}

void BossStatisticController::OnFightStart(dungeon::FightStatusEventArgs* const& args) {
  startTotalDmg_ = endTotalDmg_ = 0;
  if (!args || !realtime::RealtimeClient::Get().isMasterClient() || !IsEndRoom(*args)) return;
  startTotalDmg_ = TotalDamageTaken();
  // The end room's boss is drawn with the level; the master knows it once the fight starts.
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  const dungeon::RoomPlacer* room = rooms->GetRoom(args->room.id);
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  if (room && atlas && !room->bossName().empty()) {
    if (const core::BossCard* card = atlas->GetBossCard(room->bossName())) SetBossCard(card);
  }
}

void BossStatisticController::OnFightEnd(dungeon::FightStatusEventArgs* const& args) {
  if (isShown_ || !args || !realtime::RealtimeClient::Get().isMasterClient() || !IsEndRoom(*args)) return;
  SendScore();
  isShown_ = true;
}

void BossStatisticController::OnBossFightModeStart() {
  startTotalDmg_ = endTotalDmg_ = 0;
  startTotalDmg_ = TotalDamageTaken();
}

void BossStatisticController::OnBossFightModeEnd() {
  if (realtime::RealtimeClient::Get().isMasterClient()) SendScore();
}

void BossStatisticController::SendScore() {
  endTotalDmg_ = TotalDamageTaken();
  totalDamage_ = endTotalDmg_ - startTotalDmg_;
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  const int bossId = atlas && bossCard_ ? atlas->GetBossId(*bossCard_) : -1;
  view_->RPC<&BossStatisticController::ShowScoreRPC>(realtime::RpcTarget::All, GetStarsCount(), bossId);
}

void BossStatisticController::ShowScoreRPC(std::int32_t curScore, std::int32_t bossId) {
  if (scoreRoutine_) StopCoroutine(scoreRoutine_);
  scoreRoutine_ = StartCoroutine(ShowScore(curScore, bossId));
  backend::UpdateSteamAchievementsEventArgs step(backend::Achievement::killBoss,
                                                 std::vector<int>{curScore, bossId, net::CitadelPortals::GetDifficult()});
  core::GlobalEventManager::Get().GetEvent<backend::UpdateSteamAchievementsEvent>().Publish(&step);
}

engine::Routine BossStatisticController::ShowScore(int stars, int bossId) {
  ResetPanel();
  // A panel with fewer stars than thresholds shows what it has.
  const int lit = std::clamp(stars, 0, static_cast<int>(stars_.size()));
  if (lit != stars) engine::Log::Error("Boss score: grade " + std::to_string(stars) + " for " + std::to_string(stars_.size()) + " stars");
  // A card the atlas does not list has no best grade to read or raise.
  if (heroes::AtlasController* atlas = heroes::AtlasController::Get(); atlas && bossId >= 0) {
    atlas->GetBossCardBestScore(bossId);
    atlas->SetBossCardBestScore(bossId, lit);
  }
  co_await engine::WaitForSeconds{kAppearDelay};
  ShowScorePanel();
  if (engine::AudioManager::Exists()) {
    const engine::Camera* camera = engine::Camera::main();
    engine::AudioManager::Get().PlayAt("BossStatisticAppear", camera ? camera->transform().position() : engine::Vector3(0));
  }
  co_await engine::WaitForSeconds{kStarsDelay};
  for (int i = 0; i < lit; ++i) {
    stars_[static_cast<std::size_t>(i)]->ShowStar();
    if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("BossStatisticStar");
    co_await engine::WaitForSeconds{kStarInterval};
  }
  co_await engine::WaitForSeconds{kDisappearDelay};
  co_await engine::WaitForSeconds{kHideDelay};
  HideScorePanel();
  scoreRoutine_ = {};
}

void BossStatisticController::ResetPanel() {
  for (BossStatisticStarController* star : stars_) star->ResetStar();
}

void BossStatisticController::ShowScorePanel() { canvasGroup_->SetShown(true); }

void BossStatisticController::HideScorePanel() { canvasGroup_->SetShown(false); }

bool BossStatisticController::isShown() const { return canvasGroup_->alpha() > 0.0f; }

int BossStatisticController::litStars() const {
  return static_cast<int>(std::count_if(stars_.begin(), stars_.end(), [](const BossStatisticStarController* s) { return s->isLit(); }));
}

}  // namespace hud
