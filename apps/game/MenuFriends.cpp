/*
 * Drives the extra clients frame by frame. The constructor gives each friend a context of its own
 * and loads its first scene; Step then advances every living context and lets StepFriend take that
 * friend one stage further: named, asked, befriended, then its part. The flags in Client record
 * the stage reached, and settled() reads them together with the context pointer. StepFriend passes
 * no context to the static calls it makes, so it has to run inside that friend's ContextScope.
 */
#include "apps/game/MenuFriends.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/scenes/GameScenes.h"
#include "src/scenes/LocalServers.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "src/social/ui/GroupInvitePanel.h"

namespace {

// Long enough for the leaving friend's last commands to go out before its process ends.
constexpr float kLeaveSeconds = 1.0f;

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

struct MenuFriends::Client {
  // Holds the name as a bare pointer, so the text must outlive the client; the names from For are
  // literals.
  Friend who;
  // The road goes before the context it steps in.
  std::unique_ptr<engine::Context> context;
  // Members are destroyed in reverse order, so standing below context makes the road go first.
  std::unique_ptr<SceneRoad> road;
  bool named = false;
  bool asked = false;
  bool answered = false;
  bool befriended = false;  // counts the player as an online friend
  // Negative until then; Step and StepFriend both test for >= 0.
  float leftAt = -1;  // unscaled time its process was asked to end
};

// Defined here because the header only declares Client, and unique_ptr needs the full type to
// delete it.
MenuFriends::~MenuFriends() = default;

std::vector<MenuFriends::Friend> MenuFriends::For(const std::string& moment) {
  if (moment == "social-friends" || moment == "friend-actions") return {{kNames[0], Part::staysOnline}, {kNames[1], Part::goesOffline}};
  if (moment == "party-invite") return {{kNames[0], Part::joinsParty}, {kNames[1], Part::staysOnline}};
  return {};
}

MenuFriends::MenuFriends(scenes::LocalServers& servers, const scenes::ServerSettings& settings,
                         const std::filesystem::path& devices, std::string playerID, const std::vector<Friend>& friends)
    : playerID_(std::move(playerID)) {
  for (const Friend& who : friends) {
    auto client = std::make_unique<Client>();
    client->who = who;
    // The name is also the folder under devices, so two friends with one name would share their
    // data.
    client->context = std::make_unique<engine::Context>(
        engine::ContextOptions{.name = std::string("friend ") + who.name, .dataFolder = devices / who.name});
    client->road = std::make_unique<SceneRoad>(*client->context, "MainMenu");
    engine::ContextScope scope(*client->context);
    scenes::RegisterScenes(*client->context);
    servers.Connect(*client->context, settings);
    client->context->scenes().LoadScene(0);
    clients_.push_back(std::move(client));
  }
}

void MenuFriends::Step(float delta) {
  for (auto& client : clients_) {
    // A friend that has gone keeps its entry with a null context, which settled() looks for.
    if (!client->context) continue;
    client->context->Step(delta);
    // Carried out of the block so that the context is destroyed only after the scope on it has
    // closed.
    bool gone = false;
    {
      engine::ContextScope scope(*client->context);
      if (!client->road->error().empty()) {
        error_ = client->road->error();
        continue;
      }
      StepFriend(*client);
      // Asked to end at 12.0, a friend is dropped on the first step at 13.0 or later; its context
      // keeps stepping until then.
      gone = client->leftAt >= 0 && engine::Time::unscaledTime() - client->leftAt >= kLeaveSeconds;
      if (gone) engine::Log::Info(std::string("friend ") + client->who.name + " has gone");
    }
    if (gone) {
      client->road.reset();
      client->context.reset();
    }
  }
}

bool MenuFriends::settled() const {
  // With no friends this is true at once.
  return std::ranges::all_of(clients_, [](const std::unique_ptr<Client>& client) {
    switch (client->who.part) {
      case Part::goesOffline:
        return client->context == nullptr;
      case Part::joinsParty:
        return client->answered;
      case Part::staysOnline:
        return client->befriended;
    }
    return false;
  });
}

void MenuFriends::StepFriend(Client& client) {
  if (!client.road->arrived() || client.leftAt >= 0) return;
  const auto* channel = engine::Singleton<social::CentrifugeManager>::Get();
  if (!channel || !channel->isOnline()) return;
  if (!client.named) {
    backend::NetworkPrefs::SetString("PlayerName", client.who.name);
    client.named = true;
    return;
  }
  // The name reaches the server before the player asks who the friend is.
  if (!client.asked) {
    if (backend::NetworkPrefs::pendingWrites() != 0) return;
    engine::Log::Info(std::string("friend ") + client.who.name + " asks " + playerID_ + " for friendship");
    social::FriendsController::AddMyRequestFriend(playerID_);
    client.asked = true;
    return;
  }
  if (!Holds(social::FriendsController::GetFriends(), playerID_) ||
      !Holds(social::FriendsController::GetOnlineFriends(), playerID_)) {
    return;
  }
  // Never cleared, so a later drop of the player's connection does not unsettle the friend.
  client.befriended = true;
  if (client.who.part == Part::goesOffline) {
    // Its quit tells the player it leaves.
    client.context->Quit();
    client.leftAt = engine::Time::unscaledTime();
    return;
  }
  if (client.who.part != Part::joinsParty || client.answered) return;
  auto* invite = engine::FindObjectOfType<social::GroupInvitePanel>();
  // An invitation from anyone but the player is left unanswered.
  if (!invite || !invite->isShown() || invite->senderID() != playerID_) return;
  engine::Transform* accept = invite->transform().Find("content/acceptButton");
  // Without a button, answered stays false and the next frame tries again.
  if (auto* button = accept ? accept->gameObject().GetComponent<engine::Button>() : nullptr) {
    button->Press();
    client.answered = true;
  }
}
