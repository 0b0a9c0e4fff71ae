/*
 * Runs a developer console: a typed line is split into words, the first word picks a row of the
 * command table, and that row's method does the work. Many handlers change the local hero
 * directly; others send RPCs over the network view set up in Awake, often to the room's master.
 * Command output passes through OutputTheText, which trims the old text and empties the input.
 * Entered lines form a history that the arrow keys walk and that device settings carry from one
 * session to the next. Update and the RPC handlers act only while DeveloperSetting is on.
 */
#include "src/devtools/console/ConsolePanelController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/DeviceSettings.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/AddInventoryItemEffect.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/core/data/Scrolls.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/CursorController.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/mobs/MobController.h"
#include "src/net/party/SteamFriendsInvite.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/ScrollsController.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/DontDestroyHero.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/hub/PortalMasterPortalsController.h"
#include "src/shop/GoldController.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SkillResource.h"

namespace devtools {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Every white-space character splits, so two in a row leave an empty word between them.
std::vector<std::string> SplitWords(const std::string& line) {
  // Starts with one empty word, so the result is never empty and front() is valid for the callers.
  // "setgold 5" gives two words; with two spaces it gives three and fails that command's word
  // count.
  std::vector<std::string> words(1);
  for (const char c : line) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

// A finite number only: an infinite health or power would stick.
bool ParseDecimal(const std::string& text, float& out) {
  return engine::TryParseFloat(text, out) && std::isfinite(out);
}

std::string Printed(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

constexpr const char* kWrongCount = "Wrong number of parametrs\n";
// The largest size_t, so a row with this maximum accepts any number of words.
constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

// Writes to the engine log, so nothing appears in the console's own output.
void NotAvailable(const std::string& what) { engine::Log::Warning("ConsolePanelController: " + what + " is not available"); }

// Keeps the last `lines` lines of text (a text not ending in a line break counts its tail as one).
void KeepLastLines(std::string& text, int lines) {
  // Scans backwards and skips a line break in the last position, since that one ends the last line
  // and starts no new one. With lines = 2, "a\nb\nc\n" counts the break after b, then the one
  // after a, and keeps "b\nc\n". A text with fewer lines is left as it is.
  int seen = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] != '\n' || i + 1 == text.size()) continue;
    if (++seen == lines) {
      text.erase(0, i + 1);
      return;
    }
  }
}

}  // namespace

ConsolePanelController* ConsolePanelController::Get() { return engine::Singleton<ConsolePanelController>::Get(); }

void ConsolePanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("OutputView/Scroll/outputText", &ConsolePanelController::outputText_);
  t.Widget("consolInput", &ConsolePanelController::inputField_);
  t.Widget("scrollBar", &ConsolePanelController::scrollBar_);
}

void ConsolePanelController::BindMethods(engine::MethodTable& t) {
  t.Rpc("OpenFinalPortalRPC", &ConsolePanelController::OpenFinalPortalRPC, engine::Sender::Anyone());
  // Any player of the room asks the master.
  t.Rpc("FinishRoomRPC", &ConsolePanelController::FinishRoomRPC, engine::Sender::Anyone());
  t.Rpc("SpawnRandomPackRPC", &ConsolePanelController::SpawnRandomPackRPC, engine::Sender::Anyone());
  t.Rpc("GetLastRoomPointRPC", &ConsolePanelController::GetLastRoomPointRPC, engine::Sender::Anyone());
  t.Rpc("InstPrefab", &ConsolePanelController::InstPrefab, engine::Sender::Anyone());
  // Taken from the master, because GetLastRoomPointRPC chooses the point there and sends it out;
  // the calls above are requests that may come from anyone.
  t.Rpc("MoveToBossRoomRPC", &ConsolePanelController::MoveToBossRoomRPC, engine::Sender::Master());
}

const std::vector<ConsolePanelController::CommandRow>& ConsolePanelController::Commands() {
  using C = ConsolePanelController;
  // The words are in lower case because FindTheCommand lowers the typed command before the lookup.
  // The two numbers are the least and most words, the command itself included, so 2, 2 means
  // exactly one argument. Handlers index words up to their minimum without a check, so a lower
  // minimum needs a test in the handler first.
  static const std::vector<CommandRow> rows = {
      {"spawnroom", 3, 3, &C::SpawnRoom},
      {"invitefriend", 1, kAnyCount, &C::InviteFriend},
      {"godmode", 1, kAnyCount, &C::Godmode},
      {"photonviewlist", 1, kAnyCount, &C::PhotonViewList},
      {"photonviewprefabs", 1, kAnyCount, &C::PhotonViewPrefabs},
      {"resetsteamstats", 1, 1, &C::EchoOnly},
      {"finishroom", 1, 1, &C::FinishRoom},
      {"leavephotonroom", 1, 1, &C::LeavePhotonRoom},
      {"getmana", 2, 2, &C::GetMana},
      {"getdungeonuid", 1, 1, &C::GetDungeonUid},
      {"openfinalportal", 1, 1, &C::OpenFinalPortal},
      {"getroominfo", 1, 1, &C::GetRoomInfo},
      {"spawnmob", 3, 3, &C::SpawnMob},
      {"openportal", 2, 2, &C::OpenPortal},
      {"getscroll", 2, 2, &C::GetScroll},
      {"getrandomscroll", 1, 1, &C::GetRandomScroll},
      {"setguildexp", 2, 2, &C::SetGuildExp},
      {"getresource", 2, 2, &C::GetResource},
      {"setar", 2, 2, &C::SetAr},
      {"setgold", 2, 2, &C::SetGold},
      {"setshield", 2, 2, &C::SetShield},
      {"setsp", 2, 2, &C::SetSpCommand},
      {"getxp", 2, 2, &C::GetXp},
      {"follow", 2, 2, &C::Follow},
      {"spawnrandompack", 1, 1, &C::SpawnRandomPack},
      {"setmaxmana", 2, 2, &C::SetMaxMana},
      {"learnallstartperks", 1, 1, &C::LearnAllStartPerks},
      {"getheal", 2, 2, &C::GetHeal},
      {"setrotationspeed", 2, 2, &C::SetRotationSpeed},
      {"setwrongurl", 1, 1, &C::SetWrongUrl},
      {"deletecurplayer", 1, 1, &C::DeleteCurPlayer},
      {"learnallskills", 1, 1, &C::LearnAllSkills},
      {"getdamage", 2, 2, &C::GetDamage},
      {"setspeed", 2, 2, &C::SetSpeed},
      {"setrighturl", 1, 1, &C::SetRightUrl},
      {"getprefab", 2, 3, &C::GetPrefab},
      {"gotocage", 1, 1, &C::GotoCage},
      {"gotoboss", 1, 1, &C::GotoBoss},
      {"win", 1, 1, &C::Win},
      {"setmaxhp", 2, 2, &C::SetMaxHpCommand},
  };
  return rows;
}

