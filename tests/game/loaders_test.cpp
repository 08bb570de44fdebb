// The loaders: the grids given in full, element 81, and each loader's own block.
#include <gtest/gtest.h>

#include "tests/game/fixture.h"

namespace {

// Grid text: nine groups of nine, '/' between rows, '.' for a blank cell.
GridCells fromGridText(const std::string& text) {
  GridCells cells{};
  std::size_t k = 0;
  for (const char c : text) {
    if (c == '/') continue;
    cells[k++] = static_cast<std::int16_t>(c == '.' ? 0 : c - '0');
  }
  return cells;
}

struct GivenCase {
  int problem;
  const char* clue;
  const char* answer;
};

class GivenGridTest : public testing::TestWithParam<GivenCase> {};

TEST_P(GivenGridTest, ReadsBackCellForCell) {
  Game g;
  g.setUp(1);
  const auto n = static_cast<std::size_t>(GetParam().problem);
  ASSERT_TRUE(g.form.montable[n]);
  ASSERT_TRUE(g.form.kotable[n]);
  EXPECT_EQ(makeProblemGrid(fromGridText(GetParam().clue)), *g.form.montable[n]);
  EXPECT_EQ(makeProblemGrid(fromGridText(GetParam().answer)), *g.form.kotable[n]);
}

INSTANTIATE_TEST_SUITE_P(
    Given, GivenGridTest,
    testing::Values(
    GivenCase{1, "865.1..../91.....8./23....7.5/.....2..7/6....8.2./...9...../5......../3..1..84./18..493..",
              "865217934/917534682/234896715/458362197/691478523/723951468/549683271/376125849/182749356"},
    GivenCase{5, ".4.9...../..9..37.4/...62..../.......8./.....65../.5....26./1.......7/92.....1./..748...6",
              "841975632/269813754/375624198/612759483/498236571/753148269/186592347/924367815/537481926"},
    GivenCase{41, "4......17/..5....../..372.5../6...7..../...4.6..5/5......73/.4.1...3./.32.87.../....6.7..",
              "469835217/275641398/813729564/681573942/327496185/594218673/746152839/132987456/958364721"},
    GivenCase{68, "..6....3./.39....../5.1....7./...3...../75....2../...6.14../2.......8/.1.93..../3...6...9",
              "876254931/439716582/521893674/164325897/753489216/982671453/295147368/618932745/347568129"},
    GivenCase{81, ".6......9/..21...4./3...4..6./9..2....3/..5...1../4..8..2../....8...6/576....../.9..13...",
              "864372519/752196348/319548762/981254673/625937184/437861295/143785926/576429831/298613457"},
    GivenCase{85, "......7../..5...9../..247..../6....14../...9.4.3./.236....7/.......61/9......../76..58...",
              "846519723/375862914/192473586/689731452/517924638/423685197/254397861/938146275/761258349"},
    GivenCase{101, ".6...24../.3.....1./2..4...8./7...518../81.2.7.9./........./.9583..../6......../..3.6....",
              "968512473/534678219/271493586/749351862/816247395/352986741/195834627/687125934/423769158"},
    GivenCase{121, "....8.9.3/9..6...../.8.....4./128..9.../6......../.7...841./36.84...9/.179...3./..4..37..",
              "456182973/931674285/782395641/128469357/643751892/579238416/365847129/817926534/294513768"},
    GivenCase{133, "72.1...../..5..3.../8..46..2./...8..3../5..7.9.../...21..../.19....../2......79/..4...8.5",
              "723185946/465923187/891467523/147856392/582739461/936214758/619578234/258341679/374692815"},
    GivenCase{144, "..4....../27..6..../.....59../...972.../.....4.6./1.3....../.5...9..4/9..8....7/7.6......",
              "584297316/279361458/631485972/465972183/897134265/123658749/358719624/912846537/746523891"},
    GivenCase{161, ".84....../59.8...../3.65...../.6....541/...67.3../...3.4.../....6...5/.....142./84..2..9.",
              "284136957/591847263/376592814/763289541/412675389/958314672/129468735/637951428/845723196"},
    GivenCase{171, ".....2..5/1......6./....96.../.28.5..1./....3...8/53.9...../.6.7...2./9.15....6/..5..9.4.",
              "386472195/197385264/452196837/728654913/619237458/534918672/863741529/941523786/275869341"},
    GivenCase{174, "69..12.../.1..6.4.9/3......../..2....../...1.3.8./95...4.../42..7135./..15...../......9..",
              "697412835/215368479/384957621/132685794/746193582/958724163/429871356/861539247/573246918"},
    GivenCase{201, "...4.75../3...5..../....86..9/5...2..../......45./1.9....../.7.1...../....7..98/.1.24...3",
              "892417536/367952814/451386729/584723961/736891452/129564387/678139245/243675198/915248673"},
    GivenCase{210, "...8.412./.9.2...../..6..9.8./.....34.6/1...95..3/..9....../.......3./...4..56./4....8...",
              "375864129/891237645/246519387/752183496/184695273/639742851/518926734/923471568/467358912"},
    GivenCase{235, ".36.2...9/.7.3..8../1.......4/8...5..6./...7.4.5./7......../....6..3./....897../..5......",
              "436827519/579341826/128596374/813952467/692734158/754618293/287465931/361289745/945173682"},
    GivenCase{241, "......51./...93..../.....49.6/.8......./92.54..../.3..8.4../4..2.5.8./.......93/..81.....",
              "379826514/546931872/812754936/684312759/921547368/735689421/463295187/157468293/298173645"},
    GivenCase{265, "5....871./.6..7.4../..3..6.../........./.4.....5./8..751.../.32....9./1...4..35/...9....1",
              "524398716/968175423/713426589/351284967/247639158/896751342/632517894/179842635/485963271"},
    GivenCase{280, "..6..8.../....4..93/5.......6/8.157..../.......12/.47....../....2..7./.28.6..../.9.8...4.",
              "936158427/182746593/574293186/861572934/359684712/247319865/413925678/728461359/695837241"},
    GivenCase{281, "..5....9./...5....6/.1.8.2..4/2.....81./...4.1.7./..97...5./....5..../..1....../486..3...",
              "825346791/943517286/617892534/274965813/358421679/169738452/732659148/591284367/486173925"},
    GivenCase{300, "3......../..5.1.2../..8.73.../4....6.../.2.3....4/...1..53./.7.....68/.......4./21.48...9",
              "392845617/745619283/168273495/453796821/621358974/987124536/574932168/839561742/216487359"}),
    [](const testing::TestParamInfo<GivenCase>& row) { return "problem" + std::to_string(row.param.problem); });

struct LoaderCase {
  const char* name;
  void (Form1::*loader)();
  bool clues;  // writes montable, else kotable
  int first;
  int last;
};

class LoaderBlockTest : public testing::TestWithParam<LoaderCase> {};

// A loader writes only entries of its own block, of its own table, and a
// second call leaves the same values.
TEST_P(LoaderBlockTest, WritesOnlyItsOwnBlock) {
  const LoaderCase& c = GetParam();
  Game g;
  ProblemGrid sentinel{};
  sentinel.fill(7);
  for (std::size_t n = 0; n <= kProblemCount; ++n) g.form.montable[n] = g.form.kotable[n] = sentinel;
  (g.form.*c.loader)();
  const ProblemTable own = c.clues ? g.form.montable : g.form.kotable;
  const ProblemTable other = c.clues ? g.form.kotable : g.form.montable;
  int written = 0;
  for (int n = 0; n <= kProblemCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    EXPECT_EQ(*other[i], sentinel) << n;
    if (n < c.first || n > c.last) {
      EXPECT_EQ(*own[i], sentinel) << n;
    } else if (*own[i] != sentinel) {
      ++written;
      EXPECT_EQ((*own[i])[81], 1) << n;
      for (std::size_t k = 0; k < grid::kCells; ++k) {
        EXPECT_GE((*own[i])[k], c.clues ? 0 : 1) << n;
        EXPECT_LE((*own[i])[k], 9) << n;
      }
    }
  }
  EXPECT_GT(written, 0);
  (g.form.*c.loader)();
  EXPECT_EQ(c.clues ? g.form.montable : g.form.kotable, own);
}

INSTANTIATE_TEST_SUITE_P(
    Loaders, LoaderBlockTest,
    testing::Values(LoaderCase{"monset", &Form1::monset, true, 1, 40}, LoaderCase{"monset1", &Form1::monset1, true, 41, 80},
                    LoaderCase{"monset2", &Form1::monset2, true, 81, 120}, LoaderCase{"monset3", &Form1::monset3, true, 121, 160},
                    LoaderCase{"monset4", &Form1::monset4, true, 161, 200}, LoaderCase{"monset5", &Form1::monset5, true, 201, 240},
                    LoaderCase{"monset6", &Form1::monset6, true, 241, 280}, LoaderCase{"monset7", &Form1::monset7, true, 281, 300},
                    LoaderCase{"koset", &Form1::koset, false, 1, 40}, LoaderCase{"koset1", &Form1::koset1, false, 41, 80},
                    LoaderCase{"koset2", &Form1::koset2, false, 81, 120}, LoaderCase{"koset3", &Form1::koset3, false, 121, 160},
                    LoaderCase{"koset4", &Form1::koset4, false, 161, 200}, LoaderCase{"koset5", &Form1::koset5, false, 201, 240},
                    LoaderCase{"koset6", &Form1::koset6, false, 241, 280}, LoaderCase{"koset7", &Form1::koset7, false, 281, 300}),
    [](const testing::TestParamInfo<LoaderCase>& row) { return std::string(row.param.name); });

// Every clue names a palette colour and agrees with its answer; every colour
// of an answer stands nine times.
TEST(LoadedTablesTest, CluesAgreeWithAnswersAndEveryColourStandsNineTimes) {
  Game g;
  g.setUp(1);
  for (std::size_t n = 1; n <= kProblemCount; ++n) {
    ASSERT_TRUE(g.form.montable[n]) << n;
    ASSERT_TRUE(g.form.kotable[n]) << n;
    std::array<int, 10> count{};
    for (std::size_t k = 0; k < grid::kCells; ++k) {
      const int clue = (*g.form.montable[n])[k];
      const int answer = (*g.form.kotable[n])[k];
      if (clue != 0) {
        EXPECT_EQ(clue, answer) << "problem " << n << " cell " << k;
      }
      ++count[static_cast<std::size_t>(answer)];
    }
    for (std::size_t c = 1; c <= 9; ++c) EXPECT_EQ(count[c], 9) << "problem " << n << " colour " << c;
  }
}

}  // namespace
