/*
 * Drives one tooltip element by hover, by gamepad and by hiding its object, and checks the
 * element's own flag against the one shared engine tooltip that it fills. Hover tests step the
 * world's clock, since opening waits out a half second delay, while gamepad tests call the element
 * and look at once. What was filled in is read back through Tooltip::Get() as line styles and
 * terms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tooltip.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "tests/support/TestWorld.h"

namespace {

using Style = engine::Tooltip::LineStyle;
using ui::HeroInfoTooltip;

struct TooltipFixture : ::testing::Test {
  TooltipFixture() {
    element = &engine::GameObject::Create<engine::RectTransform>("Card").AddComponent<HeroInfoTooltip>();
    element->SetTooltipDelay(0.5f);
    element->SetHeaderLocalizationKey("tkRare");
  }
  std::vector<Style> Styles() const {
    std::vector<Style> styles;
    for (const auto& line : engine::Tooltip::Get().lines()) styles.push_back(line.style);
    return styles;
  }
  bool Shown() const { return engine::Tooltip::Get().isShown(); }

  testing_support::TestWorld world;
  // Declared after world because it is built from world.client(0). Both exist before the
  // constructor body runs, so the element is created inside this scope.
  engine::ContextScope scope{world.client(0)};
  HeroInfoTooltip* element = nullptr;
  engine::PointerEventData pointer;
};

TEST_F(TooltipFixture, HoveringOpensItAfterTheDelayAndLeavingEarlyNeverDoes) {
  element->OnPointerEnter(pointer);
  world.RunFor(0.4);
  // At 0.4 s the 0.5 s delay is still running, so leaving has to cancel the pending opening. The
  // further second would reveal one that survived.
  element->OnPointerExit(pointer);
  world.RunFor(1.0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(element->isTooltipShown());

  element->OnPointerEnter(pointer);
  world.RunFor(0.6);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(element->isTooltipShown());
  element->OnPointerExit(pointer);
  // No time is stepped after the exit: closing is immediate, only opening is delayed.
  EXPECT_FALSE(Shown());
}

TEST_F(TooltipFixture, LinesFollowTheElementsKind) {
  struct Case {
    const char* name;
    bool rare;
    std::string header;
    std::string description;
    std::vector<std::string> extra;
    std::vector<Style> styles;
    std::vector<std::string> terms;
  };
  // Empty strings make no line. The plain row has two extras, one of them empty, and gives three
  // lines, not four. A rare element gets its tkRare line only together with a description, so the
  // third row is a lone title.
  const std::vector<Case> cases = {
      {"plain", false, "tkHeader", "tkBody", {"", "tkMore"},
       {Style::Title, Style::Description, Style::Description}, {"tkHeader", "tkBody", "tkMore"}},
      {"rare", true, "tkHeader", "tkBody", {},
       {Style::RareTitle, Style::Rare, Style::Description}, {"tkHeader", "tkRare", "tkBody"}},
      {"rare without description", true, "tkHeader", "", {}, {Style::RareTitle}, {"tkHeader"}},
      {"no title", false, "", "tkBody", {}, {Style::Description}, {"tkBody"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One element serves all rows, so each row sets all four inputs; one left out would carry over
    // from the row before.
    element->SetRare(c.rare);
    element->SetHeaderLocalizationKey(c.header);
    element->SetTooltipLocalizationKey(c.description);
    element->SetAdditionallDescription(c.extra);
    element->ShowTooltipForGamepad();
    EXPECT_EQ(Styles(), c.styles);
    std::vector<std::string> terms;
    for (const auto& line : engine::Tooltip::Get().lines()) terms.push_back(line.term);
    EXPECT_EQ(terms, c.terms);
  }
}

TEST_F(TooltipFixture, GamepadShowsRebuildTheOneTooltipAndHidingTheElementClosesIt) {
  element->SetTooltipLocalizationKey("tkBody");
  element->ShowTooltipForGamepad();
  element->ShowTooltipForGamepad();
  EXPECT_TRUE(Shown());
  // The two lines are the header set by the fixture and tkBody.
  EXPECT_EQ(Styles().size(), 2u) << "filled afresh, not appended";
  element->ShowTooltip();  // already shown, and no pointer: nothing changes
  EXPECT_TRUE(Shown());
  element->UpdateTooltip();
  EXPECT_FALSE(Shown()) << "refreshing needs the pointer in";

  element->ShowTooltipForGamepad();
  element->gameObject().SetActive(false);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(element->isTooltipShown());
}

}  // namespace