void ConsolePanelController::Awake() {
  engine::Singleton<ConsolePanelController>::Remembered() = this;
  subs_.Add<core::ConsolStatusChanged>(this, &ConsolePanelController::OnConsolStatusChanged);
  subs_.Add<core::PlayerCreateEvent>(this, &ConsolePanelController::OnPlayerCreate);
  // LoadHistory replaces this with the index of the last restored line, which is again -1 when
  // there is none.
  logCount_ = -1;
  LoadHistory();
  auto* view = GetComponent<realtime::NetworkView>();
  // SendToMaster and the RPCs need a view, so one is added if the object has none. It serves for
  // calls and not for movement, hence the position is not synchronized. The id is a constant, so
  // clients register their consoles under the same number.
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  photonView_ = view;
  engine::Text* text = outputText_.get();
  // The scroll view is looked for upwards from the text. If either is absent, the slider is still
  // set up, but its listener then finds no view to move.
  engine::ScrollRect* scroll = text ? text->gameObject().GetComponentInParent<engine::ScrollRect>() : nullptr;
  if (scroll) {
    scroll->set_horizontal(false);
    scroll->set_content(&text->rectTransform());
  }
  if (engine::Slider* bar = scrollBar_.get()) {
    bar->set_value(0);
    // The bar at 0 shows the newest lines at the bottom.
    bar->onValueChanged().AddListener([scroll = engine::Ref<engine::ScrollRect>(scroll)](float value) {
      // The reference is asked again at each change of the bar, because the listener runs long
      // after Awake has returned.
      if (engine::ScrollRect* view = scroll.get()) view->set_verticalNormalizedPosition(value);
    });
  }
}

void ConsolePanelController::OnDestroy() {
  // LoadHistory deleted the stored lines at the start, so this save is what carries the history to
  // the next session.
  SaveHistory();
  subs_.Clear();
}

void ConsolePanelController::OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args) {
  isConsolActive_ = args->isConsolActive;
}

void ConsolePanelController::OnPlayerCreate(core::PlayerCreateEventArgs* const& args) {
  currentPlayer_ = args->player;
}

// The result can be null when neither source has a hero, so handlers test it before they use the
// hero's components.
engine::GameObject* ConsolePanelController::Hero() const {
  if (engine::GameObject* hero = currentPlayer_.get()) return hero;
  // A console made after its hero was announced takes the game's own hero.
  return run::GameManager::Get().GetCurrentPlayer();
}

void ConsolePanelController::set_finalPortal(engine::GameObject* portal) { finalPortal_ = portal; }

void ConsolePanelController::set_consolInput(std::string line) {
  consolInput_ = std::move(line);
  Render();
}

void ConsolePanelController::Update() {
  // With the setting off, neither typing nor the Return and arrow keys reach the console.
  if (!DeveloperSetting::IsOn()) return;
  engine::InputField* field = inputField_.get();
  if (field) {
    // Only while open: a hidden console taking the keyboard would swallow the chat's typing.
    if (isConsolActive_ && !field->isFocused()) field->ActivateInputField();
    // The field is the source of the line in each frame. Code that changes consolInput_ must
    // therefore call Render to write it back, or the next frame replaces the change with the
    // field's old text.
    consolInput_ = field->text();
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
    FindTheCommand();
    // Puts the bar back at the newest lines, so that the command's answer is in view.
    if (engine::Slider* bar = scrollBar_.get()) bar->set_value(0);
  } else if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow) && !logList_.empty()) {
    // Shows the entry at logCount_ first and steps back afterwards, stopping at 0. With the
    // history a, b, c and logCount_ at 2, three presses show c, b and a, and further presses stay
    // on a.
    if (logCount_ >= 0 && logCount_ < static_cast<int>(logList_.size())) consolInput_ = logList_[static_cast<std::size_t>(logCount_)];
    if (logCount_ >= 1) --logCount_;
    Render();
  } else if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow) && !logList_.empty()) {
    const int n = static_cast<int>(logList_.size());
    // Steps forward before it reads, the reverse of the Up key. With three entries and logCount_
    // at 1, the first press shows entry 2. The next one reaches 3, past the end, so the line is
    // emptied and the index goes back to 2, ready for Up to show the newest entry.
    if (logCount_ < n) ++logCount_;
    if (logCount_ != n) {
      consolInput_ = logList_[static_cast<std::size_t>(logCount_)];
    } else {
      consolInput_.clear();
      logCount_ = n - 1;
    }
    Render();
  }
}

