// The summoning items' calls: the master brings the level's main vendor or an additional vendor
// into the hero's room, or moves it there from the room it stands in.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelDefinition.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/items/usable/ItemController.h"
#include "src/run/GameManager.h"

namespace dungeon {

namespace {

// The item controller of the sender's own hero, to give a refused item back to.
items::ItemController* SenderItems(std::int32_t senderActor) {
  // The match is by owning actor number, and heroes without a network view are passed over. The
  // result is null when the sender owns no listed hero or that hero has no item controller, so
  // callers check it.
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    const auto* view = hero->GetComponent<realtime::NetworkView>();
    if (view && view->ownerActorNr() == senderActor) return hero->GetComponent<items::ItemController>();
  }
  return nullptr;
}

// The name comes in with a remote call, so it is checked against the master's own level data. The
// empty test matters: without it an empty request would match a level whose vendor field is empty.
// With no director or no current level, every name is refused.
bool IsLevelVendor(const std::string& vendorName, bool additional) {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  if (!level || vendorName.empty()) return false;
  if (!additional) return vendorName == level->vendor;
  return std::find(level->additionalVendors.begin(), level->additionalVendors.end(), vendorName) != level->additionalVendors.end();
}

}  // namespace

// Runs on the summoning player's client. Just the hero's view id and the vendor name travel; the
// master works out the room and the outcome itself.
void RoomsController::SummonVendor(const std::string& vendorName) {
  const realtime::NetworkView* hero = run::GameManager::Get().GetCurrentPlayerView();
  auto* view = GetComponent<realtime::NetworkView>();
  if (hero && view) view->RPC<&RoomsController::SummonVendorRPC>(realtime::RpcTarget::MasterClient, hero->viewID(), vendorName);
}

void RoomsController::SummonAdditionalVendor(const std::string& vendorName) {
  const realtime::NetworkView* hero = run::GameManager::Get().GetCurrentPlayerView();
  auto* view = GetComponent<realtime::NetworkView>();
  if (hero && view) {
    view->RPC<&RoomsController::SummonAdditionalVendorRPC>(realtime::RpcTarget::MasterClient, hero->viewID(), vendorName);
  }
}

void RoomsController::SummonVendorRPC(std::int32_t heroViewId, const std::string& vendorName) {
  Summon(heroViewId, vendorName, false);
}

void RoomsController::SummonAdditionalVendorRPC(std::int32_t heroViewId, const std::string& vendorName) {
  Summon(heroViewId, vendorName, true);
}

// Shared body of both remote calls. Success destroys the item; a refusal goes through UnuseItem
// with a reason.
void RoomsController::Summon(std::int32_t heroViewId, const std::string& vendorName, bool additional) {
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  const char* call = additional ? "SummonAdditionalVendorRPC" : "SummonVendorRPC";
  const std::int32_t sender = client.messageInfo().senderActor;
  realtime::NetworkView* heroView = client.FindView(heroViewId);
  items::ItemController* heroItems = heroView ? heroView->GetComponent<items::ItemController>() : nullptr;
  // The sender must control the hero it names. Otherwise the refund goes to the sender's own hero,
  // found by actor number, and the named hero's items stay untouched.
  if (!heroItems || !heroView->isSentByController()) {
    engine::Log::Error(std::string(call) + ": view " + std::to_string(heroViewId) + " is no hero of actor " +
                       std::to_string(sender) + "; the item is given back");
    if (items::ItemController* own = SenderItems(sender)) own->UnuseItem(kCantUseNotInRoom);
    return;
  }
  if (!IsLevelVendor(vendorName, additional)) {
    engine::Log::Error(std::string(call) + ": \"" + vendorName + "\" is no vendor of this level; the item is given back");
    heroItems->UnuseItem(kCantUseNotInRoom);
    return;
  }
  engine::GameObject& hero = heroView->gameObject();
  const engine::Vector3 p = hero.transform().position();
  // World position becomes grid coordinates before the lookup: a hero at (10, 2, 6) is searched
  // for at (2.5, 1, 1.5).
  const engine::grid::Cell* cell = FindCellByPosition(engine::Vector3(p.x * 0.25f, p.y * 0.5f, p.z * 0.25f));
  RoomPlacer* room = cell ? GetRoom(cell->id) : nullptr;
  // This reason stands when the hero is over no cell or over a cell without a room runtime.
  std::string refusal = kCantUseNotInRoom;
  if (room) {
    // The start room counts as calm whether or not it is finished; any other room has to be
    // finished first.
    const bool calm = room->CurRoomType() == RoomPlacer::RoomType::start || room->IsFinish();
    // An empty answer means the vendor was brought in; a string is the reason for refusing.
    const std::optional<std::string> answer = calm ? SummonInto(*room, hero, vendorName, additional) : kCantUseInBattle;
    if (!answer) {
      heroItems->DestroyVendorSummoningItem();
      return;
    }
    refusal = *answer;
  }
  heroItems->UnuseItem(refusal);
}

// Looks for the vendor in all rooms before making one, so a vendor already standing somewhere is
// moved and not doubled.
std::optional<std::string> RoomsController::SummonInto(RoomPlacer& room, engine::GameObject& hero, const std::string& vendorName,
                                                       bool additional) {
  // The main vendor is listed under one fixed key whatever its name; an additional vendor is
  // listed under its own name.
  const std::string listedAs = additional ? vendorName : std::string(RoomPlacer::kMainVendor);
  RoomPlacer* standsIn = nullptr;
  for (const auto& [id, placer] : rooms_) {
    if (!placer) continue;
    // For the main vendor any spawned vendor counts, and its name is not compared.
    const bool holds = additional ? placer->FindAdditionalVendor(vendorName) != nullptr : placer->SpawnedVendor() != nullptr;
    if (holds) {
      standsIn = placer.get();
      break;
    }
  }
  if (standsIn == &room) return std::string(kTraderInThatRoom);
  if (standsIn) {
    // The old room gives the vendor up before the new one receives it, under the same key in both.
    engine::GameObject* vendor = standsIn->TakeVendor(listedAs);
    room.MoveVendor(*vendor, listedAs, &hero);
    return std::nullopt;
  }
  if (additional) {
    if (room.SpawnAdditionalVendor(vendorName, &hero)) return std::nullopt;
  } else {
    // The level's vendor room would make a second vendor once cleared: it fights only.
    for (const auto& [id, placer] : rooms_) {
      // This search can hit the hero's own room. BecomeVendorRoom therefore has to come after the
      // loop, or that room would be left as a fight room.
      if (placer && placer->CurRoomType() == RoomPlacer::RoomType::vendor) {
        placer->BecomeFightRoom();
        break;
      }
    }
    room.BecomeVendorRoom();
    if (room.SpawnVendor(&hero, vendorName)) return std::nullopt;
  }
  // Reached when either spawn call reports failure; returning a reason makes the caller give the
  // item back.
  engine::Log::Error(std::string("RoomsController: vendor \"") + vendorName + "\" could not be made; the item is given back");
  return std::string(kCantUseNotInRoom);
}

}  // namespace dungeon
