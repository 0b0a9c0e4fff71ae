/*
 * Assembles the loading screen from the game mode, the current world and the loading art.
 * ShowConnectionScreen chooses picture, name and captions, then opens the inner panel in its
 * connecting state; ShowLoadingScreen moves that panel to the loading state and leaves the art as
 * it is. SetActive puts up the background, and Hide takes down everything except the tip. Widgets
 * are switched through helpers that skip an unbound one, so a layout may omit some.
 */
#include "src/ui/menu/LoadingPanelController.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/LevelMapBase.h"
#include "src/heroes/HeroesController.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/social/GroupController.h"
#include "src/ui/menu/LoadingArt.h"
#include "src/ui/menu/LoadingPanel.h"

namespace ui {

namespace {

using run::GameModeType;

// An empty name is rejected before the lookup, which lets callers pass one to mean that they have
// no picture.
bool IsPicture(const std::string& sprite) { return !sprite.empty() && engine::SpriteStyles::Shipped().Find(sprite); }

// The first of the candidates that is a picture, else the default art; each miss on the way is logged.
std::string PictureOr(std::initializer_list<std::string> candidates) {
  for (const std::string& sprite : candidates) {
    if (IsPicture(sprite)) return sprite;
    // Empty candidates are passed over silently, since they mean nothing was named; only a name
    // that fails the lookup is logged.
    if (!sprite.empty()) engine::Log::Error("Loading screen: \"" + sprite + "\" is no picture");
  }
  return LoadingArt::Get().defaultImage;
}

// Valid numbers run from 0 to size - 1: with three worlds, 2 gives the last one, while 3 and -1
// give null. The result points into the shared worlds data, so callers neither own nor free it.
const core::WorldsData::WorldData* World(int number) {
  const auto& worlds = core::WorldsData::Get().worlds;
  if (number < 0 || number >= static_cast<int>(worlds.size())) return nullptr;
  return &worlds[static_cast<std::size_t>(number)];
}

// The picture the world's levels name; empty when none names one or the maps do not read.
std::string LevelImageOf(int world) {
  try {
    if (const core::LevelMap* map = core::LevelMapBase::Get().Find(world)) {
      for (const core::LevelDefinition& level : map->levelDefinitions) {
        // The first level in map order that names a picture decides for the whole world.
        if (!level.levelImage.empty()) return level.levelImage;
      }
    }
  } catch (const engine::DataError& error) {
    // Catching the error here lets the screen still open, with the world's own picture or the
    // default.
    engine::Log::Error(std::string("Loading screen: level maps not read: ") + error.what());
  }
  return {};
}

// The number goes in after translation, so each language can place it where it likes: a
// translation "Level [N]" with 3 becomes "Level 3".
std::string Numbered(const char* term, int number) {
  std::string text = engine::Localization::Translate(term);
  engine::Localization::ReplaceAll(text, "[N]", std::to_string(number));
  return text;
}

// Game objects need this overload because they are switched directly, while the template below
// goes through a widget's gameObject(). Being a non-template, it wins for Ref<GameObject>.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
  if (W* w = widget.get()) w->gameObject().SetActive(shown);
}

template <class W>
bool Shown(const engine::Ref<W>& widget) {
  // The branch must be decided at compile time: a plain if would have to compile gameObject() for
  // GameObject as well.
  if constexpr (std::is_same_v<W, engine::GameObject>) {
    return widget && widget->activeSelf();
  } else {
    return widget && widget->gameObject().activeSelf();
  }
}

}  // namespace

LoadingPanelController::LevelLoadImage LoadingPanelController::LevelLoadImage::Of(const std::string& levelImage) {
  // An empty result stands for a name that is no known picture. Unlike PictureOr, this neither
  // logs the miss nor puts the default in its place.
  return {IsPicture(levelImage) ? levelImage : std::string()};
}