void ConsolePanelController::Render() {
  if (engine::Text* text = outputText_.get()) {
    // The text must be set before the height is read, since preferredHeight follows from the text.
    // The width is kept as it was.
    text->set_text(prevText_);
    // As tall as its lines, so that the scroll view can move over them.
    engine::RectTransform& rect = text->rectTransform();
    rect.set_sizeDelta(engine::Vector2(rect.sizeDelta().x, text->preferredHeight()));
  }
  if (engine::InputField* field = inputField_.get()) field->set_text(consolInput_);
}

void ConsolePanelController::OutputTheText(const std::string& text) {
  prevText_ += text;
  // Trimming after each addition keeps prevText_ from growing for as long as the console is in
  // use.
  KeepLastLines(prevText_, kOutputLines);
  // The input is emptied here and not in FindTheCommand, so a command that prints nothing leaves
  // its line in the field.
  consolInput_.clear();
  Render();
}

// Reads the lines under the keys "0", "1" and so on up to the stored count, and deletes each key
// once read. SaveHistory later writes the whole set anew, so no old keys remain beside the new
// ones.
void ConsolePanelController::LoadHistory() {
  const int n = engine::DeviceSettings::GetInt("logCount", 0);
  for (int i = 0; i < n; ++i) {
    const std::string key = std::to_string(i);
    logList_.push_back(engine::DeviceSettings::GetString(key));
    engine::DeviceSettings::DeleteKey(key);
  }
  engine::DeviceSettings::DeleteKey("logCount");
  // Both indexes point at the last restored line: three lines give 2, and an empty history gives
  // -1.
  logCount_ = lastCommandNumber_ = static_cast<int>(logList_.size()) - 1;
}

void ConsolePanelController::SaveHistory() const {
  const std::size_t m = logList_.size();
  // Only the newest kLogMax lines are stored, renumbered from 0 so that LoadHistory finds no gaps.
  // If kLogMax were 3, five lines would give first = 2, and entries 2, 3 and 4 would go under the
  // keys 0, 1 and 2.
  const std::size_t first = m >= static_cast<std::size_t>(kLogMax) ? m - kLogMax : 0;
  for (std::size_t i = first; i < m; ++i) engine::DeviceSettings::SetString(std::to_string(i - first), logList_[i]);
  engine::DeviceSettings::SetInt("logCount", static_cast<int>(m - first));
  engine::DeviceSettings::Save();
}

// Clears the stored keys only. The lines in logList_ stay, and a later SaveHistory writes them
// again.
void ConsolePanelController::ClearLogs() {
  for (int i = 0; i < 50; ++i) engine::DeviceSettings::DeleteKey(std::to_string(i));
  engine::DeviceSettings::DeleteKey("logCount");
}

void ConsolePanelController::FindTheCommand() {
  if (consolInput_.empty()) return;
  // A line enters the history before it is run, so a mistyped command can be recalled and
  // corrected too.
  logList_.push_back(consolInput_);
  // lastCommandNumber_ is the list's size minus one, as LoadHistory left it, and grows with each
  // push. Both indexes now name the line just entered, so the next Up shows it first.
  logCount_ = ++lastCommandNumber_;
  Words words = SplitWords(consolInput_);
  // Only the command word is lowered. Arguments keep their case, because Follow compares player
  // names exactly and prefab names are looked up as typed.
  words.front() = Lower(words.front());
  RunCommand(words);
}

// True means that the call was handed to the view, not that the master carried it out: the handler
// there tests the developer setting of its own client. False means no view or the setting off
// here.
bool ConsolePanelController::SendToMaster(const std::string& method, const std::vector<engine::Value>& args) {
  realtime::NetworkView* view = photonView_.get();
  if (!view || !DeveloperSetting::IsOn()) return false;
  view->RPC(method, realtime::RpcTarget::MasterClient, std::span<const engine::Value>(args));
  return true;
}

void ConsolePanelController::RunCommand(const Words& words) {
  const std::string& word = words.front();
  for (const CommandRow& row : Commands()) {
    if (word != row.word) continue;
    // The first row with the word decides. A wrong count prints the error and ends the search, so
    // a second row for the same word would never be reached.
    if (words.size() < row.minWords || words.size() > row.maxWords) return OutputTheText(kWrongCount);
    return (this->*row.run)(words);
  }
  OutputTheText("The command <" + word + "> not found\n");
}

void ConsolePanelController::Echo(const Words& words, const std::string& argument) {
  // Handlers that read a number pass the parsed value back as the argument, so the line shows what
  // was understood and not what was typed. As with other output, printing it empties the input
  // field.
  OutputTheText(argument.empty() ? words.front() + "\n" : words.front() + " " + argument + "\n");
}

// Reads words[1], so the command's row must demand at least two words; the same holds for
// ReadInteger. The echo comes before the handler's work: it confirms that the number was read, not
// that there was a hero to receive it.
bool ConsolePanelController::ReadDecimal(const Words& words, float& value) {
  if (!ParseDecimal(words[1], value)) {
    OutputTheText("Wrong parametr <" + words[1] + ">\n");
    return false;
  }
  Echo(words, Printed(value));
  return true;
}

bool ConsolePanelController::ReadInteger(const Words& words, int& value) {
  if (!engine::TryParseInt(words[1], value)) {
    OutputTheText("Wrong parametr <" + words[1] + ">\n");
    return false;
  }
  Echo(words, std::to_string(value));
  return true;
}

