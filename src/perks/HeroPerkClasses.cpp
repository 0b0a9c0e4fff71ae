/*
 * Ties each perk component class to the text name by which it can be created at run time.
 * HeroPerkConfig::Attach calls the function before it asks the registry for a name, so no start-up
 * step has to do it. Entries come in pairs, the player's class and then its bot twin, and a
 * configuration names one of each.
 */
#include "src/perks/HeroPerkClasses.h"

#include "engine/ComponentRegistry.h"
#include "src/perks/HeroPerkAlchemistBoost.h"
#include "src/perks/HeroPerkAlchemistPoison.h"
#include "src/perks/HeroPerkAngelJustice.h"
#include "src/perks/HeroPerkAngelRetribution.h"
#include "src/perks/HeroPerkBotAlchemistBoost.h"
#include "src/perks/HeroPerkBotAlchemistPoison.h"
#include "src/perks/HeroPerkBotAngelJustice.h"
#include "src/perks/HeroPerkBotAngelRetribution.h"
#include "src/perks/HeroPerkBotDemonCastMeteor.h"
#include "src/perks/HeroPerkBotDemonHealing.h"
#include "src/perks/HeroPerkBotMortalShot.h"
#include "src/perks/HeroPerkBotPirateLuck.h"
#include "src/perks/HeroPerkBotMageCastProjectiles.h"
#include "src/perks/HeroPerkDemonCastMeteor.h"
#include "src/perks/HeroPerkDemonHealing.h"
#include "src/perks/PirateLuck.h"
#include "src/perks/PirateMortalShot.h"
#include "src/perks/HeroPerkMageCastProjectiles.h"
#include "src/perks/HeroPerkBotMonkAstralDouble.h"
#include "src/perks/HeroPerkBotMonkQiStrike.h"
#include "src/perks/HeroPerkMonkAstralDouble.h"
#include "src/perks/HeroPerkMonkQiStrike.h"
#include "src/perks/HeroPerkBotNinjaSuriken.h"
#include "src/perks/HeroPerkNinjaSuriken.h"
#include "src/perks/BotPumpkinTrick.h"
#include "src/perks/PumpkinTrick.h"
#include "src/perks/BotPumpkinTreat.h"
#include "src/perks/PumpkinTreat.h"
#include "src/perks/HeroPerkBotRobotLightning.h"
#include "src/perks/HeroPerkBotRobotTurret.h"
#include "src/perks/HeroPerkBotVampireBite.h"
#include "src/perks/HeroPerkBotVampireBloodBath.h"
#include "src/perks/HeroPerkBotWerewolfClawsAttack.h"
#include "src/perks/HeroPerkBotWerewolfVitality.h"
#include "src/perks/HeroPerkBotWitchBroom.h"
#include "src/perks/HeroPerkBotWitchSpiders.h"

