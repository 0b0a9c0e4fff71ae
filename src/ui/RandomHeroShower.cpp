/*
 * Builds one hidden figure per listed boss, then shows a single one beside the boss panel, or the
 * default figure. Awake must fill the list before Start searches it. Start draws at random only
 * while the client-wide pick is unset and saves the resulting card; later instances look that card
 * up. Both ways end in Show, which sets the figures, stars, name and shown card together.
 */
#include "src/ui/RandomHeroShower.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/BossCard.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/BossStartScreenPanelController.h"
#include "src/ui/menu/MenuFrameData.h"

namespace ui {
namespace {
// The launch's pick, kept for the menus that follow.
struct LaunchBoss {
  // Kept apart from the card, since an empty card is a finished pick too: the default figure.
  bool picked = false;
  std::string card;
};
}  // namespace

void RandomHeroShower::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Figures", &RandomHeroShower::figures_);
  t.Widget("Figures/DefaultFigure", &RandomHeroShower::defaultScreenBoss_);
  t.Widget("BossPanel", &RandomHeroShower::bossPanel_);
}

void RandomHeroShower::Awake() {
  for (const MenuFrameData::BossOnStartScreenData& boss : MenuFrameData::Get().bosses) {
    engine::GameObject& figure = engine::UiBuilder("Figure_" + boss.bossCard, figures_.get())
                                     .Anchor(engine::UiBuilder::kStretch)
                                     .Image(boss.figure, boss.color)
                                     .Active(false)
                                     .object();
    bosses_.push_back({boss.bossCard, &figure});
  }
}

void RandomHeroShower::Start() {
  LaunchBoss& launch = engine::ClientStatic<LaunchBoss>();
  if (!launch.picked) {
    ShowRandomBoss();
    launch = {true, shownCard_};
    return;
  }
  for (const BossOnStartScreen& boss : bosses_) {
    if (boss.bossCard == launch.card) {
      Show(&boss);
      return;
    }
  }
  // Reached when the launch's pick was the default figure or its card is not in this menu's list.
  Show(nullptr);
}

void RandomHeroShower::ShowRandomBoss() {
  const heroes::AtlasController* atlas = engine::Singleton<heroes::AtlasController>::Get();
  // The pointers lead into bosses_, which must stay unchanged until Show has used them.
  std::vector<const BossOnStartScreen*> known;
  for (const BossOnStartScreen& boss : bosses_) {
    const core::BossCard* card = atlas ? atlas->FindBossCard(boss.bossCard) : nullptr;
    if (card && atlas->IsBossKnown(*card)) known.push_back(&boss);
  }
  Show(known.empty() ? nullptr : known[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(known.size())))]);
}

// No boss: the default figure with no stars and the first listed boss's name.
void RandomHeroShower::Show(const BossOnStartScreen* boss) {
  for (const BossOnStartScreen& each : bosses_) {
    if (each.bossScreenGo) each.bossScreenGo->SetActive(false);
  }
  defaultScreenBoss_->SetActive(!boss);
  const heroes::AtlasController* atlas = engine::Singleton<heroes::AtlasController>::Get();
  // The conditional yields a string by value, whose life the reference extends, so the empty
  // fallback does not dangle.
  const std::string& named = boss ? boss->bossCard : (bosses_.empty() ? std::string() : bosses_.front().bossCard);
  const core::BossCard* card = atlas && !named.empty() ? atlas->FindBossCard(named) : nullptr;
  if (!named.empty() && !card) engine::Log::Error("RandomHeroShower: no boss card '" + named + "'");
  if (boss && boss->bossScreenGo) boss->bossScreenGo->SetActive(true);
  // A card alone does not earn stars: the fallback name has one too, yet the default figure must
  // show 0. A card also implies an atlas, as it was found there.
  bossPanel_->ShowStars(boss && card ? atlas->GetBossCardBestScore(*card) : 0);
  if (card) bossPanel_->SetBossName(card->cardName);
  bossPanel_->ShowPanel();
  shownCard_ = boss ? boss->bossCard : std::string();
}

}  // namespace ui
