// Figures for the logic: a set-up (sixteen loaders and the board) and a cell click.
#include <benchmark/benchmark.h>

#include "game/form1.h"
#include "game/random.h"

namespace {

void BM_SetUp(benchmark::State& state) {
  SilentBeeper beeper;
  DefaultRandom random;
  Form1 form(beeper, random);
  form.formLoad();
  form.Text1.text = "1";
  for (auto _ : state) {
    form.command1Click();
    benchmark::DoNotOptimize(form.Picture1.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SetUp);

// A right move on a blank cell, whose cell is made blank again for the next round.
void BM_CellClick(benchmark::State& state) {
  SilentBeeper beeper;
  DefaultRandom random;
  Form1 form(beeper, random);
  form.formLoad();
  form.Text1.text = "1";
  form.command1Click();
  const std::size_t cell = 3;  // blank in problem 1; its answer is colour 2
  const int slot = (*form.kotable[1])[cell] - 1;
  form.picture2MouseDown(slot);
  form.picture2Click(slot);
  for (auto _ : state) {
    form.picture1Click(static_cast<int>(cell));
    benchmark::DoNotOptimize(form.blankcount);
    form.Picture1[cell].backColor = colour::kBlank;
  }
  if (form.misscount != 0) state.SkipWithError("the move was not right");
}
BENCHMARK(BM_CellClick);

}  // namespace

BENCHMARK_MAIN();
