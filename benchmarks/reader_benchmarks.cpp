// Every reader on every hostile file, as glyphconv reads it (bytes in memory, as the file
// is and with --crop auto) and as the editor's L loads it (from a file, the binary check
// first): each should finish in well under 50 ms. Peak memory is measured from outside,
// per file, by tools/hostile_figures.sh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "formats/editor/validated_load.h"
#include "formats/imported_load.h"
#include "formats/pointer_readers.h"
#include "hostile_files.h"

namespace glyph {
namespace {

namespace fs = std::filesystem;

const hostile::HostileKind& KindOf(const benchmark::State& state) {
    return hostile::HostileKinds()[static_cast<size_t>(state.range(0))];
}

void ListEveryKind(benchmark::internal::Benchmark* benchmark) {
    for (size_t i = 0; i < hostile::HostileKinds().size(); ++i) {
        benchmark->Arg(static_cast<int64_t>(i));
    }
}

// range(1) is 1 for --crop auto.
void BM_ReadHostileBytes(benchmark::State& state) {
    const hostile::HostileKind& kind = KindOf(state);
    const std::string bytes = kind.make();
    ImportOptions options;
    options.crop = state.range(1) == 1 ? CropMode::Auto : CropMode::None;
    for (auto _ : state) {
        const ReadResult read =
            ReadPointerBytes(bytes, kind.name, kind.name, std::nullopt, options, std::nullopt);
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(std::string(kind.name) + (state.range(1) == 1 ? " --crop auto" : ""));
}
BENCHMARK(BM_ReadHostileBytes)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
        for (size_t i = 0; i < hostile::HostileKinds().size(); ++i) {
            benchmark->Args({static_cast<int64_t>(i), 0});
            benchmark->Args({static_cast<int64_t>(i), 1});
        }
    })
    ->Unit(benchmark::kMillisecond);

// The editor's L: the binary format's two-pass check, then the other readers.
void BM_LoadHostileFile(benchmark::State& state) {
    const hostile::HostileKind& kind = KindOf(state);
    const fs::path directory = fs::temp_directory_path() / "glyphmonger-bench-hostile";
    fs::create_directories(directory);
    const fs::path path = directory / kind.name;
    {
        const std::string bytes = kind.make();
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    for (auto _ : state) {
        PointerImage rows;
        const LoadResult binary = LoadBinaryPointerFile(path, rows);
        if (binary.outcome == LoadOutcome::Rejected) {
            const ImportedLoad load = LoadImportedPointer(path, rows);
            benchmark::DoNotOptimize(load);
        }
        benchmark::DoNotOptimize(binary);
    }
    state.SetLabel(kind.name);
    fs::remove(path);
}
BENCHMARK(BM_LoadHostileFile)->Apply(ListEveryKind)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyph
