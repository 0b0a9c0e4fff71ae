#include "src/mobs/MobFeature.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/mobs/MobController.h"

namespace mobs {

void MobFeature::Run() {
  networkView_ = gameObject().GetComponent<realtime::NetworkView>();
  mobController_ = gameObject().GetComponent<MobController>();
}

int MobFeature::CurrentWorldNumber() { return backend::NetworkPrefs::GetInt("CurrentLevelNumber", 0); }

}  // namespace mobs