namespace perks {

void RegisterHeroPerkClasses() {
  // The initializer of a function-level static runs once, on the first call, and the language
  // makes other threads wait until it is done. Registering on first use also avoids depending on
  // the order in which globals are set up.
  static const bool registered = [] {
    // The type and the text are given separately and the compiler does not compare them, so a
    // misspelt name shows up only when a configuration asks for the class. Renaming a class means
    // checking the names that configurations return as well.
    engine::ComponentRegistry::Register<HeroPerkAngelJustice>("HeroPerkAngelJustice");
    // This twin differs from its parent only in its IsBotPerk answer, yet it needs its own entry:
    // the class that gets created is what decides between player and bot behaviour.
    engine::ComponentRegistry::Register<HeroPerkBotAngelJustice>("HeroPerkBotAngelJustice");
    engine::ComponentRegistry::Register<HeroPerkAngelRetribution>("HeroPerkAngelRetribution");
    engine::ComponentRegistry::Register<HeroPerkBotAngelRetribution>("HeroPerkBotAngelRetribution");
    engine::ComponentRegistry::Register<HeroPerkDemonHealing>("HeroPerkDemonHealing");
    engine::ComponentRegistry::Register<HeroPerkBotDemonHealing>("HeroPerkBotDemonHealing");
    engine::ComponentRegistry::Register<HeroPerkMageCastProjectiles>("HeroPerkMageCastProjectiles");
    // Besides IsBotPerk this twin overrides FindTarget, so registering the parent under this name
    // would also lose the bot's own target.
    engine::ComponentRegistry::Register<HeroPerkBotMageCastProjectiles>("HeroPerkBotMageCastProjectiles");
    engine::ComponentRegistry::Register<HeroPerkDemonCastMeteor>("HeroPerkDemonCastMeteor");
    engine::ComponentRegistry::Register<HeroPerkBotDemonCastMeteor>("HeroPerkBotDemonCastMeteor");
    engine::ComponentRegistry::Register<HeroPerkAlchemistPoison>("HeroPerkAlchemistPoison");
    engine::ComponentRegistry::Register<HeroPerkBotAlchemistPoison>("HeroPerkBotAlchemistPoison");
    engine::ComponentRegistry::Register<HeroPerkAlchemistBoost>("HeroPerkAlchemistBoost");
    engine::ComponentRegistry::Register<HeroPerkBotAlchemistBoost>("HeroPerkBotAlchemistBoost");
    // The player's name has no HeroPerk prefix while the bot's has, so one name cannot be worked
    // out from the other by a fixed rule.
    engine::ComponentRegistry::Register<PirateLuck>("PirateLuck");
    // Not derived from PirateLuck: it stands on HeroPerkComponent directly and listens to the
    // bot's level-ups.
    engine::ComponentRegistry::Register<HeroPerkBotPirateLuck>("HeroPerkBotPirateLuck");
    engine::ComponentRegistry::Register<PirateMortalShot>("PirateMortalShot");
    // The twin of PirateMortalShot, despite the missing Pirate in its name; like the bot Mage's
    // class it takes its target from the bot.
    engine::ComponentRegistry::Register<HeroPerkBotMortalShot>("HeroPerkBotMortalShot");
    engine::ComponentRegistry::Register<HeroPerkMonkAstralDouble>("HeroPerkMonkAstralDouble");
    engine::ComponentRegistry::Register<HeroPerkBotMonkAstralDouble>("HeroPerkBotMonkAstralDouble");
    engine::ComponentRegistry::Register<HeroPerkMonkQiStrike>("HeroPerkMonkQiStrike");
    engine::ComponentRegistry::Register<HeroPerkBotMonkQiStrike>("HeroPerkBotMonkQiStrike");
    engine::ComponentRegistry::Register<HeroPerkNinjaSuriken>("HeroPerkNinjaSuriken");
    engine::ComponentRegistry::Register<HeroPerkBotNinjaSuriken>("HeroPerkBotNinjaSuriken");
    engine::ComponentRegistry::Register<PumpkinTrick>("PumpkinTrick");
    // Here the Bot part comes first in the name, a third pattern beside the two above.
    engine::ComponentRegistry::Register<BotPumpkinTrick>("BotPumpkinTrick");
    engine::ComponentRegistry::Register<PumpkinTreat>("PumpkinTreat");
    engine::ComponentRegistry::Register<BotPumpkinTreat>("BotPumpkinTreat");
    // From this entry on, the player classes are known through the headers of their bot twins,
    // which include them as base classes. Dropping a twin's include would therefore take away both
    // types.
    engine::ComponentRegistry::Register<HeroPerkRobotLightning>("HeroPerkRobotLightning");
    engine::ComponentRegistry::Register<HeroPerkBotRobotLightning>("HeroPerkBotRobotLightning");
    engine::ComponentRegistry::Register<HeroPerkRobotTurret>("HeroPerkRobotTurret");
    engine::ComponentRegistry::Register<HeroPerkBotRobotTurret>("HeroPerkBotRobotTurret");
    engine::ComponentRegistry::Register<HeroPerkVampireBite>("HeroPerkVampireBite");
    engine::ComponentRegistry::Register<HeroPerkBotVampireBite>("HeroPerkBotVampireBite");
    engine::ComponentRegistry::Register<HeroPerkVampireBloodBath>("HeroPerkVampireBloodBath");
    engine::ComponentRegistry::Register<HeroPerkBotVampireBloodBath>("HeroPerkBotVampireBloodBath");
    engine::ComponentRegistry::Register<HeroPerkWerewolfClawsAttack>("HeroPerkWerewolfClawsAttack");
    engine::ComponentRegistry::Register<HeroPerkBotWerewolfClawsAttack>("HeroPerkBotWerewolfClawsAttack");
    engine::ComponentRegistry::Register<HeroPerkWerewolfVitality>("HeroPerkWerewolfVitality");
    engine::ComponentRegistry::Register<HeroPerkBotWerewolfVitality>("HeroPerkBotWerewolfVitality");
    engine::ComponentRegistry::Register<HeroPerkWitchBroom>("HeroPerkWitchBroom");
    engine::ComponentRegistry::Register<HeroPerkBotWitchBroom>("HeroPerkBotWitchBroom");
    engine::ComponentRegistry::Register<HeroPerkWitchSpiders>("HeroPerkWitchSpiders");
    engine::ComponentRegistry::Register<HeroPerkBotWitchSpiders>("HeroPerkBotWitchSpiders");
    // The value carries no meaning; it only gives the static something to hold.
    return true;
  }();
  (void)registered;
}

}  // namespace perks
