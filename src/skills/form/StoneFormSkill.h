#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}

namespace skills {

class StoneFormSkillDescription;

// Turns the hero to stone for duration seconds: it can neither move, turn, cast nor be hurt, and
// every client shows it frozen in the stone look. Only the client running the form ends it, once.
class StoneFormSkill final : public HeroSkill {
 public:
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;
  void OnDestroy() override;

  bool isRun() const { return isRun_; }

  // Receivers, on every client; a view other than this skill's hero is refused.
  void StartStoneFormRPC(std::int32_t heroViewId);
  void EndStoneFormRPC(std::int32_t heroViewId);

 private:
  bool IsOwnHero(std::int32_t heroViewId, const char* call) const;
  void SetStone(bool stone);
  void SendEnd();
  engine::Routine Form();

  const StoneFormSkillDescription* myDescription_ = nullptr;
  bool isRun_ = false;
  // This client runs the form and has not sent its end yet.
  bool endPending_ = false;
};

}  // namespace skills
