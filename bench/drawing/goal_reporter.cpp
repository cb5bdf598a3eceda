#include "goal_reporter.h"

#include <cmath>
#include <cstdio>

namespace quarvel::bench {

void TGoalReporter::ReportRuns(const std::vector<Run>& reports)
{
    for (const Run& run : reports) {
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration;
        const std::string& name = run.run_name.function_name;
        if (!median && !(single && !median_[name])) continue;
        seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        median_[name] = median_[name] || median;
    }
    ConsoleReporter::ReportRuns(reports);
}

double TGoalReporter::Seconds(const std::string& name) const
{
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? NAN : found->second;
}

void TGoalReporter::PrintRatio(
    const char* what, const std::string& part, const std::string& whole, double goal)
{
    const double ratio = Seconds(part) / Seconds(whole);
    if (std::isnan(ratio)) return;
    std::printf("  %-52s %8.2f x   goal <= %-6g %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

void TGoalReporter::PrintTime(const char* what, const std::string& name, double goalSeconds)
{
    const double seconds = Seconds(name);
    if (std::isnan(seconds)) return;
    std::printf("  %-52s %8.3f s   goal <  %-6g %s\n", what, seconds, goalSeconds,
        seconds < goalSeconds ? "met" : "NOT MET");
}

void TGoalReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nGoals (wall-clock time; medians when the benchmarks were repeated):\n");
    PrintRatio("DrawBoard 50x64 zoom 40 / Clear 1920x1080", "DrawBoard/50x64_zoom40", "Clear/1920x1080", 2.5);
    PrintTime("Saved game of 65,535 moves, window", "LoadSavedGame/50x64_window", 1);
    PrintRatio("  window / engine alone", "LoadSavedGame/50x64_window", "LoadSavedGame/50x64_engine", 20);
    PrintRatio("Move on 125x125 / move on 10x10 (constant time)", "RaiseLower/125x125_zoom40",
        "RaiseLower/10x10_zoom40", 1.25);
    PrintRatio("Click move 50x64 in the window, displays shown / not", "ClickMoveShown/50x64_window",
        "ClickMove/50x64_window", 1.1);
    PrintRatio(
        "Move 50x64, displays shown / not", "RaiseLowerShown/50x64_zoom40", "RaiseLower/50x64_zoom40", 1.1);
    PrintRatio("  a move that changes no mark, shown / not", "RaiseLowerQuiet/50x64_zoom40_shown",
        "RaiseLowerQuiet/50x64_zoom40", 1.1);
    PrintTime("Undo+Redo of a cross-all 50x64, displays shown", "UndoRedoCrossAllShown/50x64_fit", 0.1);
    PrintTime("Drag stroke of 100 edges on 50x64, drawn", "DragStroke/50x64_100edges", 0.1);
    PrintTime("Start-up with a kept 125x125 game, drawn", "StartUp/125x125_kept", 1);
    PrintTime("Rewind of 31,001 moves on 125x125, drawn", "Rewind/125x125_window", 0.05);
    PrintTime("Trial of 31,000 moves thrown away on 125x125, drawn", "ThrowAwayTrial/125x125_window", 0.05);
    PrintTime("Puzzle URL of 125x125 written and read", "PuzzleUrl/125x125_write_read", 0.001);
    PrintTime("Game ID of 125x125 written and read", "GameId/125x125_write_read", 0.001);
    std::fflush(stdout);
}

} // namespace quarvel::bench
