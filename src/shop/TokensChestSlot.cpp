/*
 * Keeps two numbers apart for each tile: the bank held by Tokens, and curTokens_, the count on
 * screen, which may lag behind while icons fly. BuildPair makes the tiles and Setup gives each its
 * chests. Once the continue-play check event arrives, the common tile waits for the scene fade,
 * banks the unbanked tokens and sends icons whose landings raise the counter. Its last icon, or a
 * banking with nothing to fly, starts the gold tile's banking if that has new tokens. Purchases
 * are tested against the bank, while Refresh draws from curTokens_.
 */
#include "src/shop/TokensChestSlot.h"

#include <algorithm>
#include <string>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/run/SceneChanger.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/FlyingIcon.h"
#include "src/shop/TokenEvents.h"
#include "src/shop/Token2D.h"
#include "src/shop/TokenChestEffects.h"
#include "src/shop/Tokens.h"

namespace shop {
namespace {
struct FirstChestCheat {
  bool isFirstChestCheat = false;
};
// Returned by reference, so the same call serves to read the flag and to set it.
bool& TokenChestFirstCheat() { return engine::ClientStatic<FirstChestCheat>().isFirstChestCheat; }
}  // namespace

const TokenChestNames& TokenChestNames::Get() {
  return engine::DataAssets::Load<TokenChestNames>("rewards/TokenChests.json");
}

TokenChestNames TokenChestNames::FromData(const engine::DataReader& reader) {
  return {reader.Required<std::string>("chest"), reader.Required<std::string>("firstChest"),
          reader.Required<std::string>("goldChest")};
}

// "chestIcon" is bound twice on purpose: once for its Image, which takes the sprite, and once for
// the animation component on the same widget.
void TokensChestSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("tokensCount", &TokensChestSlot::tokensCountText_);
  t.Widget("progress/bar", &TokensChestSlot::progressBar_);
  t.Widget("brightBg", &TokensChestSlot::brightBg_);
  t.Widget("chestIcon", &TokensChestSlot::chestIcon_);
  t.Widget("chestIcon", &TokensChestSlot::chestAnimation_);
  t.Widget("notification", &TokensChestSlot::notification_);
  t.Widget("spawnPoint", &TokensChestSlot::spawnPoint_);
  t.Widget("tokenPoint", &TokensChestSlot::tokenPoint_);
  t.Click("buyButton", &TokensChestSlot::OnBuyButtonClick);
}

// Both tiles come from one layout and differ by what Setup tells them. The result is either both
// tiles or empty, so a caller may index the pair after testing for empty. The common tile alone
// receives a partner, which makes the handover run one way, from common to gold.
std::vector<TokensChestSlot*> TokensChestSlot::BuildPair(engine::Transform* parent) {
  engine::GameObject* commonTile = engine::Layouts::Instantiate("TokensChestSlot", parent);
  engine::GameObject* goldTile = engine::Layouts::Instantiate("TokensChestSlot", parent);
  auto* common = commonTile ? commonTile->GetComponent<TokensChestSlot>() : nullptr;
  auto* gold = goldTile ? goldTile->GetComponent<TokensChestSlot>() : nullptr;
  if (!common || !gold) {
    engine::Log::Error("TokensChestSlot: the tile layout is missing; no token chests");
    return {};
  }
  commonTile->set_name("commonTokensChest");
  goldTile->set_name("goldTokensChest");
  // With a null parent the canvas is null too, and FlyIn then puts the icons under the tile
  // itself.
  engine::Transform* canvas = parent && parent->parent() ? parent->parent() : parent;
  gold->Setup(true, nullptr, canvas);
  common->Setup(false, gold, canvas);
  return {common, gold};
}

// Three cases, split at 15 * 5 = 75 tokens. 3 tokens fly as one icon of 3; 12 fly as 12 / 5 = 2
// icons, 5 and 7; 100 fly as 15 icons, fourteen of 100 / 15 = 6 and a last one of 16. A count of
// zero or less gives no icons, which also keeps values.back() off an empty vector.
std::vector<int> TokensChestSlot::SplitTokens(int count) {
  if (count <= 0) return {};
  int icons = 0;
  int value = 0;
  if (count >= tokensCount * tokenPrice) {
    icons = tokensCount;
    value = count / tokensCount;
  } else if (count < tokenPrice) {
    icons = 1;
    value = count;
  } else {
    icons = count / tokenPrice;
    value = tokenPrice;
  }
  // The last icon carries whatever the others leave.
  std::vector<int> values(static_cast<std::size_t>(icons), value);
  values.back() = count - value * (icons - 1);
  return values;
}

void TokensChestSlot::SetFirstCheatChest(bool value) { TokenChestFirstCheat() = value; }

