#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class RectTransform;

// The client's one shared tooltip: filled with lines of localisation terms (shown translated, again
// on a language change), anchored beside an element's rectangle, shown and hidden. It lives on its
// own top canvas across scene loads and never takes pointer input.
class Tooltip : public Component {
 public:
  enum class LineStyle { Title, RareTitle, Rare, Description, Column, PictureDescription };
  struct Line {
    LineStyle style;
    std::string term;
    std::string picture;  // sprite name, for PictureDescription lines
  };

  // The current context's tooltip, made on first use (and again after it was destroyed).
  static Tooltip& Get();

  void Clear();
  void AddLine(LineStyle style, std::string term);
  void AddPictureLine(std::string picture, std::string term);
  const std::vector<Line>& lines() const { return lines_; }
  // Places the tooltip beside target: right of it, or left when it would leave the screen.
  void AnchorTo(RectTransform& target);
  void Show();
  void Hide();
  bool isShown() const { return shown_; }

  void OnEnable() override;
  void OnDisable() override;
  // A shown tooltip follows its anchor as the layout round it settles.
  void LateUpdate() override;

 private:
  struct Instance {
    Ref<Tooltip> tooltip;
  };

  void Rebuild();
  void Place();
  RectTransform& panel() const;

  std::vector<Line> lines_;
  Ref<RectTransform> anchor_;
  bool shown_ = false;
  bool dirty_ = true;
  std::uint64_t subscription_ = 0;
};

}  // namespace engine