bool ConsolePanelController::CursorPoint(engine::RaycastHit& hit) {
  const engine::Camera* camera = engine::Camera::main();
  const hud::CursorController* cursor = hud::CursorController::Get();
  if (!camera || !cursor) return false;
  const engine::Ray ray = camera->ScreenPointToRay(cursor->GetMousePosition());
  // The mask has one bit set, so the ray meets only colliders on kCursorLayer; layer 3, for
  // example, would give the mask 8. The hit may be used only when the result is true.
  return engine::Physics::Raycast(ray.origin, ray.direction, hit, kCursorRayLength, 1u << kCursorLayer);
}

void ConsolePanelController::WakeMob(engine::GameObject& mob, int level) {
  auto* tree = mob.GetComponent<engine::bt::BehaviourTree>();
  // An object without a behaviour tree is left alone, so callers may pass any prefab they have
  // made.
  if (!tree) return;
  if (auto* controller = mob.GetComponent<mobs::MobController>()) controller->UpdateLevel(level);
  // The level and the variable are set before the tree is enabled, so it starts with them in
  // place. The event goes last, because it is meant for a running tree.
  tree->SetVariableValue("haveMainTarget", false);
  tree->EnableTree();
  tree->SendEvent("Agro");
}

// Switches off the local hero's collision handler for a teleport and has it switched on again in
// the next frame. Callers run it before they move the hero, so that the handler is off during the
// jump.
void ConsolePanelController::PauseCollisions() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  auto* collisions = hero ? hero->GetComponent<player::PlayerColisions>() : nullptr;
  if (!collisions) return;
  collisions->set_enabled(false);
  StartCoroutine(ReenableCollisions(collisions));
}

// The hero may be destroyed while the coroutine waits, so the handler is held by reference and
// tested again after the wait.
engine::Routine ConsolePanelController::ReenableCollisions(engine::Ref<player::PlayerColisions> collisions) {
  co_await engine::NextFrame{};
  if (player::PlayerColisions* handler = collisions.get()) handler->set_enabled(true);
}

engine::Routine ConsolePanelController::FollowRoutine(engine::Ref<engine::GameObject> hero, engine::Ref<engine::GameObject> target) {
  // Both references are tested again after every frame's wait, so the routine ends by itself when
  // the hero or the target is gone. Otherwise it runs until Follow stops it.
  while (hero.get() && target.get()) {
    engine::Transform& self = hero->transform();
    const engine::Vector3 d = target->transform().position() - self.position();
    const float length = glm::length(d);
    if (length > kFollowDistance) {
      // Dividing by the length gives a direction of length 1; the test keeps a length near zero
      // from being a divisor.
      const engine::Vector3 direction = length > 0.00001f ? d / length : engine::Vector3(0);
      const float dt = engine::Time::deltaTime();
      self.set_rotation(engine::Quat::Slerp(self.rotation(), engine::Quat::LookRotation(d), dt * 100.0f));
      const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(hero.get());
      const float speed = params ? params->speed.GetValue() : 0.0f;
      // The step is speed times frame time, so the pace does not depend on the frame rate: speed 5
      // over 0.02 seconds moves the hero 0.1 units. Without parameters the speed is 0, and the
      // hero turns but does not advance.
      self.set_position(self.position() + direction * dt * speed);
      if (auto* animator = player::PlayerAnimator::GetPlayerAnimator(hero.get())) animator->MoveAnim(speed, 1.0f);
    }
    co_await engine::NextFrame{};
  }
}

void ConsolePanelController::SetMaxHp(float x) {
  engine::GameObject* hero = Hero();
  player::PlayerParams* params = hero ? player::PlayerParams::GetPlayerParams(hero) : nullptr;
  if (!params) return;
  player::PlayerHealth* health = player::PlayerHealth::GetPlayerHealth(hero);
  // Read before the base value changes, because the current health is scaled by the old maximum
  // below.
  const float previous = params->maxHp.GetValue();
  params->maxHp.baseValue = x;
  params->maxHp.UpdateFullVal();
  // Health keeps its share of the maximum: 50 of 100 with a new maximum of 300 becomes 150, cut to
  // a whole number. An old maximum of 0 is passed over, as it cannot be divided by.
  if (health && previous > 0) health->SetHealth(static_cast<int>(static_cast<float>(health->health()) / previous * x));
  params->UpdateUI();
}

void ConsolePanelController::Heal(float x) {
  engine::GameObject* hero = Hero();
  if (!hero) return;
  // The fraction is dropped, so 2.9 heals 2.
  if (auto* health = player::PlayerHealth::GetPlayerHealth(hero)) health->Heal(static_cast<int>(x));
  if (auto* params = player::PlayerParams::GetPlayerParams(hero)) params->UpdateUI();
}

void ConsolePanelController::SetSp(float x) {
  engine::GameObject* hero = Hero();
  if (auto* params = hero ? player::PlayerParams::GetPlayerParams(hero) : nullptr) {
    params->SetSkillPower(x);
    params->UpdateUI();
  }
}

