#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Json.h"

namespace backend {

// The one analytics facade: each report fans out to the four analytics SDKs with the names,
// parameters and types each of them takes.
class GameAnalytics {
 public:
  static void SendEvent(const std::string& eventName, const std::string& altName, std::int32_t value,
                        bool isSendToDevToDev);
  static void SendEvent(const std::string& eventName, const std::string& altName, const std::string& value,
                        bool isSendToDevToDev);
  static void SendEvent(const std::string& eventName, const std::string& altName, bool isSendToDevToDev);
  // data: a JSON object; integers and texts reach every SDK, other values only the text SDKs.
  static void SendEvent(const std::string& eventName, const std::string& altName, const engine::Json& data,
                        bool isSendToDevToDev);

  // eventData: a JSON object of named parameters; reaches only the GameAnalytics SDK.
  static void CustomEvent(const std::string& customEventName, const engine::Json& eventData = engine::Json::object());

  static void SendStartProgressionToDevToDev(const std::string& eventName, const std::string& prevEventName);
  static void SendFinishProgressionToDevToDev(const std::string& eventName);
  static void SendBuyVirtualResourceToDevToDev(const std::string& resourceName, const std::string& resourceType,
                                               int count, int price, const std::string& currencyName);
  static void SendLevelUpToDevToDEv(int level, const std::optional<std::map<std::string, std::int64_t>>& balance);
  static void SendCurrentBalanceToDevToDev(const std::map<std::string, std::int64_t>& resources);
  static void SendEarnedResourceToDevToDev(const std::string& resourceName, int count, const std::string& sourceName);
  static void SendBoughtResourceToDevToDev(const std::string& resourceName, int count, const std::string& sourceName);
  static void SendStartTutorialToDevToDev();
  static void SendEndTutorialToDevToDev();
  static void SendTutorialStageToDevToDev(int val);
  static void ADImpressionEvent(double revenue, const std::string& networkName, const std::string& adUnitIdentifier,
                                const std::string& adFormat);

  static void CheckAndSetFirstStartProgressionTime();
  static void SetStartSessionTime();
  static engine::DateTime startSessionTime();
  // A price or stored total that does not parse leaves the total unchanged (logged).
  static void UpdateTotalRevenew(const std::string& priceStr);
  static double GetTotalRevenew();
};

}  // namespace backend
