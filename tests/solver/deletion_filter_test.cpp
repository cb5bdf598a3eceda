#include "solver/deletion_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <thread>

namespace quarvel {
namespace {

// A set "passes" (has no answer, say) when it holds every cell of one of a few cores: the
// clues that fight each other, many of them overlapping, so that which core the filter ends
// with depends on the order of its steps. Some cells leave their step undecided, one step
// ends the filter, and the cells of a known list are kept without a test.
struct TFixture {
    std::vector<TCellPos> Cells;
    std::vector<std::vector<TCellPos>> Cores;
    std::vector<TCellPos> Undecided, Known;
    std::optional<TCellPos> Ends;

    explicit TFixture(unsigned seed)
    {
        std::mt19937 random(seed);
        for (int j = 1; j <= 60; ++j)
            Cells.push_back({1 + j % 3, j});
        for (int k = 0; k < 4; ++k) {
            std::vector<TCellPos> core = Cells;
            std::shuffle(core.begin(), core.end(), random);
            core.resize(3 + random() % 12);
            Cores.push_back(core);
        }
        Undecided = {Cells[random() % 60], Cells[random() % 60]};
        Known = {Cells[random() % 60]};
        if (seed % 3 == 0) Ends = Cells[random() % 60];
    }

    TDropTrial Test(const std::vector<TCellPos>& rest, std::vector<TCellPos>* committed) const
    {
        const auto has = [&](TCellPos c) { return std::find(rest.begin(), rest.end(), c) != rest.end(); };
        const TCellPos candidate = Missing(rest);
        if (Ends == candidate) return {TDrop::End, {}};
        const bool passes = std::any_of(Cores.begin(), Cores.end(),
            [&](const std::vector<TCellPos>& core) { return std::all_of(core.begin(), core.end(), has); });
        TDrop outcome = passes ? TDrop::Drop : TDrop::Keep;
        if (std::find(Undecided.begin(), Undecided.end(), candidate) != Undecided.end()) outcome = TDrop::Undecided;
        return {outcome, [committed, candidate] { committed->push_back(candidate); }};
    }
    bool IsKnown(const std::vector<TCellPos>& rest) const
    {
        return std::find(Known.begin(), Known.end(), Missing(rest)) != Known.end();
    }
    // The candidate of the step that tries `rest`: the steps go from the end of the list, so
    // every cell before it is still there, and it is the first one missing.
    TCellPos Missing(const std::vector<TCellPos>& rest) const
    {
        for (const TCellPos& c : Cells)
            if (std::find(rest.begin(), rest.end(), c) == rest.end()) return c;
        return {};
    }

    // One step after the other, as the filter promises to come out.
    TFiltered OneByOne(std::vector<TCellPos>* committed) const
    {
        TFiltered plain {Cells, {}, false};
        for (size_t k = Cells.size(); k-- > 0;) {
            std::vector<TCellPos> rest = plain.Cells;
            rest.erase(std::find(rest.begin(), rest.end(), Cells[k]));
            if (IsKnown(rest)) continue;
            TDropTrial trial = Test(rest, committed);
            if (trial.Outcome == TDrop::End) return plain.Ended = true, plain;
            trial.Commit();
            if (trial.Outcome == TDrop::Drop) plain.Cells = rest;
            if (trial.Outcome == TDrop::Undecided) plain.Undecided.insert(plain.Undecided.begin(), Cells[k]);
        }
        return plain;
    }

};

TEST(DeletionFilter, ComesOutAsTheStepsOneByOneWhateverTheThreads)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const TFixture fixture(seed);
        std::vector<TCellPos> plainCommits;
        const TFiltered plain = fixture.OneByOne(&plainCommits);
        std::vector<TCellPos> candidates = fixture.Cells;
        std::reverse(candidates.begin(), candidates.end());
        for (const int threads : {1, 3, 16}) {
            std::vector<TCellPos> commits;
            std::atomic<bool> strayCandidate = false; // a test told of a candidate not the one left out
            const TFiltered filtered = FilterInParallel(
                fixture.Cells, candidates,
                [&](const std::vector<TCellPos>& rest, TCellPos candidate, std::stop_token) {
                    if (candidate != fixture.Missing(rest)) strayCandidate = true;
                    return fixture.Test(rest, &commits);
                },
                [&](const std::vector<TCellPos>& rest) { return fixture.IsKnown(rest); }, {}, threads);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << threads << " threads");
            EXPECT_FALSE(strayCandidate);
            EXPECT_EQ(filtered.Cells, plain.Cells);
            EXPECT_EQ(filtered.Undecided, plain.Undecided);
            EXPECT_EQ(filtered.Ended, plain.Ended);
            EXPECT_EQ(commits, plainCommits);
        }
    }
}

// A stop request ends the filter in the step it was in, and the steps tried ahead are asked
// to end too rather than run on.
TEST(DeletionFilter, AStopEndsItAndTheStepsTriedAhead)
{
    std::vector<TCellPos> cells;
    for (int j = 1; j <= 40; ++j)
        cells.push_back({1, j});
    std::stop_source source;
    std::atomic<int> tests = 0;
    const TFiltered filtered = FilterInParallel(
        cells, cells,
        [&](const std::vector<TCellPos>&, TCellPos, std::stop_token stop) {
            if (++tests == 5) source.request_stop();
            while (!stop.stop_requested())
                std::this_thread::yield();
            return TDropTrial {TDrop::End, {}};
        },
        [](const std::vector<TCellPos>&) { return false; }, source.get_token(), 8);
    EXPECT_TRUE(filtered.Ended);
    EXPECT_EQ(filtered.Cells, cells);
}

// A step's commit may ask the filter to stop (a caller that ends it after so many steps):
// it ends after that step, which is taken.
TEST(DeletionFilter, ACommitMayStopIt)
{
    std::vector<TCellPos> cells;
    for (int j = 1; j <= 20; ++j)
        cells.push_back({1, j});
    std::stop_source source;
    int committed = 0;
    const TFiltered filtered = FilterInParallel(
        cells, cells,
        [&](const std::vector<TCellPos>&, TCellPos, std::stop_token) {
            return TDropTrial {TDrop::Drop, [&] {
                                   if (++committed == 3) source.request_stop();
                               }};
        },
        [](const std::vector<TCellPos>&) { return false; }, source.get_token(), 4);
    EXPECT_TRUE(filtered.Ended);
    EXPECT_EQ(committed, 3);
    EXPECT_EQ(filtered.Cells, std::vector<TCellPos>(cells.begin() + 3, cells.end()));
}

} // namespace
} // namespace quarvel
