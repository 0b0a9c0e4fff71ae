/*
 * Turns feed events into rich text and fills a row's widgets with it. The text builders translate
 * a term, colour the line or part, and only then put the coloured names in place of the
 * placeholder, so the names keep their own colour inside it. Join, leave and death rows use one
 * picture and one text; boss rows go through ShowBossRow, which can add an icon and a second text.
 * The Show methods use the widgets directly, so these must be bound first.
 */
#include "src/hud/MessageRow.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/RichText.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

namespace {
using engine::RichText;
using player::MobTag;

constexpr std::string_view kNameColor = "#F9F237FF";
constexpr std::string_view kJoinColor = "#34EDFE";
constexpr std::string_view kLeaveColor = "#FE7B53";
constexpr std::string_view kDeathColor = "#FE77F6";
constexpr std::string_view kKillBossColor = "#A1FD2E";
constexpr std::string_view kFightBossColor = "#FFFFFF";
constexpr engine::Color kActionKillBossColor{0.63f, 0.99f, 0.18f, 1.0f};

constexpr const char* kConnectedSprite = "PlayerConnected";
constexpr const char* kDisconnectedSprite = "PlayerDisconnected";
constexpr const char* kKilledSprite = "PlayerKilled";
constexpr const char* kPlayerKilledBossSprite = "PlayerKilledBoss";
constexpr const char* kPlayersKilledBossSprite = "PlayersKilledBoss";

// Escaping comes before colouring: the other way round would escape the colour markup too, and an
// unescaped name could bring in markup of its own.
std::string ColoredName(const std::string& name) { return RichText::Colored(RichText::Escape(name), kNameColor); }

std::string PlayerText(const char* term, std::string_view color, const std::string& name) {
  std::string text = RichText::Colored(engine::Localization::Translate(term), color);
  engine::Localization::ReplaceAll(text, "[Player]", ColoredName(name));
  return text;
}

// Both golem kinds share one term. A null result makes GetKilledByMobText return an empty text.
const char* MobTerm(MobTag tag) {
  switch (tag) {
    case MobTag::spider: return "tkPlayerKilledBySpider";
    case MobTag::golem:
    case MobTag::golemOneHand: return "tkPlayerKilledByGolem";
    case MobTag::wasp: return "tkPlayerKilledByWasp";
    case MobTag::mushroom: return "tkPlayerKilledByMushroom";
    case MobTag::ghost: return "tkPlayerKilledByGhost";
    case MobTag::cobold: return "tkPlayerKilledByCobold";
    case MobTag::crab: return "tkPlayerKilledByCrab";
    case MobTag::flower: return "tkPlayerKilledByFlower";
    case MobTag::statue: return "tkPlayerKilledByStatue";
    case MobTag::barrel: return "tkPlayerKilledByBarrel";
    case MobTag::ent: return "tkPlayerKilledByEnt";
    case MobTag::bug: return "tkPlayerKilledByBug";
    case MobTag::necro_ghost: return "tkPlayerKilledByNecroghost";
    case MobTag::ice_golem: return "tkPlayerKilledByIceGolem";
    case MobTag::elf_mage: return "tkPlayerKilledByElfMage";
    case MobTag::evil_book: return "tkPlayerKilledByBook";
    case MobTag::slime: return "tkPlayerKilledBySlime";
    case MobTag::bird: return "tkPlayerKilledByBird";
    case MobTag::scarecrow: return "tkPlayerKilledByScarecrow";
    case MobTag::ghost_king: return "tkPlayerKilledByGhostKing";
    case MobTag::werewolf: return "tkPlayerKilledByWerewolf";
    default: return nullptr;
  }
}

// The first letter upper case: ASCII and the Cyrillic alphabet.
std::string Capitalised(std::string text) {
  if (text.empty()) return text;
  // The cast keeps bytes from 0x80 up positive where char is signed; the range checks and toupper
  // both need that.
  const auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x80) {
    text[0] = static_cast<char>(std::toupper(first));
  } else if (text.size() >= 2) {
    // Works on UTF-8 bytes. а..п are D0 B0..BF and their capitals D0 90..9F, so only the second
    // byte drops by 0x20. р..я are D1 80..8F with capitals D0 A0..AF, so the lead byte changes
    // too: р, D1 80, becomes Р, D0 A0.
    auto second = static_cast<unsigned char>(text[1]);
    if (first == 0xD0 && second >= 0xB0 && second <= 0xBF) {  // а..п
      text[1] = static_cast<char>(second - 0x20);
    } else if (first == 0xD1 && second >= 0x80 && second <= 0x8F) {  // р..я
      text[0] = static_cast<char>(0xD0);
      text[1] = static_cast<char>(second + 0x20);
    }
  }
  return text;
}
}  // namespace

void MessageRow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("playerImage", &MessageRow::playerImage_);
  t.Widget("playersImage", &MessageRow::playersImage_);
  t.Widget("firstTextPart", &MessageRow::firstTextPart_);
  t.Widget("bossIcon", &MessageRow::bossIcon_);
  t.Widget("secondTextPart", &MessageRow::secondTextPart_);
}