// chest_ is assigned before firstChest_, so a DataError on the first chest still leaves the
// regular one, which CurrentChest falls back to. If neither is read, the tile stays but
// OnBuyButtonClick refuses to sell.
void TokensChestSlot::Setup(bool goldTokens, TokensChestSlot* goldChest, engine::Transform* canvas) {
  goldTokens_ = goldTokens;
  canvas_ = canvas;
  goldChest_ = goldChest;
  try {
    const TokenChestNames& names = TokenChestNames::Get();
    chest_ = core::Chest::Get(goldTokens ? names.goldChest : names.chest);
    firstChest_ = goldTokens ? nullptr : core::Chest::Get(names.firstChest);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("TokensChestSlot: the token chests are not read: ") + error.what());
  }
  if (const core::Chest* chest = CurrentChest()) chestIcon_->set_sprite(chest->icon);
  // The ready event may have passed before this tile existed, so the counter is filled here in
  // that case; otherwise the subscription made in Awake does it.
  if (backend::NetworkPrefs::IsReady()) OnPrefsReady();
}

void TokensChestSlot::Awake() {
  notification_->gameObject().SetActive(true);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &TokensChestSlot::OnPrefsReady);
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &TokensChestSlot::OnContinuePlayPanelChecked);
  subs_.Add<AddTokensFromConsoleEvent>(this, &TokensChestSlot::OnAddTokensFromConsole);
}

void TokensChestSlot::OnDestroy() { subs_.Clear(); }

// Worked out on every call rather than stored, so the price and the chest sold change as soon as
// the tutorial is passed or the cheat flag flips. The gold tile has no first chest.
const core::Chest* TokensChestSlot::CurrentChest() const {
  if (goldTokens_) return chest_;
  const bool first = !backend::TutorialManager::IsPassed() || TokenChestFirstCheat();
  return first && firstChest_ ? firstChest_ : chest_;
}

int TokensChestSlot::Price() const {
  const core::Chest* chest = CurrentChest();
  if (!chest) return 0;
  return goldTokens_ ? chest->goldTokensCount : chest->tokensCount;
}

bool TokensChestSlot::HasNewTokens() const {
  return goldTokens_ ? Tokens::GetGoldTokensGetted() > 0 : Tokens::GetSimpleTokensGetted() > 0;
}

bool TokensChestSlot::brightShown() const { return brightBg_->activeSelf(); }

// Shows the banked count alone; tokens not yet banked stay out of it until
// StartGetTokensAnimation.
void TokensChestSlot::OnPrefsReady() {
  curTokens_ = goldTokens_ ? Tokens::GetGoldTokens() : Tokens::GetSimpleTokens();
  Refresh();
}

void TokensChestSlot::OnAddTokensFromConsole(const ConsoleTokens& tokens) {
  // Both tiles hear it; only the tile of that kind banks, so the tokens are added once.
  if (tokens.gold != goldTokens_) return;
  if (goldTokens_) {
    Tokens::AddGoldTokens(tokens.count);
    curTokens_ = Tokens::GetGoldTokens();
  } else {
    Tokens::AddSimpleTokens(tokens.count);
    curTokens_ = Tokens::GetSimpleTokens();
  }
  Refresh();
}

void TokensChestSlot::OnContinuePlayPanelChecked() {
  // Set on the common tile alone, since the gold tile does not bank from this event but waits for
  // FollowWithGold.
  bankPending_ = !goldTokens_;
  StartCoroutine(ShowBankAfterCheck());
}

// Runs on both tiles. Each rereads its bank after the short wait, then the gold one stops, while
// the common one holds its banking until the fade is over so that the icons don't fly behind it.
engine::Routine TokensChestSlot::ShowBankAfterCheck() {
  co_await engine::WaitForSeconds{0.1f};
  curTokens_ = goldTokens_ ? Tokens::GetGoldTokens() : Tokens::GetSimpleTokens();
  Refresh();
  if (goldTokens_) co_return;
  while (run::SceneChanger::IsFading()) co_await engine::NextFrame{};
  StartGetTokensAnimation();
}

// The store is written in full before any icon flies, so the tokens don't depend on the animation
// finishing. curTokens_ keeps the old balance: with 20 banked and 12 new, the store gets 32 while
// the counter shows 20, and icons of 5 and 7 then bring it to 25 and 32.
void TokensChestSlot::StartGetTokensAnimation() {
  bankPending_ = false;
  int banked = 0;
  if (goldTokens_) {
    curTokens_ = Tokens::GetGoldTokens();
    banked = Tokens::GetGoldTokensGetted();
    Tokens::SeveGoldTokens(curTokens_ + banked);
    // Zeroing the unbanked count is what keeps the next banking from adding the same tokens again.
    Tokens::SaveGoldTokensGetted(0);
  } else {
    curTokens_ = Tokens::GetSimpleTokens();
    // An older store copy of the unbanked tokens is banked with the device's count, not instead.
    const int old = Tokens::GetOldTokensSave();
    // Each source is clamped on its own, so a negative value in one can't eat into the other.
    banked = std::max(0, Tokens::GetSimpleTokensGetted()) + std::max(0, old);
    if (old != 0) Tokens::ResetOldTokensSave();
    Tokens::SaveSimpleTokens(curTokens_ + banked);
    Tokens::SaveSimpleTokensGetted(0);
  }
  const int price = Price();
  const int bank = curTokens_ + banked;
  engine::Log::Info("TokensChestSlot: the bank of " + std::to_string(bank) + " affords " +
                    std::to_string(price > 0 ? bank / price : 0) + " chests");
  Refresh();
  // FlyIn hands over to the gold tile when its last icon lands. With nothing to fly there is no
  // landing, so the handover has to happen here.
  if (banked > 0) {
    StartCoroutine(FlyIn(banked));
  } else if (!goldTokens_) {
    FollowWithGold();
  }
}