void ConsolePanelController::SpawnRoom(const Words& words) {
  const std::string wanted = Lower(words[1]);
  const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  const core::LevelMap* map = director ? director->levelMap() : nullptr;
  bool found = false;
  // The conditional makes a temporary vector, a copy of the map's levels or an empty one, and the
  // range-for keeps it alive for the loop. Without a director or a map the room is thus reported
  // as not found.
  for (const core::LevelDefinition& level : map ? map->levelDefinitions : std::vector<core::LevelDefinition>{}) {
    for (const core::RoomChance& room : level.roomDefinitions) {
      if (Lower(room.definition) == wanted) {
        found = true;
        break;
      }
    }
    // The inner break leaves only the room loop, so the level loop needs its own test to stop.
    if (found) break;
  }
  if (!found) return OutputTheText("Room " + words[1] + " is not finded\n");
  if (dungeon::RoomPlacer::currentRoomPlacer()) NotAvailable("a room's pack of a named room definition");
  OutputTheText(words.front() + " " + words[1] + "\n");
}

void ConsolePanelController::InviteFriend(const Words& words) {
  Echo(words);
  if (const auto* invite = engine::FindObjectOfType<net::SteamFriendsInvite>()) invite->InviteFriend();
}

void ConsolePanelController::Godmode(const Words& words) {
  OutputTheText(words.front() + " ON \n");
  // SetMaxHp only scales the current health, so a hurt hero would keep the same share of the new
  // maximum. The heal by the full amount follows to cover the rest.
  SetMaxHp(static_cast<float>(kGodmodeHp));
  Heal(static_cast<float>(kGodmodeHp));
  SetSp(static_cast<float>(kGodmodeSp));
}

void ConsolePanelController::PhotonViewList(const Words&) {
  std::vector<std::pair<std::string, int>> counts;
  const std::vector<realtime::NetworkView*> views = engine::FindObjectsOfType<realtime::NetworkView>();
  for (const realtime::NetworkView* view : views) {
    const std::string& name = view->gameObject().name();
    // A linear search keeps the names in the order they were first met. Views named A, B, A give a
    // total of 3, then "A: 2" and "B: 1".
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& row) { return row.first == name; });
    if (it == counts.end()) {
      counts.emplace_back(name, 1);
    } else {
      ++it->second;
    }
  }
  std::string text = "photonviewcount =  " + std::to_string(views.size()) + "\n" + "photonviewlist:\n";
  for (const auto& [name, count] : counts) text += name + ": " + std::to_string(count) + "\n";
  OutputTheText(text);
}

void ConsolePanelController::PhotonViewPrefabs(const Words&) {}

void ConsolePanelController::EchoOnly(const Words& words) { Echo(words); }

void ConsolePanelController::FinishRoom(const Words& words) {
  Echo(words);
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The master does the work itself, and so does a player outside a network room, who has no
  // master to ask. Everyone else sends the request on.
  if (client.isMasterClient() || !client.inRoom()) {
    FinishRoomRPC();
  } else {
    SendToMaster("FinishRoomRPC");
  }
}

void ConsolePanelController::LeavePhotonRoom(const Words& words) {
  Echo(words);
  realtime::RealtimeClient::Get().LeaveRoom(true);
}

void ConsolePanelController::GetMana(const Words& words) {
  int value = 0;
  if (!ReadInteger(words, value)) return;
  engine::GameObject* hero = Hero();
  if (auto* mana = hero ? hero->GetComponent<player::SecondRes>() : nullptr) mana->RestoreMana(static_cast<float>(value));
}

void ConsolePanelController::GetDungeonUid(const Words& words) {
  Echo(words);
  const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  if (!director) return NotAvailable("the level seed outside a generated level");
  OutputTheText("The dungeon uid: " + std::to_string(director->levelSeed()) + "\n");
}

void ConsolePanelController::OpenFinalPortal(const Words&) {
  // The portal must be known on this client before the others are called. Each receiver then opens
  // the portal that its own console holds.
  if (finalPortal_.get() && photonView_.get() && DeveloperSetting::IsOn()) {
    photonView_->RPC("OpenFinalPortalRPC", realtime::RpcTarget::All, std::span<const engine::Value>());
  }
}

void ConsolePanelController::GetRoomInfo(const Words& words) {
  Echo(words);
  if (realtime::RealtimeClient::Get().isMasterClient() && dungeon::RoomPlacer::currentRoomPlacer()) {
    NotAvailable("a room's diagnostics");
  }
}

void ConsolePanelController::SpawnMob(const Words& words) {
  int level = 0;
  // A bad level prints an error, while a cursor ray that hits nothing ends the command silently.
  // The echo therefore appears only after both checks have passed.
  if (!engine::TryParseInt(words[2], level)) return OutputTheText("Wrong parametr <" + words[2] + ">\n");
  engine::RaycastHit hit;
  if (!CursorPoint(hit)) return;
  OutputTheText(words.front() + " " + words[1] + " " + words[2] + "\n");
  // A rotation of all zeros is no rotation: the mob stands unturned.
  engine::GameObject* mob = realtime::RealtimeClient::Get().Instantiate(words[1], hit.point, engine::Quat::identity());
  // A null result means that nothing was made, so there is nothing to wake.
  if (mob) WakeMob(*mob, level);
}

void ConsolePanelController::OpenPortal(const Words& words) {
  int index = 0;
  if (!ReadInteger(words, index)) return;
  const std::vector<core::PortalStonesMap::PortalStoneData>& portals = core::PortalStonesMap::Get().portalsStonesData;
  // Indexes count from 0: with four portals, 0 to 3 are accepted. Another number is echoed by
  // ReadInteger and then ignored.
  if (index < 0 || index >= static_cast<int>(portals.size())) return;
  if (auto* keeper = engine::FindObjectOfType<run::PortalMasterPortalsController>()) {
    keeper->OpenPortal(portals[static_cast<std::size_t>(index)].portalName);
  }
}

