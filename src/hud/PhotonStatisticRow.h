#pragma once
#include <cstdint>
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

// One player's line of the network statistics overlay; the name is drawn as written. refusedCalls
// counts what this client refused from that player: calls and events it may not send.
class PhotonStatisticRow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show(const std::string& playerName, const net::PlayerNetworkStats& stats, std::int64_t refusedCalls);
  void Clear();

  const engine::Text* nameText() const { return name_.get(); }
  const engine::Text* pingText() const { return ping_.get(); }
  const engine::Text* fpsText() const { return fps_.get(); }
  const engine::Text* gradeText() const { return grade_.get(); }
  const engine::Text* refusedText() const { return refused_.get(); }

 private:
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> ping_;
  engine::Ref<engine::Text> fps_;
  engine::Ref<engine::Text> packets_;
  engine::Ref<engine::Text> totalPackets_;
  engine::Ref<engine::Text> grade_;
  engine::Ref<engine::Text> refused_;
};

}  // namespace hud
