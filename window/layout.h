// The fixed layout of the game window: place, caption, font and colours of every control.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/colour.h"

namespace layout {

// A place in twips (1/1440 inch): left, top, width, height. A control's place
// is relative to the client area; an answer overlay's to its board cell.
struct Twips {
  int left;
  int top;
  int width;
  int height;
};

// Fifteen twips make one device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

// Every control with a font of its own uses this face (a Japanese one).
inline constexpr std::string_view kFace = "ＭＳ Ｐゴシック";

struct Font {
  double points;
  bool bold = false;
  bool italic = false;
};

enum class Align { Left, Centre };

struct Window {
  std::string_view caption;
  Twips place;  // frame included
  // The client area in pixels: the place above less the caption bar and frame.
  int clientWidth;
  int clientHeight;
};

struct Button {
  std::string_view name;
  std::string_view caption;
  Twips place;
  std::optional<Font> font;  // none: the toolkit's default font
  std::optional<Colour> back;
};

// Text boxes show their text centred; the user may type into every one.
struct TextBox {
  std::string_view name;
  std::string_view text;
  Twips place;
  Font font;
};

// Labels without a colour of their own show the toolkit's default.
struct Label {
  std::string_view name;
  std::string_view caption;
  Twips place;
  Font font;
  Align align;
  bool wordWrap;
  std::optional<Colour> back;
  std::optional<Colour> fore;
  // How far a one-line caption may reach from the label's left edge, in
  // twips, where a control on top covers the rest of the box; 0: the box.
  int room = 0;
};

extern const Window kWindow;
extern const std::array<Button, 8> kButtons;
extern const std::array<TextBox, 3> kTextBoxes;
extern const std::array<Label, 14> kLabels;

// The picture boxes, by index; every one starts visible.
Twips cellPlace(int cell);       // Picture1, 0..80
Twips overlayPlace();            // Picture3, inside its cell
Twips palettePlace(int slot);    // Picture2, 0..8 palette, 9 selected-colour window
Twips verticalBarPlace(int i);   // Picture5, 0..3
Twips horizontalBarPlace(int i); // Picture6, 0..3

}  // namespace layout
