#include "src/progression/BattlePassData.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/core/data/BattlePassGoldItems.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePassEvents.h"

namespace progression {

void BattlePassData::Awake() {
  engine::Singleton<BattlePassData>::Remembered() = this;
  try {
    goldItems_ = core::BattlePassGoldItems::Get().goldItems;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Battle pass gold items not read: ") + error.what());
  }
  subs_.Add<backend::OnABTestsReadyEvent>(this, &BattlePassData::OnABTestsReady);
}

int BattlePassData::GetBattlePassSeasonNumber() {
  const BattlePassData* data = engine::Singleton<BattlePassData>::Get();
  return data ? data->seasonNumber_ : 0;
}

bool BattlePassData::IsSkinInBattlePass(std::string_view skinName) {
  const BattlePassData* data = engine::Singleton<BattlePassData>::Get();
  return data && std::find(data->seasonSkins_.begin(), data->seasonSkins_.end(), skinName) != data->seasonSkins_.end();
}

void BattlePassData::ReadSeason(const std::string& document) {
  seasonNumber_ = 0;
  seasonSkins_.clear();
  const engine::Json json = engine::Json::parse(document, nullptr, false);
  if (!json.is_object() || !json.contains("seasonNumber")) return;
  const engine::Json& number = json["seasonNumber"];
  const engine::Json skins = json.value("skins", engine::Json::array());
  const bool skinsAreNames = skins.is_array() && std::all_of(skins.begin(), skins.end(), [](const engine::Json& s) { return s.is_string(); });
  if (!number.is_number_integer() || !skinsAreNames) {
    engine::Log::Error("Battle pass season not read: \"seasonNumber\" must be an integer and \"skins\" a list of names");
    return;
  }
  seasonNumber_ = number.get<int>();
  for (const engine::Json& skin : skins) seasonSkins_.push_back(skin.get<std::string>());
}

void BattlePassData::OnABTestsReady() {
  ReadSeason(backend::GameConfigManager::GetBattlePassJson().value_or(""));
  core::GlobalEventManager::Get().GetEvent<OnBattlePassDataReadyEvent>().Publish();
}

}  // namespace progression
