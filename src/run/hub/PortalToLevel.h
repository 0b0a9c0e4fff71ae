#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct NetworkPlayerCreateEventArgs;
struct NetworkPlayerDestroyedEventArgs;
}
namespace dungeon {
class Trigger;
}

namespace run {

class LevelEndPointInteract;

// A hub portal to a level: once every player of the room holds it, the master's trigger starts
// that level for the whole party. Its counter follows players joining and leaving.
class PortalToLevel final : public engine::Component {
 public:
  // Hub portals share the scene's views from here on, one per portal number.
  static constexpr std::int32_t kFirstSceneViewId = 940;

  struct Links {
    int levelNum = 0;
    std::string levelName;
    bool isAdvanced = false;
    dungeon::Trigger* startNextLvlTrigger = nullptr;
    LevelEndPointInteract* levelEndPointInteract = nullptr;
    engine::GameObject* portalNameAndDifficult = nullptr;  // optional
  };
  void Setup(const Links& links);
  int levelNum() const { return levelNum_; }
  const std::string& levelName() const { return levelName_; }
  LevelEndPointInteract* levelEndPointInteract() const { return levelEndPointInteract_.get(); }
  engine::GameObject* portalNameAndDifficult() const { return portalNameAndDifficult_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StartPortal();
  void OnStartLevelTrigger(std::int32_t ignored);

 private:
  void OnPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args);
  void OnPlayerDestroyed(core::NetworkPlayerDestroyedEventArgs* const& args);

  int levelNum_ = 0;
  std::string levelName_;
  bool isAdvanced_ = false;
  engine::Ref<dungeon::Trigger> startNextLvlTrigger_;
  engine::Ref<LevelEndPointInteract> levelEndPointInteract_;
  engine::Ref<engine::GameObject> portalNameAndDifficult_;
  core::Subscriptions subs_;
};

}  // namespace run
