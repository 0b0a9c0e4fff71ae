#pragma once
#include <array>
#include <optional>
#include <string>

namespace hud {

// The party panel's model pictures: a fixed number of slots, each showing one hero model. The
// picture stands in for the render texture by the model's name.
class PlayersPanelModels {
 public:
  static constexpr int kSlots = 3;

  // The slot now showing model, or -1 when every slot is taken.
  int SetPlayerModel(const std::string& model);
  // Frees the slot; an index that holds nothing is ignored.
  void DeletePlayerModel(int slot);
  // The model a slot shows, or none.
  const std::optional<std::string>& model(int slot) const;

 private:
  std::array<std::optional<std::string>, kSlots> slots_;
};

}  // namespace hud
