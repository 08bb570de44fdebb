// The layout tables of the game window ("\u3000" is the ideographic space).
#include "window/layout.h"

#include "game/messages.h"

namespace layout {

namespace {

constexpr Font kSmall{11.25};
constexpr Font kSmallBold{11.25, true};
constexpr Font kMedium{14.25};
constexpr Font kMediumBold{14.25, true};
constexpr Font kMediumItalic{14.25, false, true};
constexpr Font kLarge{15.75};
constexpr Font kLargest{18};
constexpr Font kLargestBold{18, true};

// Cells, rows and columns alike: 600 twips apart within a block, 720 across a block edge.
constexpr int cellStart(int line) { return 360 + 600 * line + 120 * (line / 3); }

}  // namespace

const Window kWindow{"nolu47-rギャラリー\u3000ペラミナＱＶ517（300問）", {1830, 885, 10260, 9990}, 676, 644};

const std::array<Button, 8> kButtons{{
    {"Command1", "問題セット", {8640, 1200, 1215, 735}, kSmall, 0x00008080},
    {"Command2", "解答を見る", {8400, 2040, 1455, 495}, kSmall, std::nullopt},
    {"Command3", "▲", {8160, 1200, 375, 375}, kSmall, std::nullopt},
    {"Command4", "▼", {8160, 1560, 375, 375}, kSmall, std::nullopt},
    {"Command5", "△", {7800, 1200, 375, 375}, kSmall, std::nullopt},
    {"Command6", "▽", {7800, 1560, 375, 375}, kSmall, std::nullopt},
    {"Command7", "乱数で問題を選ぶ", {6360, 2040, 2055, 495}, kSmall, std::nullopt},
    {"Command8", message::kHowToAtStart, {6720, 4920, 2655, 375}, std::nullopt, std::nullopt},
}};

const std::array<TextBox, 3> kTextBoxes{{
    {"Text1", "1", {6600, 1320, 735, 420}, kMedium},
    {"Text2", "", {8400, 2640, 375, 375}, kSmall},
    {"Text3", "", {7440, 4200, 2295, 495}, kLargestBold},
}};

// A label wraps its caption where its box holds two lines or more: the rules
// banner, the status messages and the how-to text.
const std::array<Label, 14> kLabels{{
    // 問 must end before the step buttons, which begin at 7800.
    {"Label1", "第\u3000\u3000\u3000\u3000問", {6240, 1440, 1695, 495}, kLarge, Align::Left, false,
     std::nullopt, std::nullopt, 7800 - 6240},
    {"Label2", "使用する色（9色）", {1200, 6360, 2295, 255}, kSmall, Align::Centre, false, std::nullopt,
     std::nullopt},
    {"Label3", "", {6240, 3240, 3615, 735}, kSmallBold, Align::Centre, true, 0x00C0FFFF, 0x000000C0},
    {"Label4", "お手つき回数\u3000\u3000\u3000\u3000回", {6960, 2745, 2295, 495}, kSmall, Align::Left, false,
     std::nullopt, std::nullopt},
    {"Label5", "\u3000選択色", {4920, 6240, 975, 375}, kSmall, Align::Left, false, std::nullopt, std::nullopt},
    {"Label6",
     "\u3000ペラミナＱＶ517\u3000（全３００問）   Ostrel Ver 1.0    "
     "\u3000\u3000\u3000\u3000\u3000\u3000          \u3000"
     "ルール\u3000\u3000９Ｘ９のワクに９種類の色が縦９列・横９列のおよび太線で囲まれた"
     "３Ｘ３の各ブロックに重複しないように１色ずつ入ります。",
     {120, 8640, 9735, 975}, kMediumBold, Align::Left, true, 0x00C0FFC0, 0x00FF8080},
    {"Label7", "時間", {6480, 4320, 855, 495}, kLarge, Align::Centre, false, std::nullopt, std::nullopt},
    {"Label8", "nolu47-rギャラリー\u3000パズルコーナー", {120, 7560, 6135, 495}, kLargest, Align::Centre, false,
     0x00C0FFC0, 0x0000C000},
    {"Label9", "ペラミナＱＶ517", {6240, 240, 3615, 495}, kMediumItalic, Align::Centre, false, 0x00FFFFC0,
     0x000000FF},
    {"Label10", "３００\u3000問", {6240, 720, 3615, 375}, kMediumItalic, Align::Centre, false, 0x00FFC0FF,
     0x00800080},
    {"Label11",
     "  遊び方\u3000\u3000△▽や乱数で問題番号を選び問題をセットします。"
     "ルールに従って答えを見つけたら\u3000使用する色（９色)の中から答えの色をクリックし"
     "選択色の窓に表示されたのを確認してから答えの場所をクリックします。"
     "その色が表示されれば正解です。間違っている時は音で知らせお手つきになります。"
     "お手つきを１０回するとやり直しです。問題ははじめは易しく番号に従い３段階で難しくなっています。",
     {6360, 5400, 3495, 2775}, kSmall, Align::Left, true, 0x00FFFFFF, 0x00008000},
    {"Label12", "", {240, 8280, 3495, 315}, kSmall, Align::Left, false, std::nullopt, 0x00008000},
    {"Label13", "2026年12月21日", {8400, 9720, 1455, 495}, kSmall, Align::Left, false, std::nullopt, 0x00008080},
    {"Label15", "", {3960, 8280, 3495, 255}, kSmall, Align::Left, false, std::nullopt, 0x00008000},
}};

Twips cellPlace(int cell) {
  return {cellStart(cell % 9), cellStart(cell / 9), 615, 615};
}

Twips overlayPlace() { return {120, 120, 375, 375}; }

Twips palettePlace(int slot) {
  if (slot == 9) return {5040, 6480, 855, 735};
  return {360 + 480 * slot, 6720, 375, 375};
}

Twips verticalBarPlace(int i) {
  constexpr std::array<int, 4> kLeft{2160, 240, 4080, 6000};
  return {kLeft.at(static_cast<std::size_t>(i)), 240, 135, 5895};
}

Twips horizontalBarPlace(int i) {
  constexpr std::array<int, 4> kTop{240, 2160, 4080, 6000};
  return {360, kTop.at(static_cast<std::size_t>(i)), 5655, 135};
}

}  // namespace layout
