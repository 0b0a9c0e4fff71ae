#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

// Director of the loading scene: picks the language, waits for the readiness chain, writes a new
// account's defaults once, counts the launch and loads the main menu or the tutorial room.
class LoadingGameManager final : public engine::Component {
 public:
  static constexpr std::array<const char*, 9> languages{"English", "Russian", "German", "Spanish", "Italian",
                                                        "Korean", "Portuguese", "Turkish", "French"};

  static bool IsNewAccount();
  static std::string CheckAndGetFirstLaunchTime();
  static engine::DateTime GetFirstLaunchTime();
  // The language the loading scene chooses on this device.
  static std::string ChooseLanguage();

  void set_dontDestroyAudioController(engine::GameObject* audio) { dontDestroyAudioController_ = audio; }
  void set_isLoggingOn(bool on) { isLoggingOn_ = on; }

  void Awake() override;
  void Start() override;

 private:
  void OnNetPrefsReady();
  void OnHeroesReady();
  void OnServerRequestError(const int& code);
  void OnServerRequestComplete();
  void FirstRoad();
  engine::Routine SceneChoice();
  engine::Routine TutorialLoading();
  engine::Routine Reconnecting();

  bool isLoggingOn_ = true;
  bool isServerError_ = false;
  bool reconnecting_ = false;
  engine::Ref<engine::GameObject> dontDestroyAudioController_;
  core::Subscriptions subs_;
};

}  // namespace backend