void LoadingPanelController::BindWidgets(engine::WidgetTable& t) {
  using C = LoadingPanelController;
  t.Widget("loadingBgPanel", &C::loadingBgPanel_);
  t.Widget("loadingBgPanel/loadingImageBg", &C::loadingImageBg_);
  t.Widget("loadingImage", &C::loadingImage_);
  t.Widget("levelName", &C::levelName_);
  t.Widget("captions/levelModeHardText", &C::levelModeHardText_);
  t.Widget("captions/levelModeAdventureText", &C::levelModeAdventureText_);
  t.Widget("captions/levelModeTimeText", &C::levelModeTimeText_);
  t.Widget("captions/levelModeSurvivalText", &C::levelModeSurvivalText_);
  t.Widget("captions/levelModeTrialsText", &C::levelModeTrialsText_);
  t.Widget("expedition/expeditionLevelBg", &C::expeditionLevelBg_);
  t.Widget("expedition/expeditionLevel", &C::expeditionLevel_);
  t.Widget("expedition/expeditionStageBg", &C::expeditionStageBg_);
  t.Widget("expedition/expeditionStage", &C::expeditionStage_);
  t.Widget("tip", &C::tip_);
  t.Widget("tutorScreen", &C::tutorScreen_);
  t.Widget("spinnerPanel", &C::spinnerPanel_);
  t.Widget("loadingPanel", &C::loadingPanel_);
}

LoadingPanelController* LoadingPanelController::Get() { return engine::Singleton<LoadingPanelController>::Get(); }

void LoadingPanelController::Awake() {
  // An instance that KeepFirst turns down stops here and leaves its widgets as they are.
  if (!engine::Singleton<LoadingPanelController>::KeepFirst(*this)) return;
  Hide();
  // Hide does not touch the tip, so it needs its own line to start hidden.
  SetShown(tip_, false);
}

void LoadingPanelController::SetCaptions(bool hard, bool adventure, bool time, bool survival, bool trials) {
  SetShown(levelModeHardText_, hard);
  SetShown(levelModeAdventureText_, adventure);
  SetShown(levelModeTimeText_, time);
  SetShown(levelModeSurvivalText_, survival);
  SetShown(levelModeTrialsText_, trials);
}

void LoadingPanelController::SetExpeditionTexts(bool shown) {
  // Each expedition text has a second Text behind it with the same wording, so the four are always
  // switched together.
  for (const auto* text : {&expeditionLevel_, &expeditionLevelBg_, &expeditionStage_, &expeditionStageBg_}) {
    SetShown(*text, shown);
  }
}

void LoadingPanelController::SetArt(const std::string& sprite) {
  if (engine::Image* image = loadingImage_.get()) {
    // A sprite that is empty or unknown still yields the default art, so the image is never
    // switched on with the rejected name.
    image->set_sprite(PictureOr({sprite}));
    image->gameObject().SetActive(true);
  }
}

void LoadingPanelController::SetName(const std::string& term) {
  if (engine::Text* name = levelName_.get()) {
    name->set_text(engine::Localization::Translate(term));
    name->gameObject().SetActive(true);
  }
}

void LoadingPanelController::FillWorld() {
  const int number = core::WorldsData::GetCurrentWorldNumber();
  const core::WorldsData::WorldData* world = World(number);
  const std::string screens = world ? world->loadingScreensPath : std::string();
  if (engine::Image* image = loadingImage_.get()) {
    // The order is the preference: the picture a level names, then the world's own, then the
    // default. Without a valid world both candidates may be empty, which leads to the default with
    // no log entry from PictureOr.
    image->set_sprite(PictureOr({LevelImageOf(number), screens}));
    image->gameObject().SetActive(true);
  }
  SetName(world ? world->worldName : std::string());
}

// A last-stand run shows its event's picture and name.
void LoadingPanelController::ShowSurvivalArt(const LoadingArt& art) {
  const modes::SurvivalModeController* survival = modes::SurvivalModeController::Get();
  // event is non-null only when survival is, so testing event alone covers both a missing
  // controller and a controller with no current event.
  const events::SurvivalModeEventData* event = survival ? survival->currentEvent() : nullptr;
  SetArt(event ? survival->GetLoadingBG(event->eventType) : art.survival);
  SetName(event ? survival->GetMapName() : art.survivalMapName);
}

