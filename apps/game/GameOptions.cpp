#include "apps/game/GameOptions.h"

#include <charconv>

GameOptions GameOptions::Parse(const std::vector<std::string>& args) {
  GameOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--test-panel") {
      o.testPanel = true;
    } else if (a == "--screenshot") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        o.error = "--screenshot needs a file";
        return o;
      }
      o.screenshot = args[++i];
    } else if (a == "--server" || a == "--room-server") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        o.error = a + " needs an address";
        return o;
      }
      (a == "--server" ? o.servers.gameServerHost : o.servers.roomServer) = args[++i];
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (i + 1 >= args.size()) {
        o.error = "--frames needs a number";
        return o;
      }
      const std::string& n = args[++i];
      auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.frames);
      if (ec != std::errc() || end != n.data() + n.size() || o.frames < 0) {
        o.error = "--frames needs a whole number of frames, not '" + n + "'";
        return o;
      }
    } else {
      o.error = "unknown option '" + a + "'";
      return o;
    }
  }
  if (!o.screenshot.empty() && o.headless) o.error = "--screenshot needs a window, not --headless";
  if (!o.screenshot.empty() && o.frames < 0) o.error = "--screenshot needs --frames N: the PNG is of frame N";
  return o;
}

const char* GameOptions::Usage() {
  return "usage: game [--headless] [--frames N] [--screenshot FILE] [--test-panel] [--server HOST]\n"
         "            [--room-server HOST:PORT] [--help]\n"
         "  --headless         run without a window\n"
         "  --frames N         stop after N frames\n"
         "  --screenshot FILE  write frame N of --frames N as a PNG (with a window)\n"
         "  --test-panel       show the UI test panel\n"
         "  --server HOST      play against the game server on HOST (https, port 5443)\n"
         "  --room-server A    use the room server at HOST:PORT\n"
         "                     (without these the game starts both servers in this process)\n"
         "  --help             show this text\n";
}
