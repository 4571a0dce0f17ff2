// Reader benchmarks: the STL read + fit of a 99,999-facet file against the
// fgets / sscanf loop, and the BMP read of a 4096 x 4096 picture.
#include "bench_files.h"
#include "line_loop.h"
#include "readers/bitmap_reader.h"
#include "readers/stl_model.h"
#include "readers/whole_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int FACETS = 99999;

// Writes the file on the first call if the folder lacks it, then hands out the same string. With
// the same folder it is the file make_bench_files lists as stl-e, since layout and count make up
// the name.
const std::string& StlPath() {
    static const std::string path = BenchStlPath(KX_BENCH_DATA, FACETS);
    return path;
}

const std::string& BitmapFile() {
    static const std::string path = BenchBitmapPath(KX_BENCH_DATA, 4096, 4096);
    return path;
}

// Turns the iterations into a byte rate, so it belongs after the timing loop, when their number is
// final: 20 reads of the 50,331,702-byte picture count as 1,006,634,040 bytes.
void SetBytes(benchmark::State& state, const std::string& path) {
    FILE* file = fopen(path.c_str(), "rb");
    fseek(file, 0, SEEK_END);
    state.SetBytesProcessed(int64_t(state.iterations()) * ftell(file));
    fclose(file);
}

void StlReadAndFit(benchmark::State& state) {
    for (auto _ : state) {
        if (!LoadStlModel(StlPath().c_str())) {
            state.SkipWithError("cannot read the file");
            break;
        }
        NormaliseModel();
        // Slots count from 1, so vertexCount is the index of the last fitted vertex; using it
        // keeps the work from being optimised away.
        benchmark::DoNotOptimize(StlModel.viewX[StlModel.vertexCount]);
    }
    state.counters["facets"] = StlModel.facetCount;
    SetBytes(state, StlPath());
}
BENCHMARK(StlReadAndFit)->Unit(benchmark::kMillisecond);

void StlParseAndFitFromMemory(benchmark::State& state) {
    FILE* file = fopen(StlPath().c_str(), "r");
    size_t size = 0;
    char* text = ReadWholeFile(file, &size);
    fclose(file);
    for (auto _ : state) {
        // Every round parses the same buffer, so the parser must leave the text unchanged. Opening
        // and reading the file stay outside the measured time.
        ParseStlText(text, size);
        NormaliseModel();
        benchmark::DoNotOptimize(StlModel.viewX[StlModel.vertexCount]);
    }
    free(text);
    SetBytes(state, StlPath());
}
BENCHMARK(StlParseAndFitFromMemory)->Unit(benchmark::kMillisecond);

void StlLineLoopAndFit(benchmark::State& state) {
    for (auto _ : state) {
        if (!ReadStlWithLineLoop(StlPath().c_str())) {
            state.SkipWithError("cannot read the file");
            break;
        }
        // The line loop stores only raw normals, vertices and counts, so the fit is a step of its
        // own here, before NormaliseModel.
        FitModel();
        NormaliseModel();
        benchmark::DoNotOptimize(StlModel.viewX[StlModel.vertexCount]);
    }
    SetBytes(state, StlPath());
}
BENCHMARK(StlLineLoopAndFit)->Unit(benchmark::kMillisecond);

void BitmapRead4096(benchmark::State& state) {
    infoLog = fopen("/dev/null", "w");
    snprintf(bitmapPath, sizeof bitmapPath, "%s", BitmapFile().c_str());
    for (auto _ : state) {
        if (ReadBitmapFile() == nullptr) {
            state.SkipWithError("cannot read the picture");
            break;
        }
        benchmark::DoNotOptimize(BitmapImage.pixels[0]);
    }
    // infoLog is shared with the reader; clearing it keeps later code from writing to a closed
    // file.
    if (infoLog != nullptr) {
        fclose(infoLog);
        infoLog = nullptr;
    }
    SetBytes(state, BitmapFile());
}
BENCHMARK(BitmapRead4096)->Unit(benchmark::kMillisecond);

// The floor for the picture: the same bytes read into a buffer and nothing else.
void BitmapFileFread(benchmark::State& state) {
    // 62,914,560 bytes, enough to take the 50,331,702-byte file in one call. The vector is
    // allocated and zeroed before the loop, so the first touch of its pages is not timed.
    std::vector<unsigned char> buffer(size_t(60) << 20);
    for (auto _ : state) {
        FILE* file = fopen(BitmapFile().c_str(), "rb");
        size_t n = fread(buffer.data(), 1, buffer.size(), file);
        fclose(file);
        benchmark::DoNotOptimize(n);
    }
    SetBytes(state, BitmapFile());
}
BENCHMARK(BitmapFileFread)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