void LoadingPanelController::ShowConnectionScreen() {
  const LoadingArt& art = LoadingArt::Get();
  const GameModeType mode = run::GameModeController::gameMode();
  // Training is tested before the mode and overrides it, so whatever mode is set, a training game
  // gets the training art.
  const bool training = heroes::HeroesController::IsTrainingGame();
  if (training) {
    SetShown(tip_, false);
    SetCaptions(false, false, false, false, false);
    SetExpeditionTexts(false);
    SetArt(art.training);
    SetName("tkTrainingZone");
  } else {
    switch (mode) {
      case GameModeType::expedition: {
        SetShown(levelName_, false);
        SetCaptions(false, false, false, false, false);
        SetExpeditionTexts(true);
        SetArt(art.expedition);
        // The stored numbers count from 0 and the player sees them from 1: expedition number 0 is
        // shown as level 1.
        const std::string level = Numbered("tkExpeditionLevel", modes::ExpeditionController::GetExpeditionNumber() + 1);
        const std::string stage = Numbered("tkExpeditionStage", modes::ExpeditionController::GetDungeonNumber() + 1);
        for (const auto* text : {&expeditionLevel_, &expeditionLevelBg_}) {
          if (engine::Text* t = text->get()) t->set_text(level);
        }
        for (const auto* text : {&expeditionStage_, &expeditionStageBg_}) {
          if (engine::Text* t = text->get()) t->set_text(stage);
        }
        break;
      }
      case GameModeType::time:
        SetExpeditionTexts(false);
        SetCaptions(false, false, true, false, false);
        SetArt(art.time);
        SetName(art.timeMapName);
        break;
      case GameModeType::survival:
        SetExpeditionTexts(false);
        SetShown(levelModeTrialsText_, false);
        SetShown(levelModeAdventureText_, false);
        SetShown(levelModeHardText_, false);
        SetShown(levelModeSurvivalText_, true);
        ShowSurvivalArt(art);
        break;
      case GameModeType::trials:
        SetExpeditionTexts(false);
        SetCaptions(false, false, false, false, true);
        // The map being started shows its theme and name; the mode's own art without one.
        if (const modes::TrialsMapData* map = modes::TrialsModeController::GetCurrentMapConfig()) {
          SetArt(map->loadingImage);
          SetName(map->mapName);
        } else {
          SetArt(art.trials);
          SetName(art.trialsMapName);
        }
        break;
      // Adventure and hard both land here, sharing the world's picture and name. Their two
      // captions are left for the block after the switch, which tells the modes apart.
      default:
        SetExpeditionTexts(false);
        SetShown(levelModeTimeText_, false);
        SetShown(levelModeSurvivalText_, false);
        SetShown(levelModeTrialsText_, false);
        FillWorld();
        break;
    }
    if (mode == GameModeType::hard) {
      SetShown(levelModeAdventureText_, false);
      SetShown(levelModeHardText_, true);
    } else if (mode == GameModeType::adventure) {
      SetShown(levelModeAdventureText_, true);
      SetShown(levelModeHardText_, false);
    }
  }
  SetShown(loadingPanel_, true);
  SetShown(spinnerPanel_, true);
  // ShowConnecting goes straight to the loading state when the client is already in a room, so the
  // connecting state may not appear at all.
  if (LoadingPanel* panel = loadingPanel_.get()) panel->ShowConnecting();
  // The training branch has already hidden the tip, and the group's world progress plays no part
  // there.
  if (training) return;
  UpdateTip();
}

// Decides whether the group tip is wanted: it appears when the player is in a group, the mode is
// adventure or hard, and the party's world numbers for that mode differ. Outside a group, or when
// the numbers agree, control falls through to the last line and the tip is hidden.
void LoadingPanelController::UpdateTip() {
  const GameModeType mode = run::GameModeController::gameMode();
  if (social::GroupController::isInGroup()) {
    const social::PartyStats& party = social::GroupController::GetPartyStats();
    if (mode == GameModeType::adventure) {
      if (!party.IsSameCurrentAdvenntureWorldNumber()) {
        ShowGroupTip();
        return;
      }
    } else if (mode == GameModeType::hard) {
      if (!party.IsSameCurrentHardWorldNumber()) {
        ShowGroupTip();
        return;
      }
    } else {
      return;  // the tip stays as the previous screen left it
    }
  }
  SetShown(tip_, false);
}