void TokensChestSlot::FollowWithGold() {
  // The routine is started on the gold tile, not on this one, as it banks that tile's tokens.
  // goldChest_ is null on the gold tile itself, which ends the chain.
  if (goldChest_ && goldChest_->HasNewTokens()) goldChest_->StartCoroutine(goldChest_->GoldAfter(goldFollowDelay));
}

engine::Routine TokensChestSlot::GoldAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  StartGetTokensAnimation();
}

engine::Routine TokensChestSlot::FlyIn(int count) {
  co_await engine::WaitForSeconds{tokensAnimationDelay};
  const std::vector<int> values = SplitTokens(count);
  engine::Transform* canvas = canvas_ ? canvas_.get() : &transform();
  const engine::Vector3 start = spawnPoint_->position();
  constexpr float scatter = 30.0f;
  for (std::size_t i = 0; i < values.size(); ++i) {
    engine::UiBuilder builder(goldTokens_ ? "GoldToken2D" : "Token2D", canvas);
    builder.Size({36, 36})
        .Image(goldTokens_ ? "GoldTokenIcon" : "TokenIcon",
               goldTokens_ ? engine::Color{1.0f, 0.85f, 0.2f} : engine::Color{0.95f, 0.8f, 0.3f})
        .Group(0);
    auto& icon = builder.object().AddComponent<Token2D>();
    // The flag follows launch order, and OnTokenLanded uses it to start the gold tile.
    const bool last = i + 1 == values.size();
    engine::Ref<TokensChestSlot> self(this);
    icon.set_onFinish(
        [self, &icon](int value, bool isLast) {
          engine::Destroy(icon.gameObject());
          // The tile is held through a Ref and tested, because an icon lives under the canvas and
          // may outlast the tile that launched it.
          if (self) self->OnTokenLanded(value, isLast);
        },
        last);
    icon.transform().set_position(
        {start.x + scatter_.Range(-scatter, scatter), start.y + scatter_.Range(-scatter, scatter), start.z});
    icon.SetPrice(values[i]);
    icon.SetDestination(tokenPoint_->position());
    icon.Run(scatter_);
    ++flying_;
    co_await engine::WaitForSeconds{spawnDelay};
  }
}

void TokensChestSlot::OnTokenLanded(int value, bool isLast) {
  --flying_;
  // The icons only catch the counter up with the bank, which a store reload may have shown already.
  const int bank = goldTokens_ ? Tokens::GetGoldTokens() : Tokens::GetSimpleTokens();
  // Example: the counter was reloaded to 32 while an icon of 5 was in the air; min(37, 32) keeps
  // it at 32.
  curTokens_ = std::min(curTokens_ + value, bank);
  if (!goldTokens_ && isLast) FollowWithGold();
  FlyingIcon::PlaySound("getToken");
  Refresh();
}

void TokensChestSlot::OnBuyButtonClick() {
  const core::Chest* chest = CurrentChest();
  const int price = Price();
  // The bank decides, not curTokens_, so a purchase works during a fly-in. With 32 banked, 20
  // shown and a price of 30, it goes through and leaves 2; icons still in the air can't lift the
  // counter above that 2.
  const int bank = goldTokens_ ? Tokens::GetGoldTokens() : Tokens::GetSimpleTokens();
  // The chest is tested separately because a missing one gives a price of 0, which an empty bank
  // would cover.
  if (!chest || bank < price) {
    notification_->PlayAppearAnimation();
  } else {
    if (goldTokens_) {
      Tokens::ReduceGoldTokens(price);
      curTokens_ = Tokens::GetGoldTokens();
    } else {
      Tokens::ReduceSimpleTokens(price);
      curTokens_ = Tokens::GetSimpleTokens();
    }
    // The price is taken and shown before the event goes out, so listeners that open the chest
    // find the bank already reduced.
    Refresh();
    core::GlobalEventManager::Get().GetEvent<OnOpenChestEvent>().Publish(chest->chestName);
  }
  TokenChestFirstCheat() = false;
}

// Must follow every change of curTokens_, as text, bar and highlight are all drawn from it. 12
// tokens at a price of 30 read "12/30" with the bar at 0.4. A price of 0 fills the bar instead of
// dividing by zero.
void TokensChestSlot::Refresh() {
  const int price = Price();
  tokensCountText_->set_text(std::to_string(curTokens_) + "/" + std::to_string(price));
  progressBar_->set_fillAmount(price > 0 ? static_cast<float>(curTokens_) / static_cast<float>(price) : 1.0f);
  const bool covered = curTokens_ >= price;
  brightBg_->SetActive(covered);
  if (covered) chestAnimation_->PlayCanOpenAnimation(true);
}

}  // namespace shop
