// The drawing and replay benchmarks, on the offscreen platform so that figures do not
// depend on a desktop and no window appears. Files the window writes at start-up (the
// records file) go to a temporary folder.
#include "goal_reporter.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) {
        std::fprintf(stderr, "no temporary folder to run in: %s\n", qPrintable(scratch.errorString()));
        return 1;
    }
    benchmark::AddCustomContext("qt_platform", QApplication::platformName().toStdString());
    quarvel::bench::TGoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