std::string MessageRow::GetKilledByMobText(const std::string& name, MobTag tag) {
  const char* term = MobTerm(tag);
  if (!term) return {};
  const std::string translation = engine::Localization::Translate(term);
  std::string quoted;
  // The quote marks stay in quoted so that the replacement below removes them together with the
  // name. With quotes at 10 and 15, close - open + 1 takes 6 characters; without a closing quote
  // the rest of the translation is taken.
  if (const std::size_t open = translation.find('"'); open != std::string::npos) {
    const std::size_t close = translation.find('"', open + 1);
    quoted = translation.substr(open, close == std::string::npos ? std::string::npos : close - open + 1);
  }
  std::string mobName = quoted;
  std::erase(mobName, '"');
  mobName = Capitalised(std::move(mobName));
  std::string text = RichText::Colored(translation, kDeathColor);
  engine::Localization::ReplaceAll(text, "[Player]", ColoredName(name));
  // A translation with no quoted name keeps its text as it is; the guard also keeps an empty
  // search string away from ReplaceAll.
  if (!mobName.empty()) engine::Localization::ReplaceAll(text, quoted, RichText::Colored(mobName, kNameColor));
  return text;
}

std::vector<std::string> MessageRow::GetBossTranslation(const std::vector<std::string>& names, int bossNumber,
                                                        bool kill) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += RichText::Escape(name);
  }
  // The same test as in ShowBossRow: none or one name takes the singular term and its [Player]
  // placeholder, two or more take the plural pair.
  const bool many = names.size() >= 2;
  const std::string term = std::string(kill ? (many ? "tkPlayersKillBoss" : "tkPlayerKillBoss")
                                            : (many ? "tkPlayersFightingBoss" : "tkPlayerFightingBoss")) +
                           std::to_string(bossNumber);
  const std::string translation = engine::Localization::Translate(term);
  constexpr std::string_view kIcon = "[Icon]";
  std::vector<std::string> parts;
  const std::size_t icon = translation.find(kIcon);
  // Without the marker, icon is npos and substr(0, npos) gives the whole translation, so there is
  // always a first part. "A [Icon] B" gives "A " and " B".
  parts.push_back(translation.substr(0, icon));
  if (icon != std::string::npos) parts.push_back(translation.substr(icon + kIcon.size()));
  const std::string_view placeholder = many ? "[Players]" : "[Player]";
  for (std::string& part : parts) {
    // A marker at the very start or end leaves an empty part. It is kept, because ShowBossRow
    // tells from a count of two that there is an icon.
    if (part.empty()) continue;
    // A part without the names takes the name colour as a whole, the same colour the names get in
    // the other part.
    if (part.find(placeholder) == std::string::npos) {
      part = RichText::Colored(part, kNameColor);
      continue;
    }
    part = RichText::Colored(part, kill ? kKillBossColor : kFightBossColor);
    engine::Localization::ReplaceAll(part, placeholder, RichText::Colored(joined, kNameColor));
  }
  return parts;
}

void MessageRow::ShowPlayerImage(const std::string& sprite) {
  playerImage_->gameObject().SetActive(true);
  playerImage_->set_sprite(sprite);
}

void MessageRow::ShowPlayerEnterGame(const std::string& name) {
  ShowPlayerImage(kConnectedSprite);
  firstTextPart_->set_text(PlayerText("tkPlayerConnected", kJoinColor, name));
}

void MessageRow::ShowPlayerLeftGame(const std::string& name) {
  ShowPlayerImage(kDisconnectedSprite);
  firstTextPart_->set_text(PlayerText("tkPlayerDisconnected", kLeaveColor, name));
}

void MessageRow::ShowPlayDie(const std::string& name, MobTag tag) {
  ShowPlayerImage(kKilledSprite);
  firstTextPart_->set_text(GetKilledByMobText(name, tag));
}

void MessageRow::ShowPlayersKillBoss(const std::vector<std::string>& names, int bossNumber) {
  ShowBossRow(names, bossNumber, true);
}

void MessageRow::ShowPlayersFightBoss(const std::vector<std::string>& names, int bossNumber) {
  ShowBossRow(names, bossNumber, false);
}

// Sets both pictures, the icon and both texts on every call, so a second call leaves nothing of
// the first. Exactly one picture is active.
void MessageRow::ShowBossRow(const std::vector<std::string>& names, int bossNumber, bool kill) {
  const bool many = names.size() >= 2;
  playersImage_->gameObject().SetActive(many);
  playerImage_->gameObject().SetActive(!many);
  (many ? playersImage_ : playerImage_)->set_sprite(many ? kPlayersKilledBossSprite : kPlayerKilledBossSprite);
  const std::vector<std::string> parts = GetBossTranslation(names, bossNumber, kill);
  firstTextPart_->set_text(parts[0]);
  // A translation without the icon shows without it.
  const bool withIcon = parts.size() == 2;
  bossIcon_->gameObject().SetActive(withIcon);
  bossIcon_->set_color(kill ? kActionKillBossColor : engine::Color::white);
  secondTextPart_->gameObject().SetActive(withIcon);
  secondTextPart_->set_text(withIcon ? parts[1] : std::string());
}

}  // namespace hud
