#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine
namespace net {
struct PlayerNetworkStats;
}

namespace hud {

// One player's line of the network statistics overlay; the name is drawn as written.
class PhotonStatisticRow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show(const std::string& playerName, const net::PlayerNetworkStats& stats);
  void Clear();

  const engine::Text* nameText() const { return name_.get(); }
  const engine::Text* pingText() const { return ping_.get(); }
  const engine::Text* fpsText() const { return fps_.get(); }
  const engine::Text* gradeText() const { return grade_.get(); }

 private:
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> ping_;
  engine::Ref<engine::Text> fps_;
  engine::Ref<engine::Text> packets_;
  engine::Ref<engine::Text> totalPackets_;
  engine::Ref<engine::Text> grade_;
};

}  // namespace hud
