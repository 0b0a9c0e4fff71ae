#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class WidgetTable;
}  // namespace engine
namespace net {
class PlayersGroupController;
}

namespace social {

// The hero icon on a party member's place: the icon of the hero the member last said it plays,
// hidden while the place holds nobody or the hero is not known yet.
class PlayersHeroIconController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // The member on this place by account; empty for none.
  void SetPlayer(const std::string& player);
  const std::string& player() const { return player_; }
  engine::Image* icon() const { return icon_.get(); }

  // The hub slot's form: hands the member's hero icon (a sprite name) to onIconGet once the party
  // hears the hero. Active already: the known icon goes to the new callback at once.
  void Activate(std::function<void(const std::string&)> onIconGet, const std::string& playerName);
  void Deactivate();
  bool isActive() const { return isActive_; }
  bool isHeroGet() const { return isHeroGet_; }

 private:
  void Listen();
  void OnHeroNameGet(const std::string& player, const std::string& heroName);
  void ShowHero(const std::string& heroName);
  void OnActiveHeroNameGet(const std::string& player, const std::string& heroName);
  engine::Routine WaitHero();

  engine::Ref<engine::Image> icon_;
  engine::Ref<net::PlayersGroupController> party_;
  std::uint64_t listener_ = 0;
  std::string player_;

  static constexpr float kAskingPeriodTime = 2;
  bool isActive_ = false;
  bool isHeroGet_ = false;
  std::function<void(const std::string&)> onIconGet_;
  std::string activePlayer_;
  std::string activeIcon_;
  engine::Ref<net::PlayersGroupController> activeParty_;
  std::uint64_t activeListener_ = 0;
  engine::Coroutine timer_;
};

}  // namespace social
