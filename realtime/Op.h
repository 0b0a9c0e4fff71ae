#pragma once
#include <cstdint>

namespace realtime {

// A view id's owner is id / kViewsPerActor; ids below it are room objects the master controls.
constexpr std::int32_t kViewsPerActor = 1000;

// The event a master raises while it runs; the server takes its absence as the master's silence.
constexpr std::uint8_t kMasterBeatEvent = 11;

// The operations of the room protocol. Requests go from client to server, the rest back.
enum class Op : std::uint8_t {
  // requests: [args]
  Hello,             // [appVersion, userId, nickName, secret (optional: the one a former Welcome gave)]
  JoinLobby,         // [lobbyName]
  LeaveLobby,        // []
  CreateRoom,        // [name ("" = server names it), options dict]
  JoinRoom,          // [name, rejoin]
  JoinOrCreateRoom,  // [name, options dict]
  JoinRandomRoom,    // [expected props dict, expected max players, sql filter]
  LeaveRoom,         // [becomeInactive]
  SetRoomProperties,    // [props, expected]
  SetPlayerProperties,  // [actor, props, expected]
  SetRoomFlags,         // [open, visible]
  SetMasterClient,      // [actor, expected master (optional)]
  SetNickName,          // [nickName]
  RaiseEvent,           // [code, content, receivers, target actors, cache, reliable]
  Rpc,                  // [viewId, method, args, target, actor]
  Instantiate,          // [viewId, template, position, rotation, data, sceneObject]
  Destroy,              // [viewId]
  DestroyPlayerObjects, // [actor]
  Serialize,            // [viewId, data]
  LoadScene,            // [scene]
  Ping,                 // [clientTime]
  // from the server
  Welcome,          // [secret]
  JoinedLobby,      // []
  LeftLobby,        // []
  RoomList,         // [array of [name, open, players, maxPlayers, lobby props]]
  Failed,           // [request op, code, message]
  JoinedRoom,       // [room state dict, created]
  LeftRoom,         // []
  PlayerJoined,     // [player]
  PlayerLeft,       // [actor]  gone for good
  PlayerActivity,   // [actor, inactive]
  MasterSwitched,   // [actor]
  RoomPropertiesChanged,    // [changed]
  PlayerPropertiesChanged,  // [actor, changed]
  RoomFlagsChanged,         // [open, visible]
  Event,            // [code, content, sender]
  RpcCall,          // [viewId, method, args, sender]
  Instantiated,     // [viewId, template, position, rotation, data, owner, sceneObject, sender]
  Destroyed,        // [viewId, sender]
  SerializedState,  // [viewId, data, sender]
  SceneLoaded,      // [scene]
  Pong,             // [clientTime, serverTime]
  PlayerNickChanged,  // [actor, nickName]
  Count
};

// Reply codes of a failed request.
enum class ErrorCode : std::int32_t {
  RoomNotFound = 1,
  RoomFull = 2,
  RoomClosed = 3,
  RoomExists = 4,
  NoMatch = 5,
  NotAllowed = 6,
  BadRequest = 7,
  ExpectedValueMismatch = 8,
};

// Who receives a raised event.
enum class ReceiverGroup : std::int32_t { Others = 0, All = 1, MasterClient = 2 };
// Whether a raised event stays in the room cache for later joiners.
enum class EventCaching : std::int32_t { DoNotCache = 0, AddToRoomCache = 1 };
// Who runs a remote call; the buffered ones also run for later joiners.
enum class RpcTarget : std::int32_t { All, Others, MasterClient, Player, AllBuffered, OthersBuffered };

}  // namespace realtime
