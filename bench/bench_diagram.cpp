// How long one diagram takes to write as SVG (the export command, one cell of a chord sheet):
// an F barre chord, and a two-octave scale with every cell labelled, from the shape as displayed.
#include "model/ChordShape.h"
#include "model/DiagramWriter.h"
#include "model/ShapeView.h"

#include <benchmark/benchmark.h>

namespace {

CChordShape BarreChord()
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetChordName(" (E shape)");
    shape.SetStoredBaseNoteName("F");
    shape.SetMoveable(true);
    const int frets[6] = {1, 1, 2, 3, 3, 1};
    const char* fingers[6] = {"1", "1", "2", "4", "3", "1"};
    for (int s = 0; s < 6; ++s)
        shape.SetMark(s, frets[s], fingers[s]);
    shape.SetBaseNote(7);
    return shape;
}

CChordShape Scale()
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetChordName("A minor pentatonic, two boxes");
    shape.SetStoredBaseNoteName("A");
    shape.SetIsScale(true);
    const int frets[6][4] = {{5, 8, 10, 12}, {5, 8, 10, 13}, {5, 7, 9, 12}, {5, 7, 10, 12}, {5, 7, 10, 12}, {5, 8, 10, 12}};
    for (int s = 0; s < 6; ++s)
        for (int f : frets[s])
            shape.SetMark(s, f, "1");
    shape.SetBaseNote(-1);
    return shape;
}

// From the shape to the SVG text, its view included, as the export command does it.
void BM_DiagramFromShape(benchmark::State& state, CChordShape (*make)(), DiagramLabels labels)
{
    const CChordShape shape = make();
    DiagramOptions options;
    options.labels = labels;
    for (auto _ : state)
        benchmark::DoNotOptimize(CDiagramWriter::Write(ShapeView(shape), CDiagramWriter::ShapeName(shape), options));
}

BENCHMARK_CAPTURE(BM_DiagramFromShape, barre_fingers, BarreChord, DiagramLabels::Fingers)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFromShape, barre_notes, BarreChord, DiagramLabels::Notes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFromShape, scale_intervals, Scale, DiagramLabels::Intervals)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
