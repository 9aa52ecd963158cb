// How fast the encoder turns drawing operations into bytes.
#include <benchmark/benchmark.h>

#include "doorkit/ansi_encoder.h"

// The attribute runs 0 to 15 across a row and row ends at 15, so each cell asks for another
// attribute than the cell written before it.
static void BM_EncodeRowOfColours(benchmark::State& state) {
  doorkit::AnsiEncoder e;
  for (auto _ : state) {
    std::string out = e.Clear();
    for (int row = 1; row <= 24; ++row) {
      out += e.GotoXY(1, row);
      for (int col = 0; col < 80; ++col) {
        out += e.SetAttr(static_cast<uint8_t>(col % 16));
        out += e.Text("x");
      }
    }
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_EncodeRowOfColours);
