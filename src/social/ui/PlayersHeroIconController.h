#pragma once
#include <cstdint>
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

 private:
  void Listen();
  void OnHeroNameGet(const std::string& player, const std::string& heroName);
  void ShowHero(const std::string& heroName);

  engine::Ref<engine::Image> icon_;
  engine::Ref<net::PlayersGroupController> party_;
  std::uint64_t listener_ = 0;
  std::string player_;
};

}  // namespace social
