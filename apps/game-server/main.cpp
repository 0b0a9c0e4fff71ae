/*
 * Runs the game's JSON-RPC server and its messaging channel in one process until a signal arrives
 * or the game server stops running. The arguments overwrite defaults in two option structs, and a
 * bad one ends the program with status 2 before either server is made. Messaging is built on the
 * game server's accounts, so it is created and started second and stopped first.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "server/GameServer.h"
#include "server/MessagingServer.h"

namespace {

// Written by the signal handler and polled by main; volatile sig_atomic_t is a type the language
// lets a handler write.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

const char* kUsage =
    "usage: game-server [--host ADDRESS] [--port N] [--messaging-port N] [--database FILE]\n"
    "                   [--documents FOLDER] [--certificate PEM --key PEM]\n"
    "Serves the game's JSON-RPC methods on ADDRESS:N/v1 (default 127.0.0.1:5443; --port 0 picks a free\n"
    "port). Progress is kept in FILE (default game-server.db); HTTPS when a certificate and key are given.\n"
    "The messaging channel is served on ws://ADDRESS:N/connection/websocket (default port 5501).\n";

// A port option's value; -1 when it is not one.
int ParsePort(const std::string& value) {
  char* end = nullptr;
  const long port = std::strtol(value.c_str(), &end, 10);
  // The empty text needs its own test, since strtol leaves end on the terminator there too. 80x
  // stops at the x, and a number too large for long comes back as LONG_MAX, above 65535.
  if (value.empty() || *end != '\0' || port < 0 || port > 65535) return -1;
  return static_cast<int>(port);
}

}  // namespace

int main(int argc, char** argv) {
  server::GameServerOptions options;
  options.port = 5443;
  server::MessagingServerOptions messagingOptions;
  messagingOptions.port = 5501;
  options.database = "game-server.db";
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= args.size()) {
      std::cerr << "game-server: " << arg << " needs a value\n" << kUsage;
      return 2;
    }
    const std::string& value = args[++i];
    if (arg == "--host") {
      options.host = value;
    } else if (arg == "--port" || arg == "--messaging-port") {
      const int port = ParsePort(value);
      if (port < 0) {
        std::cerr << "game-server: bad port " << value << "\n";
        return 2;
      }
      (arg == "--port" ? options.port : messagingOptions.port) = port;
    } else if (arg == "--database") {
      options.database = value;
    } else if (arg == "--documents") {
      options.documentsFolder = value;
    } else if (arg == "--certificate") {
      options.certificateFile = value;
    } else if (arg == "--key") {
      options.privateKeyFile = value;
    } else {
      std::cerr << "game-server: unknown option " << arg << "\n" << kUsage;
      return 2;
    }
  }

  server::GameServer gameServer(options);
  // Copied after the whole line is read, so --host counts for both servers wherever it stands.
  messagingOptions.host = options.host;
  server::MessagingServer messaging(gameServer.messagingAccounts(), messagingOptions);
  try {
    gameServer.Start();
    messaging.Start();
  } catch (const std::exception& e) {
    std::cerr << "game-server: " << e.what() << "\n";
    return 1;
  }
  // The addresses are printed after Start because port 0 is settled by then, and endl flushes the
  // line for a waiting script.
  std::cout << "game-server: listening on " << gameServer.url() << " and " << messaging.url() << std::endl;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!stopRequested && gameServer.running()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  messaging.Stop();
  gameServer.Stop();
  return 0;
}
