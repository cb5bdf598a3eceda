#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace quarvel::bench {

// The console report, followed by the speed goals worked out as ratios of figures from
// this one run (medians when the benchmarks were repeated).
class TGoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    double Seconds(const std::string& name) const; // NaN when that benchmark did not run
    void PrintRatio(const char* what, const std::string& part, const std::string& whole, double goal);
    void PrintTime(const char* what, const std::string& name, double goalSeconds);

    std::map<std::string, double> seconds_; // by the name given to the benchmark
    std::map<std::string, bool> median_;
};

} // namespace quarvel::bench