void ConsolePanelController::GetScroll(const Words& words) {
  int index = 0;
  if (!engine::TryParseInt(words[1], index)) return;
  const std::vector<const effects::GameEffect*>& table = core::Scrolls::Get().scrollsEffects;
  if (index < 0 || index >= static_cast<int>(table.size())) return;
  // Only entries that add an inventory item can lead to a scroll; an entry of another kind ends
  // the command without output.
  const auto* pickup = dynamic_cast<const effects::AddInventoryItemEffect*>(table[static_cast<std::size_t>(index)]);
  if (!pickup) return;
  engine::RaycastHit hit;
  player::ScrollsController* scrolls = player::ScrollsController::Get();
  if (scrolls && CursorPoint(hit)) {
    const core::InventoryItem* item = pickup->FindItem();
    const effects::GameEffect* itemEffect = item ? item->gameEffect : nullptr;
    // The wanted scroll may not be in the controller's current set, so the set is regenerated
    // until the item's effect turns up. The limit of 100 tries ends the loop for an effect that
    // does not come up.
    for (int tries = 0; itemEffect && tries < 100; ++tries) {
      const int found = scrolls->GetScrollIndexByItemEffect(itemEffect);
      if (found < 0) {
        scrolls->RegenerateScrolls();
        continue;
      }
      // The scroll takes the rotation of the object under the cursor, or none when the hit carries
      // no transform.
      scrolls->GetScroll(found, hit.point, hit.transform() ? hit.transform()->rotation() : engine::Quat::identity());
      break;
    }
  }
  Echo(words, std::to_string(index));
}

void ConsolePanelController::GetRandomScroll(const Words& words) {
  engine::RaycastHit hit;
  player::ScrollsController* scrolls = player::ScrollsController::Get();
  // A count of 0 is ruled out before Random::Range is asked for an index, since there would be
  // nothing to choose from.
  if (scrolls && scrolls->GetMaxScrollsCount() > 0 && CursorPoint(hit)) {
    const int index = engine::Random::Range(0, scrolls->GetMaxScrollsCount());
    engine::GameObject* scroll =
        scrolls->GetScroll(index, hit.point, hit.transform() ? hit.transform()->rotation() : engine::Quat::identity());
    if (auto* trigger = scroll ? scroll->GetComponentInChildren<engine::SphereCollider>(true) : nullptr) trigger->set_enabled(true);
  }
  OutputTheText(words.front());
}

void ConsolePanelController::SetGuildExp(const Words& words) {
  float value = 0;
  // The number is read as a decimal and then cut to a whole one: 12.9 is stored as 12.
  if (ReadDecimal(words, value)) backend::NetworkPrefs::SetInt("GuildExp", static_cast<int>(value));
}

void ConsolePanelController::GetResource(const Words& words) {
  float value = 0;
  if (!ReadDecimal(words, value)) return;
  engine::GameObject* hero = Hero();
  auto* resource = hero ? hero->GetComponent<skills::SkillResource>() : nullptr;
  if (!resource) return;
  // The value is set outright, not added to the present one as in GetXp.
  resource->set_curValue(value);
  const auto* view = hero->GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) NotAvailable("the HUD's refresh of the ultimate resource");
}

void ConsolePanelController::SetAr(const Words& words) {
  float value = 0;
  if (!ReadDecimal(words, value)) return;
  if (auto* params = player::PlayerParams::GetPlayerParams(Hero())) {
    // The order matters: the new base goes in first, the full value is updated from it, and only
    // then is the UI refreshed. SetSpeed takes the same steps.
    params->resist.baseValue = value;
    params->resist.UpdateFullVal();
    params->UpdateUI();
  }
}

void ConsolePanelController::SetGold(const Words& words) {
  int value = 0;
  if (!ReadInteger(words, value)) return;
  engine::GameObject* hero = Hero();
  if (auto* gold = hero ? hero->GetComponent<shop::GoldController>() : nullptr) gold->set_goldval(value);
}

void ConsolePanelController::SetShield(const Words& words) {
  float value = 0;
  if (!ReadDecimal(words, value)) return;
  engine::GameObject* hero = Hero();
  if (auto* shield = hero ? hero->GetComponent<player::Shield>() : nullptr) shield->SetHealth(static_cast<int>(value));
}

void ConsolePanelController::SetSpCommand(const Words& words) {
  float value = 0;
  if (ReadDecimal(words, value)) SetSp(value);
}

void ConsolePanelController::GetXp(const Words& words) {
  float value = 0;
  if (!ReadDecimal(words, value)) return;
  engine::GameObject* hero = Hero();
  if (auto* experience = hero ? hero->GetComponent<player::Experience>() : nullptr) {
    // Adds to what the hero has: with 120 experience, "getxp 30" sets 150. A fraction in the
    // argument is dropped.
    experience->SetCurrentExperience(experience->GetCurrentExperience() + static_cast<int>(value));
  }
  if (auto* params = player::PlayerParams::GetPlayerParams(hero)) params->UpdateUI();
}

void ConsolePanelController::Follow(const Words& words) {
  run::GameManager& game = run::GameManager::Get();
  // The command is a toggle. While following, it stops whatever name is given, so changing the
  // target takes two calls.
  if (followEnable_) {
    OutputTheText("Follow is disable\n");
    followEnable_ = false;
    // The routine was started on the game manager, so it must be stopped there and not on this
    // console.
    if (followCoroutine_) game.StopCoroutine(followCoroutine_);
    // The handle has to be cleared, because the start branch below refuses to run while one is
    // held.
    followCoroutine_ = {};
    return;
  }
  OutputTheText("Follow is enable\n");
  engine::GameObject* hero = Hero();
  if (!hero || followCoroutine_) return;
  for (engine::GameObject* player : game.GetAllPlayersCloneList()) {
    const auto* network = player ? player->GetComponent<player::NetworkPlayer>() : nullptr;
    // The name must match exactly, upper and lower case included, and the first player who matches
    // is followed.
    if (!network || network->playerName() != words[1]) continue;
    followCoroutine_ = game.StartCoroutine(FollowRoutine(hero, player));
    // Set only once a player is found, so a name that matches nobody leaves the toggle off and the
    // next call tries again.
    followEnable_ = true;
    return;
  }
}

