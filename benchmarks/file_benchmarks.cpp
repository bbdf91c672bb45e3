// Loading a very large file and listing a large directory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "formats/editor/validated_load.h"
#include "storage/directory_listing.h"
#include "storage/file_names.h"

namespace glyph {
namespace {

namespace fs = std::filesystem;

fs::path BenchmarkDirectory(const std::string& name) {
    const fs::path path = fs::temp_directory_path() / ("glyphmonger-bench-" + name);
    // An existing directory is no error and its files stay, so a later run finds what an earlier
    // one made.
    fs::create_directories(path);
    return path;
}

// 32 valid rows, then lines that are read and ignored, up to the size asked for.
fs::path MakePointerFile(size_t bytes) {
    const fs::path path = BenchmarkDirectory("load") / ("pointer-" + std::to_string(bytes));
    if (fs::exists(path) && fs::file_size(path) >= bytes) {
        return path;
    }
    std::ofstream out(path, std::ios::binary);
    const std::string row = "1010101010101010\r\n";
    size_t written = 0;
    // Whole rows of 18 bytes only, so the file may end short of the size asked for: 1024 gives 56
    // rows, 1008 bytes.
    while (written + row.size() <= bytes) {
        out << row;
        written += row.size();
    }
    return path;
}

// The process's high-water mark, which never falls when memory is freed.
long PeakResident_kB() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_LoadPointerFile(benchmark::State& state) {
    const auto bytes = static_cast<size_t>(state.range(0));
    const fs::path path = MakePointerFile(bytes);
    const long before = PeakResident_kB();
    for (auto _ : state) {
        PointerImage rows;
        const LoadResult result = LoadBinaryPointerFile(path, rows);
        benchmark::DoNotOptimize(result);
    }
    // Takes the size on disk, not the argument, since the file holds whole rows only.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(path)));
    // Counts only growth past the peak the process had already reached, so a load that stays below
    // it shows 0.
    state.counters["peak_growth_kB"] = static_cast<double>(PeakResident_kB() - before);
}
// Both sizes run past the 32 rows, so the larger one mostly times reading on through ignored
// lines.
BENCHMARK(BM_LoadPointerFile)->Arg(1 << 10)->Arg(100 << 20)->Unit(benchmark::kMillisecond);

void BM_ListDirectory(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const fs::path directory = BenchmarkDirectory("list-" + std::to_string(count));
    for (int i = 0; i < count; ++i) {
        const fs::path file = directory / ("CURSOR" + std::to_string(i) + ".BIN");
        if (!fs::exists(file)) {
            // The temporary stream closes at the end of the statement, so 100000 files never need
            // more than one open here.
            std::ofstream(file) << "x";
        }
    }
    // The load dialog's listing: every regular file, sorted.
    for (auto _ : state) {
        benchmark::DoNotOptimize(RegularFileNames(directory));
    }
}
BENCHMARK(BM_ListDirectory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What the load dialog does before its list shows: the listing, and the names as the
// picker draws them.
void BM_LoadDialogNames(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // The same directory BM_ListDirectory fills for this count; nothing here adds files to it.
    const fs::path directory = BenchmarkDirectory("list-" + std::to_string(count));
    for (auto _ : state) {
        // Starts with one empty entry, so the file names begin at index 1.
        std::vector<std::string> list(1);
        for (std::string& name : RegularFileNames(directory)) {
            list.push_back(std::move(name));
        }
        benchmark::DoNotOptimize(PickerNames(list));
    }
}
BENCHMARK(BM_LoadDialogNames)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyph
