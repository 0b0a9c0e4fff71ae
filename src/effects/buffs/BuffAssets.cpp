/*
 * Turns effects/Buffs.json into a catalogue of shared buff assets. FromData goes over the entries
 * twice: first it builds each buff with the reader that its kind selects in kKinds, then it links
 * the buffs that refer to one another and checks those links. buffs_ and kinds_ grow together in
 * file order, so one index means the same entry in both and in the file's list. Bad entries are
 * reported through the DataReader they came from.
 */
#include "src/effects/buffs/BuffAssets.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/DataAssets.h"
#include "src/effects/buffs/AddPerkBuff.h"
#include "src/effects/buffs/ApplyOnHitGameEffectsBuff.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "src/effects/buffs/ChangeCastSpellBuff.h"
#include "src/effects/buffs/SecondUseSkillBuff.h"
#include "src/effects/buffs/ChangeModelBuff.h"
#include "src/effects/buffs/ChangeModelScaleBuff.h"
#include "src/effects/buffs/ChangeScaleBuff.h"
#include "src/effects/buffs/DisablePlayerBuff.h"
#include "src/effects/buffs/DrunkenMasterBuff.h"
#include "src/effects/buffs/FearBuff.h"
#include "src/effects/buffs/FearPlayerBuff.h"
#include "src/effects/buffs/FuryBuff.h"
#include "src/effects/buffs/FuryBuffImproved.h"
#include "src/effects/buffs/GoldChangeStatsBuff.h"
#include "src/effects/buffs/GroupBuff.h"
#include "src/effects/buffs/IncreaceSpeedBuff.h"
#include "src/effects/buffs/MutationForLevelBuff.h"
#include "src/effects/buffs/OnMobDieBuff.h"
#include "src/effects/buffs/PoisonBuff.h"
#include "src/effects/buffs/PumpkinTrickBuff.h"
#include "src/effects/buffs/RigorBuff.h"
#include "src/effects/buffs/ScorchBuff.h"
#include "src/effects/buffs/SettedHealBuff.h"
#include "src/effects/buffs/PetSummonBuff.h"
#include "src/effects/buffs/ShadowsBuff.h"
#include "src/effects/buffs/ShieldBuff.h"

