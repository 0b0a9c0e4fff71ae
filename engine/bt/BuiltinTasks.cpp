/*
 * Supplies a table that pairs task names with factories, built afresh and returned by value on
 * each call. The names are plain strings, separate from the class names in the code, so renaming a
 * class leaves its entry's string unchanged.
 */
#include "engine/bt/BuiltinTasks.h"

#include "engine/bt/CompareVariable.h"
#include "engine/bt/Cooldown.h"
#include "engine/bt/Inverter.h"
#include "engine/bt/LogText.h"
#include "engine/bt/LookAt.h"
#include "engine/bt/MoveTo.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/RandomSelector.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/SetVariable.h"
#include "engine/bt/UntilFailure.h"
#include "engine/bt/Wait.h"
#include "engine/bt/WaitForEvent.h"

namespace engine::bt {

std::vector<std::pair<std::string, TaskRegistry::Factory>> BuiltinTasks() {
  // Each entry instantiates TaskRegistry::Make for a concrete class, which is why every class
  // listed needs its header included above. A new built-in task takes both an include and a row
  // here.
  return {
      {"Sequence", &TaskRegistry::Make<Sequence>},
      {"Selector", &TaskRegistry::Make<Selector>},
      {"RandomSelector", &TaskRegistry::Make<RandomSelector>},
      {"Parallel", &TaskRegistry::Make<Parallel>},
      {"Inverter", &TaskRegistry::Make<Inverter>},
      {"Repeater", &TaskRegistry::Make<Repeater>},
      {"UntilFailure", &TaskRegistry::Make<UntilFailure>},
      {"Cooldown", &TaskRegistry::Make<Cooldown>},
      {"Wait", &TaskRegistry::Make<Wait>},
      {"WaitForEvent", &TaskRegistry::Make<WaitForEvent>},
      {"LookAt", &TaskRegistry::Make<LookAt>},
      {"MoveTo", &TaskRegistry::Make<MoveTo>},
      {"SetVariable", &TaskRegistry::Make<SetVariable>},
      {"CompareVariable", &TaskRegistry::Make<CompareVariable>},
      {"LogText", &TaskRegistry::Make<LogText>},
  };
}

}  // namespace engine::bt
