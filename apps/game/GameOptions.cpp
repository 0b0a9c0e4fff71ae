/*
 * Turns the game's command line into a GameOptions value, checking each option as it is read and
 * the combinations at the end. Mistakes are reported through the error field: a bad word stops the
 * reading at once, with the fields before it already filled, so error has to be looked at before
 * the rest is used. Scene and moment names are checked against SceneRoad and RunMoment, which also
 * supply the lists for the messages. The usage text is written by hand and has to be kept in step
 * with both.
 */
#include "apps/game/GameOptions.h"

#include <charconv>

#include "apps/game/RunMoment.h"
#include "apps/game/SceneRoad.h"
#include "engine/DateTime.h"

namespace {

// The upper bound for each side of --window, itself still accepted: 16384x1 passes and 16385x1
// does not.
constexpr int kLargestWindow = 16384;
constexpr int kPinnedHour = 12;  // a pinned day's clock starts at noon UTC, clear of every time zone's date line

// Accepts a text that is a number from its first character to its last. from_chars skips no spaces
// and takes no plus sign, so " 5", "+5", "5px" and the empty text all fail, as does a number too
// large for N. For 5px, out has already become 5 when false is returned, so callers must not use
// it after a failure.
template <class N>
bool ParseWhole(std::string_view text, N& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "WIDTHxHEIGHT", both in 1..kLargestWindow.
bool ParseWindow(std::string_view text, int& width, int& height) {
  // Splits at the first x: 720x1280 gives 720 and 1280. With 1x2x3 the height text is 2x3, and
  // with x720 the width text is empty; ParseWhole refuses both.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos || !ParseWhole(text.substr(0, x), width) || !ParseWhole(text.substr(x + 1), height)) return false;
  // The range is tested after both numbers are stored, so a refused size such as 0x720 still
  // leaves its numbers in width and height.
  return width > 0 && height > 0 && width <= kLargestWindow && height <= kLargestWindow;
}

// Joins the scene names with commas for the error message. It reads SceneRoad's own list, so a
// scene added there shows up in the message without a change here.
std::string SceneList() {
  std::string list;
  for (std::string_view scene : SceneRoad::kScenes) list += (list.empty() ? "" : ", ") + std::string(scene);
  return list;
}

}  // namespace

// Reads the words from left to right, and an option given twice keeps its last value. --help sets
// a flag and does not stop the loop, so a bad option after it still sets error beside help. There
// are no positional arguments: a word that is no known option, and was not taken as a value, is an
// error.
GameOptions GameOptions::Parse(const std::vector<std::string>& args) {
  GameOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The option's value, or the error that it has none.
    const auto value = [&](const char* what) -> const std::string* {
      // Advances the loop's own i, so the value is not read as an option next. An empty value
      // counts as missing. The next word is taken even when it starts with dashes: --scene
      // --headless asks for a scene called --headless, which the scene check then refuses. The
      // pointer leads into args, so callers copy the text.
      if (i + 1 < args.size() && !args[i + 1].empty()) return &args[++i];
      // The reference a was bound at the start of the turn, so it names the option in this message
      // and in the callers' messages after i has moved on.
      o.error = a + " needs " + what;
      return nullptr;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--second-player") {
      o.secondPlayer = true;
    } else if (a == "--test-panel") {
      o.testPanel = true;
    } else if (a == "--debug-overlay") {
      o.debugOverlay = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--screenshot") {
      const std::string* file = value("a file");
      if (!file) return o;
      o.screenshot = *file;
    } else if (a == "--server" || a == "--room-server") {
      // Options that differ just in the field they fill share a branch: the value is fetched once,
      // then the option's name selects the field. A third name in the condition would also need
      // its own case in that selection, or it would land in the last field.
      const std::string* address = value("an address");
      if (!address) return o;
      (a == "--server" ? o.servers.gameServerHost : o.servers.roomServer) = *address;
    } else if (a == "--messaging" || a == "--messaging-test") {
      const std::string* host = value("a host");
      if (!host) return o;
      (a == "--messaging" ? o.servers.messagingHost : o.servers.messagingTestHost) = *host;
    } else if (a == "--desktop-store") {
      const std::string* name = value("a persona name");
      if (!name) return o;
      o.desktopPersona = *name;
    } else if (a == "--data-dir") {
      const std::string* folder = value("a folder");
      if (!folder) return o;
      o.dataFolder = *folder;
    } else if (a == "--scene") {
      const std::string* scene = value("a scene name");
      if (!scene) return o;
      // The name is compared here, while the text typed is still at hand for the message, so a
      // scene that is stored has a road to it.
      if (!SceneRoad::Leads(*scene)) {
        o.error = "--scene: no road to '" + *scene + "'; one of " + SceneList();
        return o;
      }
      o.scene = *scene;
    } else if (a == "--then") {
      const std::string* moment = value("a moment");
      if (!moment) return o;
      // Checks that the moment exists, not that it suits the chosen scene; the usage says which
      // moments belong to a run, the hub or the menu.
      if (!RunMoment::Known(*moment)) {
        o.error = "--then: no moment '" + *moment + "'; one of " + RunMoment::KnownList();
        return o;
      }
      o.moment = *moment;
    } else if (a == "--window") {
      const std::string* size = value("a size");
      if (!size) return o;
      // Parses straight into the window fields, which is why a failure must return at once: they
      // may hold half of a refused size.
      if (!ParseWindow(*size, o.windowWidth, o.windowHeight)) {
        o.error = "--window needs WIDTHxHEIGHT in pixels, like 720x1280, not '" + *size + "'";
        return o;
      }
    } else if (a == "--frames") {
      const std::string* n = value("a number");
      if (!n) return o;
      // Zero is a valid count. Refusing negative numbers here keeps them free to mean that
      // --frames was not given, which the screenshot check after the loop relies on.
      if (!ParseWhole(*n, o.frames) || o.frames < 0) {
        o.error = "--frames needs a whole number of frames, not '" + *n + "'";
        return o;
      }
    } else if (a == "--date") {
      const std::string* day = value("a day");
      if (!day) return o;
      engine::DateTime date;
      // The parsed day has no time of its own yet; the hour is added below.
      if (!engine::DateTime::TryParseExact(*day, "yyyy-MM-dd", date)) {
        o.error = "--date needs a day as YYYY-MM-DD, not '" + *day + "'";
        return o;
      }
      // The ticks are taken over unchanged and labelled UTC, so the day stays the one typed
      // whatever the device's time zone. 1970-01-02 becomes 86400 plus 12 times 3600, that is
      // 129600 seconds. Noon is never a whole number of days from the epoch, so no pinned day can
      // give 0, the value that stands for no pinned clock below.
      o.servers.clockStart =
          engine::DateTime(date.Ticks(), engine::DateTimeKind::Utc).AddHours(kPinnedHour).ToUnixSeconds();
    } else if (a == "--hero-level") {
      const std::string* n = value("a level");
      if (!n) return o;
      // The lowest level taken is 2, so 1 is refused just like 0 or a negative number.
      if (!ParseWhole(*n, o.heroLevel) || o.heroLevel < 2) {
        o.error = "--hero-level needs a level of 2 or more, not '" + *n + "'";
        return o;
      }
    } else {
      o.error = "unknown option '" + a + "'";
      return o;
    }
  }
  // The combinations are checked after the loop, so the order of the options on the command line
  // makes no difference. Each check writes the same field, and when several fail the last one is
  // reported: --headless with --screenshot and no --frames ends with the message about --frames.
  if (!o.screenshot.empty() && o.headless) o.error = "--screenshot needs a window, not --headless";
  // Leaving --scene out fails here as well, since the scene is then not Generated.
  if (o.secondPlayer && o.scene != "Generated") o.error = "--second-player joins a run: it needs --scene Generated";
  // A non-zero clockStart is the sign that --date was given. --room-server is not part of this
  // test.
  if (o.servers.clockStart != 0 && !o.servers.gameServerHost.empty()) o.error = "--date sets the in-process servers' clock: not with --server";
  // Frame 0 can be asked for; what is refused is a screenshot without any frame number.
  if (!o.screenshot.empty() && o.frames < 0) o.error = "--screenshot needs --frames N: the PNG is of frame N";
  return o;
}

