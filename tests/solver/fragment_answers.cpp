#include "fragment_answers.h"

#include "board/lattice.h"

#include <algorithm>
#include <numeric>

namespace quarvel::test {
namespace {

constexpr TLatticePos kSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

class TEnumerator {
public:
    TEnumerator(const TTechnique& t, bool markedOnly)
        : t_(t)
        , markedOnly_(markedOnly)
        , height_(2 * t.Rows + 3)
        , width_(2 * t.Cols + 3)
        , index_(static_cast<size_t>(height_ * width_), -1)
        , given_(static_cast<size_t>(height_ * width_), esBlank)
        , clue_(static_cast<size_t>(height_ * width_), -1)
    {
        for (int r = 0; r < height_; ++r)
            for (int c = 0; c < width_; ++c)
                if ((r + c) % 2 == 1 && (InFragment({r, c}) || IsStub({r, c})) && Touched({r, c})) {
                    index_[At({r, c})] = static_cast<int>(edges_.size());
                    edges_.push_back({r, c});
                }
        for (const TTechniqueEdge& g : t.Given)
            given_[At(g.At)] = g.State;
        for (const TTechniqueClue& c : t.Clues)
            clue_[At(c.At)] = c.Clue;
        limitsOf_.resize(edges_.size());
        for (int r = 1; r <= 2 * t.Rows + 1; ++r)
            for (int c = 1; c <= 2 * t.Cols + 1; ++c)
                if (r % 2 == c % 2 && (r % 2 == 1 || clue_[At({r, c})] >= 0) && Counts({r, c}))
                    AddLimit({r, c});
        value_.assign(edges_.size(), 0);
        seenLine_.assign(edges_.size(), false);
        seenCross_.assign(edges_.size(), false);
    }

    TFragmentAnswers Run()
    {
        Search(0);
        TFragmentAnswers answers {ways_, {}};
        for (size_t e = 0; e < edges_.size(); ++e) {
            if (!InFragment(edges_[e]) || given_[At(edges_[e])] != esBlank || seenLine_[e] == seenCross_[e])
                continue;
            answers.Agreed.push_back({edges_[e], seenLine_[e] ? esLine : esCrossed});
        }
        if (ways_ == 0) answers.Agreed.clear();
        return answers;
    }

private:
    struct TLimit {
        std::vector<int> Edges;
        bool Dot = false;
        int Clue = 0;
        int Last = 0; // the edge after which all of its edges are set
    };

    size_t At(TLatticePos p) const { return static_cast<size_t>(p.Row * width_ + p.Col); }
    bool Bordered(uint8_t side) const { return (t_.Border & side) != 0; }
    bool InFragment(TLatticePos p) const
    {
        return p.Row >= 1 && p.Row <= 2 * t_.Rows + 1 && p.Col >= 1 && p.Col <= 2 * t_.Cols + 1;
    }
    // An edge that leaves the fragment from one of its dots, on a side that goes on.
    bool IsStub(TLatticePos p) const
    {
        if (p.Row == 0) return p.Col % 2 == 1 && !Bordered(fbTop);
        if (p.Row == height_ - 1) return p.Col % 2 == 1 && !Bordered(fbBottom);
        if (p.Col == 0) return p.Row % 2 == 1 && !Bordered(fbLeft);
        if (p.Col == width_ - 1) return p.Row % 2 == 1 && !Bordered(fbRight);
        return false;
    }

    // Only the edges of marked clues and dots are set when nothing else counts.
    bool Touched(TLatticePos e) const
    {
        if (!markedOnly_) return true;
        for (const TLatticePos step : kSteps)
            if (Counts({e.Row + step.Row, e.Col + step.Col})) return true;
        return false;
    }

    bool Counts(TLatticePos p) const
    {
        return !markedOnly_ || std::find(t_.Marked.begin(), t_.Marked.end(), p) != t_.Marked.end();
    }

    void AddLimit(TLatticePos p)
    {
        TLimit limit;
        limit.Dot = p.Row % 2 == 1;
        limit.Clue = limit.Dot ? 0 : clue_[At(p)];
        for (const TLatticePos step : kSteps) {
            const TLatticePos e {p.Row + step.Row, p.Col + step.Col};
            if (e.Row < 0 || e.Col < 0 || e.Row >= height_ || e.Col >= width_ || index_[At(e)] < 0) continue;
            limit.Edges.push_back(index_[At(e)]);
            limit.Last = std::max(limit.Last, index_[At(e)]);
        }
        const int k = static_cast<int>(limits_.size());
        limits_.push_back(limit);
        for (const int e : limit.Edges)
            limitsOf_[static_cast<size_t>(e)].push_back(k);
    }

