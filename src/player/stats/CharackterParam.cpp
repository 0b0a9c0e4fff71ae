/*
 * Computes a stat as its base times one plus the summed fractions, plus the additive sum, capped
 * at maxVal. Modifier calls edit one of two maps keyed by handle and end in UpdateFullVal, which
 * stores the result, emits the change signal and, for a maximum of hit points, writes the shared
 * property on the client in charge of it. The other clients read that property back through
 * GetValue. After a direct write to baseValue, fullVal and the property stay as they were until
 * UpdateFullVal runs.
 */
#include "src/player/stats/CharackterParam.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/net/connection/PhotonPlayerExtensions.h"

namespace player {

// Only the upper end is capped. A base of 200 with fractions 0.5 and -0.2 and an additive 30 gives
// 200 * 1.3 + 30 = 290.
float CharackterParam::LocalValue() const {
  return std::min(maxVal, baseValue * GetFullMultValue() + GetFullAdditiveValue());
}

float CharackterParam::GetValue() const {
  if (isPlayerHealth_) {
    if (realtime::NetworkView* view = view_.get(); view && !view->isMine()) {
      const realtime::RoomPlayer* owner = realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr());
      return static_cast<float>(net::PhotonPlayerExtensions::Get<std::int32_t>(owner, net::PlayerProperty::MaxHp));
    }
  }
  if (bots::Bot* bot = bot_.get(); bot && !realtime::RealtimeClient::Get().isMasterClient()) {
    return static_cast<float>(bot->GetPhotonProperty<std::int32_t>(bots::BotPhotonProperty::maxHp));
  }
  return LocalValue();
}

void CharackterParam::UpdateFullVal() {
  fullVal = LocalValue();
  onValueChange.Emit();
  // The bot's shared properties are the master's to write.
  if (bots::Bot* bot = bot_.get(); bot && realtime::RealtimeClient::Get().isMasterClient()) {
    // The shared property is an integer, so the fraction is cut off: 290.7 is published as 290.
    bot->SetPhotonProperty(bots::BotPhotonProperty::maxHp, static_cast<std::int32_t>(fullVal));
  }
  if (isPlayerHealth_) {
    realtime::NetworkView* view = view_.get();
    const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer();
    if (view && view->isMine() && local) {
      net::PhotonPlayerExtensions::Set<std::int32_t>(*local, net::PlayerProperty::MaxHp, static_cast<int>(fullVal));
    }
  }
}

// The handle is looked for past any keys that the indexed overload has already taken.
int CharackterParam::AddAdditiveValue(float value) {
  while (additiveModifers.contains(AdditiveModifersCounter)) ++AdditiveModifersCounter;
  const int handle = AdditiveModifersCounter++;
  additiveModifers[handle] = value;
  UpdateFullVal();
  return handle;
}

void CharackterParam::AddAdditiveValue(float value, int index) {
  // With 3 and 4 taken, index 3 is stored under 5 and the counter moves on to 6.
  AdditiveModifersCounter = index;
  while (additiveModifers.contains(AdditiveModifersCounter)) ++AdditiveModifersCounter;
  additiveModifers[AdditiveModifersCounter] = value;
  ++AdditiveModifersCounter;
  UpdateFullVal();
}

void CharackterParam::RemoveAdditiveValue(int index) {
  if (additiveModifers.erase(index) == 0) {
    engine::Log::Error("RemoveAdditiveValue: key " + std::to_string(index) + "not found");
  }
  UpdateFullVal();
}

int CharackterParam::AddMultValue(float value) {
  // Incremented first, so these handles start at 1, while additive ones start at 0.
  const int handle = ++multipleModifersCounter;
  multipleModifers[handle] = value;
  UpdateFullVal();
  return handle;
}

void CharackterParam::RemoveMultValue(int index) {
  if (multipleModifers.erase(index) == 0) {
    engine::Log::Error("RemoveMultValue: key " + std::to_string(index) + "not found");
  }
  UpdateFullVal();
}

void CharackterParam::UpdateAdditiveValue(int index, float value) {
  // An unknown index is created here, not refused.
  additiveModifers[index] = value;
  UpdateFullVal();
}

float CharackterParam::GetAdditiveValue(int index) const {
  auto it = additiveModifers.find(index);
  return it == additiveModifers.end() ? -1.0f : it->second;
}

bool CharackterParam::IsContainsAdditiveParamKey(int key) const { return additiveModifers.contains(key); }

float CharackterParam::GetFullAdditiveValue() const {
  float sum = 0;
  for (const auto& [handle, value] : additiveModifers) sum += value;
  return sum;
}

float CharackterParam::GetFullMultValue() const {
  // Starting at 1 leaves the base unscaled when there are no fractions.
  float sum = 1;
  for (const auto& [handle, value] : multipleModifers) sum += value;
  return sum;
}

void CharackterParam::Clear() {
  multipleModifers.clear();
  additiveModifers.clear();
  UpdateFullVal();
}

void CharackterParam::SaveDefaultValues() {
  d_baseValue = baseValue;
  d_fullVal = fullVal;
}

// Neither emits the signal nor writes a shared property. The counters restart, so a handle kept
// from before the reset may later name a different modifier.
void CharackterParam::SetDefaultValues() {
  baseValue = d_baseValue;
  fullVal = d_fullVal;
  multipleModifers.clear();
  additiveModifers.clear();
  multipleModifersCounter = 0;
  AdditiveModifersCounter = 0;
}

void CharackterParam::SetAsPlayerHealth(realtime::NetworkView& view) {
  isPlayerHealth_ = true;
  view_ = engine::Ref<realtime::NetworkView>(view);
}

void CharackterParam::SetAsBotHealth(bots::Bot& bot) { bot_ = engine::Ref<bots::Bot>(bot); }

}  // namespace player
