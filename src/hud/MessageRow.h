#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/player/health/MobTag.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// One row of the message feed. Each kind of row shows only the parts it uses; names are drawn as
// written.
class MessageRow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The death text of a mob kind: its term, the quoted mob name capitalised and unquoted; empty
  // for a kind without a term.
  static std::string GetKilledByMobText(const std::string& name, player::MobTag tag);
  // The boss-kill or boss-fight text split at "[Icon]": before and after the icon, or the whole
  // text alone when the translation has no icon.
  static std::vector<std::string> GetBossTranslation(const std::vector<std::string>& names, int bossNumber, bool kill);

  void ShowPlayerEnterGame(const std::string& name);
  void ShowPlayerLeftGame(const std::string& name);
  void ShowPlayDie(const std::string& name, player::MobTag tag);
  void ShowPlayersKillBoss(const std::vector<std::string>& names, int bossNumber);
  void ShowPlayersFightBoss(const std::vector<std::string>& names, int bossNumber);

  engine::Image* playerImage() const { return playerImage_.get(); }
  engine::Image* playersImage() const { return playersImage_.get(); }
  engine::Image* bossIcon() const { return bossIcon_.get(); }
  engine::Text* firstTextPart() const { return firstTextPart_.get(); }
  engine::Text* secondTextPart() const { return secondTextPart_.get(); }

 private:
  void ShowPlayerImage(const std::string& sprite);
  void ShowBossRow(const std::vector<std::string>& names, int bossNumber, bool kill);

  engine::Ref<engine::Image> playerImage_;
  engine::Ref<engine::Image> playersImage_;
  engine::Ref<engine::Image> bossIcon_;
  engine::Ref<engine::Text> firstTextPart_;
  engine::Ref<engine::Text> secondTextPart_;
};

}  // namespace hud