// One string literal joined from many, so each line needs its own newline at the end. In the
// Citadel line the hex escape stops at the i because that is no hex digit; a letter from a to f
// straight after such an escape would be read as part of it. A new option needs an entry here and
// a branch in Parse.
const char* GameOptions::Usage() {
  return "usage: game [--headless] [--window WxH] [--scene NAME] [--frames N] [--screenshot FILE]\n"
         "            [--then MOMENT] [--test-panel] [--debug-overlay] [--hero-level N] [--data-dir DIR]\n"
         "            [--server HOST] [--room-server HOST:PORT] [--second-player] [--desktop-store NAME]\n"
         "            [--date YYYY-MM-DD] [--help]\n"
         "  --headless         run without a window\n"
         "  --window WxH       the window's size in pixels (default 1280x720; 720x1280 is a phone)\n"
         "  --scene NAME       go to the scene as a player would before counting frames: LoadingScene,\n"
         "                     Tutorial (a new account), MainMenu, Generated (a run), \xD0\xA1itadel (the hub)\n"
         "  --frames N         stop after N frames (after the scene's arrival with --scene, after the\n"
         "                     moment with --then)\n"
         "  --then MOMENT      once the hero stands in the run: hero-dies (frames count from the revive\n"
         "                     window's showing), run-lost (the end-of-run panel), boss-fight (from\n"
         "                     the boss bar's showing), boss-cooldown (from the arena's countdown),\n"
         "                     run-quests (quests unlocked and moved, the run lost: the\n"
         "                     statistic panel with its quest pages), network-statistics (the\n"
         "                     network statistics overlay, once it shows every player's row)\n"
         "                     party-open (the party panel), potion-drunk (a rage potion's buff icon),\n"
         "                     skill-refused (a refused skill's cooldown and tooltip),\n"
         "                     wave-rest (from the wave timer's showing after a cleared wave),\n"
         "                     elite-zone (an elite's defiling zone, once it lies by the hero)\n"
         "                     elite-shield (an elite beside the hero, once its shield is up)\n"
         "                     power-ray (the hero burns the power ray at an elite ahead of it)\n"
         "                     options-open (the options panel over the pause window),\n"
         "                     options-pad (that panel, the pad on its resolution row, its list open),\n"
         "                     run-won (the end-of-run panel of a won run),\n"
         "                     pig-bank (past that panel: the piggy bank's window, filled),\n"
         "                     hero-power-up (past that panel: the hero's power-up page at a perk),\n"
         "                     world-unlock (a won run that opened the next world: what it opened),\n"
         "                     spell-cast (the Meteor spell learned and cast: its blast),\n"
         "                     skill-tooltip (the Meteor spell learned: its slot's tooltip),\n"
         "                     hero-hit (a shielded hero hit: its number and shield part),\n"
         "                     bot-fight (from a bot's first hit in a fight room it shares),\n"
         "                     sell-asked (the sale confirmation of an inventory item),\n"
         "                     mutation-got (the hint of a random mutation gained),\n"
         "                     orbitals (balls and shields circling the hero),\n"
         "                     mobs-fight (a fight room's mobs hit, under their bars),\n"
         "                     party-defeat (with --second-player: both heroes fall, the end-of-run\n"
         "                     panel of the lost run),\n"
         "                     emoji-shown (with --second-player: its emoji over its hero),\n"
         "                     pirate-luck (the Pirate's luck popup, held at its size),\n"
         "                     pirate-shot (the run's Pirate draws its pistol and fires),\n"
         "                     monk-double (the run's Monk's astral double strikes an elite),\n"
         "                     mob-shots (an elite's arrows in flight at the hero),\n"
         "                     meteor-volley (bosses' meteors marked round the hero, a shape volley),\n"
         "                     world-mobs (a run in world 2's levels: its own mobs beside the hero),\n"
         "                     scroll-found (a scroll of the run lying beside the hero),\n"
         "                     trader-open (the shop of a trader beside the hero),\n"
         "                     well-and-chest (a well and a boss chest beside the hero),\n"
         "                     girl-and-ifrit (the girl and an ifrit before the hero),\n"
         "                     powerups-lying (three of the level's power-ups before the hero),\n"
         "                     leap-alert (a leaping boss's landing ring ahead of the hero),\n"
         "                     boss-immortal (the fourth world's boss warded under its shield, its\n"
         "                     kamikaze out),\n"         "                     random-vendor (a wandering trader's first trade before the hero),\n"
         "                     map-revealed (the corner map after the map of the depths is read),\n"
         "                     frozen-chest (a frozen chest and a frozen key beside the hero),\n"
         "                     sphere-landed (an energy sphere thrown by the hero, lying beside it),\n"
         "                     hub-hero-picked (in the hub: the first hero offered confirmed, the\n"
         "                     hub's own controls), hub-hero-pick (in the hub: the hero pick open\n"
         "                     with its first hero's start perks), hub-portals (the same as\n"
         "                     hub-hero-picked, then the obelisk's\n"
         "                     portals opened before the hero), obelisk-risen (the same, the hero\n"
         "                     beside the risen obelisk); in the menu:\n"
         "                     offer-bonus (the first-purchase bonus), offer-gold (a gold offer),\n"
         "                     offer-three-in-one (the three-in-one offer from its button),\n"
         "                     offer-hero (the hero unlock offer's pop-up), offer-chapter (the\n"
         "                     chapter pack's pop-up as world 1 is reached), offer-ninja or\n"
         "                     offer-ninja-copies (a ninja pack's pop-up), offer-shop (the shop\n"
         "                     opened from the side menu with world 1 open), offer-resources (the\n"
         "                     shop opened on its resources from the gold counter), offer-more (the more-\n"
         "                     offers button's frame over five offers), social-friends (two new\n"
         "                     friends, one online, one gone: the social screen), friend-actions\n"
         "                     (the same, the online friend's row pressed: its context menu) or party-invite\n"
         "                     (two online friends invited, one joined: the party panel),\n"
         "                     modes-panel (the expedition unlocked, hard mode locked: the game-mode\n"
         "                     panel, its main block in one column), modes-info (the same with the\n"
         "                     expedition's info panel), expedition-panel (the expedition window\n"
         "                     at the fourth stage, one reward claimed), settings-open (the settings window opened\n"
         "                     from the side menu, its language list open), character-window\n"
         "                     (the hero window, an item worn in each of its six places and three\n"
         "                     more in its list), item-upgrade (the upgrade screen of a weapon,\n"
         "                     another copy selected to feed it), chest-opening\n"
         "                     (a silver chest opened, its first item card spinning in),\n"
         "                     menu-tutorial-equip (a new player's first hero window in the menu's\n"
         "                     tutorial, only its first item open), daily-rewards (the daily\n"
         "                     rewards window), token-chests (a run's tokens flown into the token\n"
         "                     chests), energy-panel (the energy refill panel); in the hub:\n"
         "                     disband-asked (the disband question of a party's invitation); in a\n"
         "                     run or the menu: pad-help (a pad there, Xbox in a run, PlayStation\n"
         "                     in the menu: its help open); in the menu: loading-world (a run\n"
         "                     started from the third world: its loading screen) or exit-asked\n"
         "                     (the escape key's exit question) or connection-lost (a run started\n"
         "                     and its room lost for good: back in the menu, the notice)\n"
         "  --screenshot FILE  write frame N of --frames N as a PNG (with a window), and what it drew\n"
         "                     as JSON beside it in FILE.json (shot.png -> shot.png.json); the frames\n"
         "                     before it are not drawn\n"
         "  --test-panel       show the UI test panel over the scenes\n"
         "  --debug-overlay    start with the window's debug overlay on (F3 turns it off and on): the\n"
         "                     colliders' outlines and each sprite's name over its image\n"
         "  --second-player    with --scene Generated: a second, windowless player of this process\n"
         "                     (its device in DIR/second-player) joins the run before frames count\n"
         "  --desktop-store NAME  the desktop build: signed in to the game store as NAME, the menu\n"
         "                     starts behind the login panel until the game server and the lobby answer\n"
         "  --hero-level N     raise the own hero to level N once it is there, as its experience would\n"
         "  --data-dir DIR     keep the device's data (settings, device id, local server's progress)\n"
         "                     in DIR: a fresh folder is a new device with a new account\n"
         "  --server HOST      play against the game server on HOST (https, port 5443)\n"
         "  --room-server A    use the room server at HOST:PORT\n"
         "  --messaging HOST   use the messaging server on HOST (ws, port 5501; default: the game\n"
         "                     server's host); --messaging-test HOST names the test one\n"
         "                     (without these the game starts both servers in this process)\n"
         "  --date YYYY-MM-DD  the in-process servers' clock, and the device's, start at noon UTC of\n"
         "                     that day: quests, offers, events and seasons as they were then\n"
         "  --help             show this text\n";
}
