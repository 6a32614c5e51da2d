// Times the slice bar and the speed graph as the detail pane and the tool bar use them, each
// beside a QProgressBar of the same size updated in the same run as the toolkit's baseline.
// Prints one table in milliseconds (median of the runs) on stdout.
#include "widgets/ap_slice_progress_bar.h"
#include "widgets/ap_speed_gui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>

#include <libtorrent/bitfield.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Odd by default, so the sorted times have a true middle. main may replace it from the command
// line but keeps it at 1 or more, which medianMs needs to have a time to pick.
int runs = 7;

double medianMs(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With 7 runs this is index 3, the fourth fastest; with an even count such as 4 it is index 2,
    // the slower of the two middle times.
    return times[times.size() / 2];
}

// Paints a widget as its window's backing store would, into a picture of its size.
void paint(QWidget& widget, QImage& target)
{
    // A new QImage holds undefined pixels and later runs would blend over the last picture, so
    // each paint clears first. Both sides of a comparison pay for this alike.
    target.fill(Qt::transparent);
    widget.render(&target);
}

// The widget must have its final size by now: the picture does not follow a later resize.
QImage canvasFor(const QWidget& widget)
{
    return QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
}

std::unique_ptr<ApSliceProgressBar> sliceBar(int width, int height, bool pane)
{
    auto bar = pane ? std::make_unique<ApSliceProgressBar>(width, height, 12, 2, true, true, true)
                    : std::make_unique<ApSliceProgressBar>(0, height, 8, 0, false, true, false);
    // The row variant is constructed with width 0, so this call is what gives it its real width.
    bar->resize(width, height);
    return bar;
}

std::unique_ptr<QProgressBar> progressBar(int width, int height)
{
    auto bar = std::make_unique<QProgressBar>();
    bar->setRange(0, 1000);
    bar->resize(width, height);
    return bar;
}

void row(const char* name, long long parts, double vorla, double toolkit)
{
    // A toolkit time of 0 prints the ratio as 0.0 instead of dividing by it; 3 ms against 1.5 ms
    // prints 2.0.
    std::printf("%-34s %9lld %12.3f %14.3f %8.1f\n", name, parts, vorla, toolkit,
                toolkit > 0 ? vorla / toolkit : 0.0);
}

void singleBar(const char* name, int width, int height, bool pane, long long parts)
{
    lt::bitfield pieces(int(parts), true);
    auto bar = sliceBar(width, height, pane);
    QImage barCanvas = canvasFor(*bar);
    const double vorla = medianMs([&] {
        // Handing over the pieces is timed together with the painting, so the figure covers a
        // whole update.
        bar->setSliceBar(pieces);
        paint(*bar, barCanvas);
    });
    auto baseline = progressBar(width, height);
    QImage baseCanvas = canvasFor(*baseline);
    int value = 0;
    const double toolkit = medianMs([&] {
        // The value moves at each run because QProgressBar ignores a value it already shows. It
        // stays within 0 to 999, inside the bar's range.
        baseline->setValue(++value % 1000);
        paint(*baseline, baseCanvas);
    });
    row(name, parts, vorla, toolkit);
}

void peersTable(int bars, long long parts)
{
    lt::bitfield pieces(int(parts), false);
    // Every third part is set, from part 0: 33334 of 100000. The bars thus get many short
    // stretches instead of one full one.
    for (int i = 0; i < int(parts); i += 3)
        pieces.set_bit(i);
    std::vector<std::unique_ptr<ApSliceProgressBar>> rows;
    std::vector<std::unique_ptr<QProgressBar>> baselines;
    for (int i = 0; i < bars; ++i) {
        rows.push_back(sliceBar(100, 18, false));
        baselines.push_back(progressBar(100, 18));
    }
    // One picture serves all the bars, as they share one size and paint clears it before each.
    QImage canvas(100, 18, QImage::Format_ARGB32_Premultiplied);
    const double vorla = medianMs([&] {
        for (auto& bar : rows) {
            bar->setSliceBar(pieces);
            paint(*bar, canvas);
        }
    });
    int value = 0;
    const double toolkit = medianMs([&] {
        for (auto& bar : baselines) {
            // The count runs on across the bars, so with 200 of them a given bar steps by 200 from
            // run to run (1, 201, 401) and never gets the same value twice in a row.
            bar->setValue(++value % 1000);
            paint(*bar, canvas);
        }
    });
    row("200 row bars 100x18 (peers table)", parts, vorla, toolkit);
}

void speedGraph()
{
    ApSpeedGui graph;
    graph.setParams(nullptr, 5242880, 40, 4);
    graph.resize(1920, 40);
    // A full graph: as many samples as the width keeps.
    for (int i = 0; i < 1000; ++i) {
        // The products stay within int (999 * 104729 is about 105 million), and the remainder
        // keeps each sample below the 5242880 given to setParams.
        graph.setSpeed((i * 7919) % 5242880);
        graph.setSpeed_2((i * 104729) % 5242880);
    }
    QImage canvas = canvasFor(graph);
    qint64 sample = 0;
    const double vorla = medianMs([&] {
        // Each run adds a different sample: 611953, 1223906 and so on, wrapping at the ninth to
        // 264697.
        sample = (sample + 611953) % 5242880;
        graph.setSpeed(sample);
        graph.setSpeed_2(sample / 3);
        paint(graph, canvas);
    });
    auto baseline = progressBar(1920, 40);
    QImage baseCanvas = canvasFor(*baseline);
    int value = 0;
    const double toolkit = medianMs([&] {
        baseline->setValue(++value % 1000);
        paint(*baseline, baseCanvas);
    });
    row("speed graph 1920x40, one sample", graph.downloadSamples().size(), vorla, toolkit);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before the first widget is made.
    QApplication app(argc, argv);
    if (argc > 1)
        runs = std::max(1, std::atoi(argv[1]));
    std::printf("%-34s %9s %12s %14s %8s\n", "case", "parts", "vorla_ms", "qprogressbar_ms",
                "ratio");
    for (long long parts : {1000LL, 10000LL, 100000LL, 1000000LL})
        singleBar("pane bar 652x26, all done", 652, 26, true, parts);
    for (long long parts : {1000LL, 10000LL, 100000LL, 1000000LL})
        singleBar("row bar 100x18, all done", 100, 18, false, parts);
    peersTable(200, 100000);
    speedGraph();
    // The goals are printed for the reader only; the exit status does not depend on the times.
    std::printf("goals: pane bar at 10^6 parts < 5 ms; 200 row bars < 50 ms\n");
    return 0;
}
