// The image operations every pass or command makes: the undo history's checkpoint after
// a painted pixel, a whole-image transform, and the driver's words for T.
#include <benchmark/benchmark.h>

#include "model/image_transforms.h"
#include "model/pointer_shape.h"
#include "model/undo_history.h"

namespace glyph {
namespace {

// A pass of a drag: one pixel painted, then the checkpoint that finds the change.
void BM_CheckpointAfterOnePixel(benchmark::State& state) {
    PointerImage image = PointerImage::DefaultArrow();
    UndoHistory history;
    history.Checkpoint(image);
    int pixel = 0;
    for (auto _ : state) {
        image.Set(pixel % 16, (pixel / 16) % 16, (pixel / 256) % 2 == 0 ? Pen::Black : Pen::White);
        ++pixel;
        benchmark::DoNotOptimize(history.Checkpoint(image));
    }
}
BENCHMARK(BM_CheckpointAfterOnePixel);

// A pass that changes nothing still compares the image with the last one.
void BM_CheckpointUnchanged(benchmark::State& state) {
    const PointerImage image = PointerImage::DefaultArrow();
    UndoHistory history;
    history.Checkpoint(image);
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Checkpoint(image));
    }
}
BENCHMARK(BM_CheckpointUnchanged);

void BM_RotateImage(benchmark::State& state) {
    PointerImage image = PointerImage::DefaultArrow();
    for (auto _ : state) {
        TransformImage(image, ImageTransform::RotateClockwise);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RotateImage);

struct NoDriver final : PointerShapeTarget {
    void InstallPointerShape(HotSpot, const PointerWords& words) override {
        benchmark::DoNotOptimize(words);
    }
};

void BM_TryOut(benchmark::State& state) {
    PointerShape shape;
    shape.LoadDefaultShape();
    NoDriver driver;
    for (auto _ : state) {
        shape.ApplyPointerShape(driver);
    }
}
BENCHMARK(BM_TryOut);

}  // namespace
}  // namespace glyph