    bool Fits(const TLimit& limit, int set) const
    {
        int lines = 0, open = 0;
        for (const int e : limit.Edges) {
            if (e > set)
                ++open;
            else
                lines += value_[static_cast<size_t>(e)];
        }
        if (limit.Dot) return lines <= 2 && (open > 0 || lines != 1);
        return lines <= limit.Clue && lines + open >= limit.Clue;
    }

    void Search(int e)
    {
        if (e == static_cast<int>(edges_.size())) return Leaf();
        const int8_t given = given_[At(edges_[static_cast<size_t>(e)])];
        for (const int v : {0, 1}) {
            if ((given == esLine && v == 0) || (given == esCrossed && v == 1)) continue;
            value_[static_cast<size_t>(e)] = static_cast<int8_t>(v);
            const auto& limits = limitsOf_[static_cast<size_t>(e)];
            if (std::all_of(limits.begin(), limits.end(),
                    [&](int k) { return Fits(limits_[static_cast<size_t>(k)], e); }))
                Search(e + 1);
        }
        value_[static_cast<size_t>(e)] = 0;
    }

    int Find(std::vector<int>& parent, int a) const
    {
        while (parent[static_cast<size_t>(a)] != a)
            a = parent[static_cast<size_t>(a)];
        return a;
    }

    // Components of the lines by their dots: a closed loop is one that reaches no stub.
    bool LoopsAllowed() const
    {
        std::vector<int> parent(static_cast<size_t>(height_ * width_));
        std::iota(parent.begin(), parent.end(), 0);
        std::vector<char> open(parent.size(), 0), used(parent.size(), 0);
        for (size_t e = 0; e < edges_.size(); ++e) {
            if (!value_[e]) continue;
            const TLatticePos p = edges_[e];
            const bool across = p.Row % 2 == 0;
            const TLatticePos a = across ? TLatticePos {p.Row - 1, p.Col} : TLatticePos {p.Row, p.Col - 1};
            const TLatticePos b = across ? TLatticePos {p.Row + 1, p.Col} : TLatticePos {p.Row, p.Col + 1};
            if (!InFragment(p)) {
                const TLatticePos inner = InFragment(a) ? a : b;
                used[At(inner)] = open[At(inner)] = 1;
                continue;
            }
            const int ra = Find(parent, static_cast<int>(At(a)));
            const int rb = Find(parent, static_cast<int>(At(b)));
            parent[static_cast<size_t>(ra)] = rb;
            used[At(a)] = used[At(b)] = 1;
        }
        std::vector<char> reachesOut(parent.size(), 0);
        int components = 0;
        for (size_t p = 0; p < parent.size(); ++p)
            if (used[p] && open[p]) reachesOut[static_cast<size_t>(Find(parent, static_cast<int>(p)))] = 1;
        for (size_t p = 0; p < parent.size(); ++p) {
            if (!used[p] || Find(parent, static_cast<int>(p)) != static_cast<int>(p)) continue;
            ++components;
            if (!reachesOut[p] && t_.Border != 15) return false;
        }
        return t_.Border != 15 || components == 1;
    }

    void Leaf()
    {
        if (!markedOnly_ && !LoopsAllowed()) return;
        ++ways_;
        for (size_t e = 0; e < edges_.size(); ++e)
            (value_[e] ? seenLine_ : seenCross_)[e] = true;
    }

    const TTechnique& t_;
    bool markedOnly_;
    int height_;
    int width_;
    std::vector<int> index_;
    std::vector<int8_t> given_;
    std::vector<int> clue_;
    std::vector<TLatticePos> edges_;
    std::vector<TLimit> limits_;
    std::vector<std::vector<int>> limitsOf_;
    std::vector<int8_t> value_;
    std::vector<bool> seenLine_, seenCross_;
    long ways_ = 0;
};

} // namespace

TFragmentAnswers FragmentAnswers(const TTechnique& technique)
{
    return TEnumerator(technique, false).Run();
}

TFragmentAnswers MarkedAnswers(const TTechnique& technique)
{
    return TEnumerator(technique, true).Run();
}

} // namespace quarvel::test