// Picture, name and captions stay as ShowConnectionScreen left them, so the step from connecting
// to loading does not change the art. The tip goes away here.
void LoadingPanelController::ShowLoadingScreen() {
  SetShown(loadingPanel_, true);
  SetShown(spinnerPanel_, true);
  if (LoadingPanel* panel = loadingPanel_.get()) panel->ShowLoading();
  SetShown(tip_, false);
}

// Chooses and shows the background behind the loading screen; Hide is what takes it down again.
void LoadingPanelController::SetActive(bool) {
  const LoadingArt& art = LoadingArt::Get();
  std::string bg;
  if (run::GameModeController::gameMode() == GameModeType::expedition) {
    // The stage's dungeon look first, the mode's own art without one.
    const modes::ExpeditionController* expedition = modes::ExpeditionController::Get();
    const std::string themed = expedition ? expedition->GetLoadingBG() : std::string();
    bg = themed.empty() ? art.expeditionBg : themed;
  } else {
    // Training uses world 0 whatever the current world is. If the number has no world, bg stays
    // empty and PictureOr supplies the default art.
    const int number = heroes::HeroesController::IsTrainingGame() ? 0 : core::WorldsData::GetCurrentWorldNumber();
    if (const core::WorldsData::WorldData* world = World(number)) bg = world->loadingBgPath;
  }
  if (engine::Image* image = loadingImageBg_.get()) {
    image->set_sprite(PictureOr({bg}));
    image->gameObject().SetActive(true);
  }
  SetShown(loadingBgPanel_, true);
}

// Leaves the tip alone, so code that wants it gone has to hide it separately, as Awake does.
void LoadingPanelController::Hide() {
  SetShown(loadingPanel_, false);
  SetShown(spinnerPanel_, false);
  SetShown(tutorScreen_, false);
  SetShown(loadingImage_, false);
  SetShown(loadingBgPanel_, false);
  SetShown(levelName_, false);
  SetExpeditionTexts(false);
  SetCaptions(false, false, false, false, false);
}

void LoadingPanelController::ShowTutorScreen() { SetShown(tutorScreen_, true); }

void LoadingPanelController::ShowGroupTip() {
  std::string text = engine::Localization::Translate("tkGroupPlayerTip");
  // The translation marks its highlight with a bare tag pair: "<>world</>" becomes
  // "<color=#FFF004FF>world</color>". Neither marker contains the other, so the order of the two
  // replacements does not matter.
  engine::Localization::ReplaceAll(text, "<>", "<color=#FFF004FF>");
  engine::Localization::ReplaceAll(text, "</>", "</color>");
  if (engine::Text* t = tip_.get()) {
    t->set_text(text);
    t->gameObject().SetActive(true);
  }
}

// Reads the widgets themselves rather than a flag, so it holds whichever method switched them. The
// tip is not counted: a tip left on by itself does not make the screen count as shown. A widget
// added to Hide belongs in this list too, and an unbound one counts as not shown.
bool LoadingPanelController::AnyShown() const {
  return Shown(loadingPanel_) || Shown(spinnerPanel_) || Shown(tutorScreen_) || Shown(loadingImage_) ||
         Shown(loadingBgPanel_) || Shown(levelName_) || Shown(expeditionLevel_) || Shown(expeditionLevelBg_) ||
         Shown(expeditionStage_) || Shown(expeditionStageBg_) || Shown(levelModeHardText_) ||
         Shown(levelModeAdventureText_) || Shown(levelModeTimeText_) || Shown(levelModeSurvivalText_) ||
         Shown(levelModeTrialsText_);
}

}  // namespace ui
