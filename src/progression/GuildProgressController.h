#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace progression {

// The end-of-run guild progress. Its bar does not fill points into levels yet, so the account's
// stored guild level and points stand as they are; a second after the statistics screen opens it
// tells the bus the progress has ended and has the hostage registry share its states, which follow
// the guild level.
class GuildProgressController final : public engine::Component {
 public:
  static constexpr float kEndDelay = 1.0f;

  // Called by the end-of-run statistics screen as it opens.
  void UpdateGuildLevel();

 private:
  engine::Routine WaitAndEnd();
};

}  // namespace progression
