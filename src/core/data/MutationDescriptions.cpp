/*
 * Turns the mutation list into shared, read-only descriptions of the right class. FromData passes
 * each entry to ReadKind, which looks its kind up in a table and calls the matching Read; the
 * result joins the list once its name proves to be new.
 */
#include "src/core/data/MutationDescriptions.h"

#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "src/core/data/AddImmortalityMutationDescription.h"
#include "src/core/data/MutationAdvanceSkillManaCostReduceDescription.h"
#include "src/core/data/MutationBaseParamsDescription.h"
#include "src/core/data/MutationIncreasedMetabolismDescription.h"
#include "src/core/data/SecondUsePotionMutationDescription.h"
#include "src/core/data/SecondUseScrollMutationDescription.h"

namespace player {
namespace {

// Fills one object from two tables over the same entry: the fields shared by all kinds, then those
// of T. T must offer OwnFields; a table named Fields in T would hide the base one.
template <class T>
std::shared_ptr<const MutationDescription> Read(const engine::DataReader& entry) {
  auto description = std::make_shared<T>();
  static constexpr auto kBase = MutationDescription::Fields();
  kBase.Read(entry, static_cast<MutationDescription&>(*description));
  static constexpr auto kOwn = T::OwnFields();
  kOwn.Read(entry, *description);
  return description;
}

using Reader = std::shared_ptr<const MutationDescription> (*)(const engine::DataReader&);

// The names must match the "kind" strings of the data exactly. A new kind needs a line here, or
// its entries fail to load.
constexpr std::pair<std::string_view, Reader> kKinds[] = {
    {"AddImmortalityMutationDescription", &Read<AddImmortalityMutationDescription>},
    {"MutationAdvanceSkillManaCostReduceDescription", &Read<MutationAdvanceSkillManaCostReduceDescription>},
    {"MutationBaseParamsDescription", &Read<MutationBaseParamsDescription>},
    {"MutationIncreasedMetabolismDescription", &Read<MutationIncreasedMetabolismDescription>},
    {"SecondUsePotionMutationDescription", &Read<SecondUsePotionMutationDescription>},
    {"SecondUseScrollMutationDescription", &Read<SecondUseScrollMutationDescription>},
};

std::shared_ptr<const MutationDescription> ReadKind(const engine::DataReader& entry) {
  const std::string kind = entry.Required<std::string>("kind");
  for (const auto& [name, read] : kKinds) {
    if (name == kind) return read(entry);
  }
  // No return follows, so this relies on Fail not returning.
  entry.Fail("kind", "no mutation kind \"" + kind + "\"");
}

}  // namespace

const MutationDescriptions& MutationDescriptions::Get() {
  return engine::DataAssets::Load<MutationDescriptions>("heroes/Mutations.json");
}

MutationDescriptions MutationDescriptions::FromData(const engine::DataReader& reader) {
  MutationDescriptions result;
  const engine::DataReader list = reader.Child("mutations");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::shared_ptr<const MutationDescription> description = ReadKind(list.At(i));
    // Checked before the push_back, as the entry would otherwise find itself.
    if (result.Find(description->name)) list.At(i).Fail("name", "another mutation has this name");
    result.descriptions_.push_back(std::move(description));
  }
  return result;
}

// Goes through the list in file order; the pointer stays owned by descriptions_, so the caller
// must not delete it.
const MutationDescription* MutationDescriptions::Find(std::string_view name) const {
  for (const auto& description : descriptions_) {
    if (description->name == name) return description.get();
  }
  return nullptr;
}

}  // namespace player
