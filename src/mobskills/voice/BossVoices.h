#pragma once
#include <string>
#include <utility>

#include "src/mobskills/voice/BossVoice.h"

namespace mobskills {

// The bosses' voices with their skill lines; the boss's tasks call the Start operations on the
// master, which send the line like the health lines.

class AoszruVoice final : public BossVoice {
 public:
  struct SkillLines {
    std::string fireSpellsVoice;
    std::string tornadoVoice;
  };
  void SetSkillLines(SkillLines lines) { skillLines_ = std::move(lines); }
  void StartFireSpellsVoice() { Send(skillLines_.fireSpellsVoice); }
  void StartTornadoVoice() { Send(skillLines_.tornadoVoice); }

 private:
  SkillLines skillLines_;
};

class HasturVoice final : public BossVoice {
 public:
  struct SkillLines {
    std::string tentaclesVoice;
    std::string voidZonesVoice;
    std::string blackHoleVoice;
  };
  void SetSkillLines(SkillLines lines) { skillLines_ = std::move(lines); }
  void StartTentacleVoice() { Send(skillLines_.tentaclesVoice); }
  void StartVoidZonesVoice() { Send(skillLines_.voidZonesVoice); }
  void StartBlackHoleVoice() { Send(skillLines_.blackHoleVoice); }

 private:
  SkillLines skillLines_;
};

// Its "StartSound" plays whatever name arrives: an empty one still stops the line that plays.
class AnanshiVoice final : public BossVoice {
 public:
  struct SkillLines {
    std::string spawnEggsVoice;
    std::string fearVoice;
  };
  void SetSkillLines(SkillLines lines) { skillLines_ = std::move(lines); }
  void StartSpawnEggsVoice() { Send(skillLines_.spawnEggsVoice); }
  void StartFearVoice() { Send(skillLines_.fearVoice); }

 protected:
  bool PlaysEmptyName() const override { return true; }

 private:
  SkillLines skillLines_;
};

class MechagolemVoice final : public BossVoice {
 public:
  struct SkillLines {
    std::string chargeVoice;
    std::string misslesVoice;
  };
  void SetSkillLines(SkillLines lines) { skillLines_ = std::move(lines); }
  void StartChargeVoice() { Send(skillLines_.chargeVoice); }
  void StartMisslesVoice() { Send(skillLines_.misslesVoice); }

 private:
  SkillLines skillLines_;
};

}  // namespace mobskills