void ConsolePanelController::SpawnRandomPack(const Words& words) {
  Echo(words);
  SendToMaster("SpawnRandomPackRPC");
}

void ConsolePanelController::SetMaxMana(const Words& words) {
  float value = 0;
  if (!ReadDecimal(words, value)) return;
  engine::GameObject* hero = Hero();
  auto* mana = hero ? hero->GetComponent<player::SecondRes>() : nullptr;
  if (!mana) return;
  // Taken before SetMaxMana changes it. With 30 of 60 mana and a new maximum of 200, the hero ends
  // with 100.
  const float previous = mana->maxValue();
  const int maximum = static_cast<int>(value);
  mana->SetMaxMana(maximum);
  // Mana keeps its share of the new maximum; an empty old maximum leaves nothing to keep.
  if (previous > 0) mana->set_curValue(static_cast<float>(static_cast<int>(mana->curValue() / previous * static_cast<float>(maximum))));
  mana->UpdateUI();
}

void ConsolePanelController::LearnAllStartPerks(const Words& words) {
  Echo(words);
  engine::GameObject* hero = Hero();
  auto* perkNames = hero ? hero->GetComponent<player::PlayerPerks>() : nullptr;
  if (!perkNames) return;
  run::GameManager& game = run::GameManager::Get();
  bool learnt = false;
  for (const auto& perk : perks::HeroStartPerksMap::Get().perks) {
    if (!perk) continue;
    const auto& names = perkNames->perksNames();
    // Perks are matched by name against those the hero already has. SetPerkName below records each
    // new one, so a second run, or a second table entry of the same name, does not apply a perk
    // twice.
    const bool known = std::any_of(names.begin(), names.end(), [&](const auto& entry) { return entry.second == perk->name; });
    if (known) continue;
    perk->Impact(*hero);
    perkNames->SetPerkName(game.TakePerkKey(), perk->name);
    learnt = true;
  }
  if (learnt) NotAvailable("the hero statistics window's perk records");
}

void ConsolePanelController::GetHeal(const Words& words) {
  float value = 0;
  if (ReadDecimal(words, value)) Heal(value);
}

void ConsolePanelController::SetRotationSpeed(const Words& words) {
  float value = 0;
  if (!ReadDecimal(words, value)) return;
  if (auto* params = player::PlayerParams::GetPlayerParams(Hero())) {
    params->SetRotatonSpeed(value);
    params->UpdateUI();
  }
}

void ConsolePanelController::SetWrongUrl(const Words&) {
  if (backend::ClientNetworking* client = backend::LoginController::client()) {
    // Points the backend client at the configured wrong address, and setrighturl points it at the
    // development one. Without a login client neither command does anything.
    client->SetNewUrl(engine::Singleton<backend::GameServerAddress>::Get().wrongUrl());
  }
}

void ConsolePanelController::DeleteCurPlayer(const Words& words) {
  Echo(words);
  engine::GameObject* hero = Hero();
  // The hero is not destroyed at this point; the command only calls RemoveFromDontDestroy, and a
  // hero without that component is left as it is.
  if (auto* kept = hero ? hero->GetComponent<run::DontDestroyHero>() : nullptr) kept->RemoveFromDontDestroy();
}

void ConsolePanelController::LearnAllSkills(const Words& words) {
  Echo(words);
  engine::GameObject* hero = Hero();
  if (auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr) skills->LearnAllSkills();
}

void ConsolePanelController::GetDamage(const Words& words) {
  float value = 0;
  if (!ReadDecimal(words, value)) return;
  engine::GameObject* hero = Hero();
  auto* health = hero ? player::PlayerHealth::GetPlayerHealth(hero) : nullptr;
  if (!health) return;
  // Uses Damage and not SetHealth, so the loss goes through the health component's own damage
  // handling.
  health->Damage(static_cast<int>(value), -1, nullptr, engine::Vector3(0), false, false, nullptr);
  if (auto* params = player::PlayerParams::GetPlayerParams(hero)) params->UpdateUI();
}

void ConsolePanelController::SetSpeed(const Words& words) {
  float value = 0;
  if (!ReadDecimal(words, value)) return;
  if (auto* params = player::PlayerParams::GetPlayerParams(Hero())) {
    params->speed.baseValue = value;
    params->speed.UpdateFullVal();
    params->UpdateUI();
  }
}

void ConsolePanelController::SetRightUrl(const Words&) {
  if (backend::ClientNetworking* client = backend::LoginController::client()) {
    client->SetNewUrl(engine::Singleton<backend::GameServerAddress>::Get().developmentUrl());
  }
}

void ConsolePanelController::GetPrefab(const Words& words) {
  int count = 1;
  // The count is optional and stays 1 when left out. Zero or a negative count is accepted, but the
  // loop below then makes nothing.
  if (words.size() == 3 && !engine::TryParseInt(words[2], count)) return OutputTheText("Wrong parametr <" + words[2] + ">\n");
  engine::RaycastHit hit;
  if (!CursorPoint(hit)) return;
  OutputTheText(words.front() + " " + words[1] + " " + (words.size() == 3 ? words[2] : std::string("1")) + "\n");
  for (int i = 1; i <= count; ++i) {
    // The copies stand in a diagonal row, each one unit further along x and z. A hit at (10, 0, 5)
    // with a count of 2 gives (11, 0, 6) and (12, 0, 7).
    const engine::Vector3 at = hit.point + engine::Vector3(static_cast<float>(i), 0.0f, static_cast<float>(i));
    // The values must keep the order and types of InstPrefab's parameters: the name, then x, y and
    // z. The master makes the object, whoever typed the command.
    SendToMaster("InstPrefab", {engine::Value(words[1]), engine::Value(at.x), engine::Value(at.y), engine::Value(at.z)});
  }
}

void ConsolePanelController::GotoCage(const Words& words) {
  Echo(words);
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const auto* rooms = engine::FindObjectOfType<dungeon::RoomsController>();
  if (!hero || !rooms) return;
  const engine::grid::Cell* cage = nullptr;
  for (const auto& [cellId, placer] : rooms->rooms()) {
    // The loop does not stop at a match, so with several hostage rooms the last one visited is the
    // target. The pointer refers to the placer's own cell and is used only within this call.
    if (placer.get() && placer->CurRoomType() == dungeon::RoomPlacer::RoomType::hostage && placer->Cell()) cage = &*placer->Cell();
  }
  if (!cage) return;
  const engine::grid::Rectangle& cell = cage->bounds;
  PauseCollisions();
  // One grid unit is 4 world units. A cell with X 3, Z 5 and length 2 gives x = 3 * 4 + 2 = 14 and
  // z = (5 + 2) * 4 - 2 = 26, which is 2 units inside the edges at low x and high z.
  hero->transform().set_position(
      engine::Vector3(static_cast<float>(cell.X() * 4 + 2), 0.35f, static_cast<float>((cell.Z() + cell.length()) * 4 - 2)));
}

void ConsolePanelController::GotoBoss(const Words& words) {
  Echo(words);
  const realtime::NetworkView* heroView = run::GameManager::Get().GetCurrentPlayerView();
  // Starts a round trip: the master picks a point in GetLastRoomPointRPC and answers everyone with
  // MoveToBossRoomRPC. The view id travels along to say which hero is to be moved.
  if (heroView) SendToMaster("GetLastRoomPointRPC", {engine::Value(heroView->viewID())});
}

void ConsolePanelController::Win(const Words& words) {
  Echo(words);
  run::GameManager::Get().Win();
}

void ConsolePanelController::SetMaxHpCommand(const Words& words) {
  float value = 0;
  if (ReadDecimal(words, value)) SetMaxHp(value);
}

void ConsolePanelController::OpenFinalPortalRPC() {
  if (!DeveloperSetting::IsOn()) return;
  // Acts on the portal given to this client's console through set_finalPortal; without one the
  // call is ignored.
  if (engine::GameObject* portal = finalPortal_.get()) portal->SetActive(true);
}

void ConsolePanelController::FinishRoomRPC() {
  if (!DeveloperSetting::IsOn()) return;
  if (dungeon::RoomPlacer* room = dungeon::RoomPlacer::currentRoomPlacer()) room->ForceFinishRoom();
}

void ConsolePanelController::SpawnRandomPackRPC() {
  if (!DeveloperSetting::IsOn()) return;
  NotAvailable("a room's random pack");
}

void ConsolePanelController::GetLastRoomPointRPC(std::int32_t viewId) {
  if (!DeveloperSetting::IsOn()) return;
  const auto* rooms = engine::FindObjectOfType<dungeon::RoomsController>();
  if (!rooms || !rooms->endRoom() || !photonView_.get()) return;
  const engine::grid::Rectangle& cell = rooms->endRoom()->bounds;
  // Picks a point within the end room's bounds at 4 world units per grid unit: X 2 and width 3
  // give an x between 8 and 20. The casts make both limits floats, so the point is not tied to
  // whole units.
  const float x = engine::Random::Range(static_cast<float>(cell.X() * 4), static_cast<float>((cell.X() + cell.width()) * 4));
  const float z = engine::Random::Range(static_cast<float>(cell.Z() * 4), static_cast<float>((cell.Z() + cell.length()) * 4));
  photonView_->RPC("MoveToBossRoomRPC", realtime::RpcTarget::All, x, 0.35f, z, viewId);
}

void ConsolePanelController::MoveToBossRoomRPC(float x, float y, float z, std::int32_t viewId) {
  if (!DeveloperSetting::IsOn()) return;
  PauseCollisions();
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  // The call reaches all clients, but only the one that owns the view moves the hero.
  if (view && view->isMine()) view->gameObject().transform().set_position(engine::Vector3(x, y, z));
}

void ConsolePanelController::InstPrefab(std::string name, float x, float y, float z) {
  if (!DeveloperSetting::IsOn()) return;
  // The name comes in as free text, so it is looked up among the templates before anything is
  // made. A failure here or below prints on the client that runs this handler, which need not be
  // the one where the command was typed.
  if (!engine::TemplateRegistry::Get().Find(name)) {
    OutputTheText(kWrongCount);
    return;
  }
  engine::GameObject* made = realtime::RealtimeClient::Get().Instantiate(name, engine::Vector3(x, y, z), engine::Quat::identity());
  if (!made) {
    OutputTheText(kWrongCount);
    return;
  }
  // Mobs made this way start at level 1, whereas SpawnMob takes the level from the command.
  WakeMob(*made, 1);
}

}  // namespace devtools