namespace effects {
namespace {

// True also for a class that merely inherits OwnFields. A kind without it has just the base
// fields, and Read leaves out the second step.
template <class T>
concept HasOwnFields = requires { T::OwnFields(); };

// Builds one asset of class T from its entry, shared fields first and the class's own after them.
// A field that names another buff, such as the on-hit mark's permanentBuff, waits for LinkAssets,
// because that buff may not have been read yet.
template <class T>
std::shared_ptr<BuffBase> Read(const engine::DataReader& entry) {
  auto buff = std::make_shared<T>();
  // The field tables are compile-time constants, one per T, so reading an entry does not rebuild
  // them.
  static constexpr auto kBase = BuffBase::Fields();
  kBase.Read(entry, static_cast<BuffBase&>(*buff));
  if constexpr (HasOwnFields<T>) {
    static constexpr auto kOwn = T::OwnFields();
    kOwn.Read(entry, *buff);
  }
  return buff;
}

using Reader = std::shared_ptr<BuffBase> (*)(const engine::DataReader&);

// Read<T> has the same signature for each T, which lets readers of different classes share one
// table of plain function pointers.
template <class T>
constexpr std::pair<std::string_view, Reader> Kind(std::string_view name) {
  return {name, &Read<T>};
}

// A new buff class needs a row here before an entry can name it. Names are matched exactly, case
// included. The order matters to KindNames, which lists the rows as they stand and promises
// "BuffBase" first.
constexpr std::pair<std::string_view, Reader> kKinds[] = {
    Kind<BuffBase>("BuffBase"),
    Kind<AddPerkBuff>("AddPerkBuff"),
    Kind<ChangeBaseParamsBuff>("ChangeBaseParamsBuff"),
    Kind<PoisonBuff>("PoisonBuff"),
    Kind<IncreaceSpeedBuff>("IncreaceSpeedBuff"),
    Kind<RigorBuff>("RigorBuff"),
    Kind<GoldChangeStatsBuff>("GoldChangeStatsBuff"),
    Kind<FuryBuff>("FuryBuff"),
    Kind<FuryBuffImproved>("FuryBuffImproved"),
    Kind<DrunkenMasterBuff>("DrunkenMasterBuff"),
    Kind<PumpkinTrickBuff>("PumpkinTrickBuff"),
    Kind<FearBuff>("FearBuff"),
    Kind<FearPlayerBuff>("FearPlayerBuff"),
    Kind<ShieldBuff>("ShieldBuff"),
    Kind<SettedHealBuff>("SettedHealBuff"),
    Kind<GroupBuff>("GroupBuff"),
    Kind<DisablePlayerBuff>("DisablePlayerBuff"),
    Kind<ShadowsBuff>("ShadowsBuff"),
    Kind<ScorchBuff>("ScorchBuff"),
    Kind<OnMobDieBuff>("OnMobDieBuff"),
    Kind<ApplyOnHitGameEffectsBuff>("ApplyOnHitGameEffectsBuff"),
    Kind<ChangeCastSpellBuff>("ChangeCastSpellBuff"),
    Kind<SecondUseSkillBuff>("SecondUseSkillBuff"),
    Kind<ChangeModelBuff>("ChangeModelBuff"),
    Kind<MutationForLevelBuff>("MutationForLevelBuff"),
    Kind<ChangeModelScaleBuff>("ChangeModelScaleBuff"),
    Kind<ChangeScaleBuff>("ChangeScaleBuff"),
    Kind<PetSummonBuff>("PetSummonBuff"),
};

// The entry's kind among kKinds, whose names outlive every catalogue.
const std::pair<std::string_view, Reader>& FindKind(const engine::DataReader& entry) {
  // An entry without a kind is read as a plain BuffBase.
  const std::string kind = entry.Optional<std::string>("kind", "BuffBase");
  for (const auto& found : kKinds) {
    if (found.first == kind) return found;
  }
  entry.Fail("kind", "no buff kind \"" + kind + "\"");
}

// A buff that gives buffs must not reach itself again: a group of groups, a freeze that freezes or
// a mark that marks would give buffs without end.
void CheckNoLoop(const engine::DataReader& entry, const BuffBase& buff) {
  if (const auto* group = dynamic_cast<const GroupBuff*>(&buff)) {
    for (const BuffBase* member : group->group) {
      if (dynamic_cast<const GroupBuff*>(member)) entry.Fail("group", "a group lists no group buff");
    }
  }
  // Casting a null pointer gives null, so an unset freezeBuff passes, and so does an unset
  // permanentBuff below.
  if (const auto* rigor = dynamic_cast<const RigorBuff*>(&buff); rigor && dynamic_cast<const RigorBuff*>(rigor->freezeBuff)) {
    entry.Fail("freezeBuff", "a freeze is no rigor buff");
  }
  if (const auto* mark = dynamic_cast<const ApplyOnHitGameEffectsBuff*>(&buff);
      mark && dynamic_cast<const ApplyOnHitGameEffectsBuff*>(mark->permanentBuff)) {
    entry.Fail("permanentBuff", "an on-hit mark's lasting buff is no on-hit mark");
  }
}

}  // namespace

const BuffAssets& BuffAssets::Get() { return engine::DataAssets::Load<BuffAssets>("effects/Buffs.json"); }

BuffAssets BuffAssets::FromData(const engine::DataReader& reader) {
  BuffAssets result;
  const engine::DataReader list = reader.Child("buffs");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The kind is a view of the table's own literal, not of text from the entry, so it can be
    // stored in kinds_.
    const auto& [kind, read] = FindKind(list.At(i));
    std::shared_ptr<BuffBase> buff = read(list.At(i));
    // Find returns the first match, so a second buff of the same name could never be reached by
    // name.
    if (result.Find(buff->name)) list.At(i).Fail("name", "another buff has this name");
    result.buffs_.push_back(std::move(buff));
    result.kinds_.push_back(kind);
  }
  // Linking starts once all entries are built, so an entry may name a buff further down the file.
  // The linked pointers lead to the objects behind the shared pointers and stay valid when the
  // result is returned.
  for (std::size_t i = 0; i < list.size(); ++i) {
    result.buffs_[i]->LinkAssets(list.At(i), result);
    // This has to follow LinkAssets, which sets references that the check inspects.
    CheckNoLoop(list.At(i), *result.buffs_[i]);
  }
  return result;
}

// The pointer is lent: the catalogue keeps ownership.
const BuffBase* BuffAssets::Find(std::string_view name) const {
  for (const auto& buff : buffs_) {
    if (buff->name == name) return buff.get();
  }
  return nullptr;
}

std::vector<std::string_view> BuffAssets::KindNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, read] : kKinds) names.push_back(name);
  return names;
}

// Compares addresses, not names, so a running copy gets an empty kind although it shares its
// asset's name.
std::string_view BuffAssets::KindOf(const BuffBase& buff) const {
  for (std::size_t i = 0; i < buffs_.size(); ++i) {
    if (buffs_[i].get() == &buff) return kinds_[i];
  }
  return {};
}

const BuffBase* BuffAssets::Ref(const engine::DataReader& value) const {
  const std::string name = value.As<std::string>();
  const BuffBase* found = Find(name);
  if (!found) value.Fail("no buff named \"" + name + "\"");
  return found;
}

// An absent field gives nullptr, which suits optional links; a field that is present must name a
// known buff.
const BuffBase* BuffAssets::Ref(const engine::DataReader& entry, std::string_view field) const {
  return entry.Has(field) ? Ref(entry.Child(field)) : nullptr;
}

}  // namespace effects
