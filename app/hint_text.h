#pragma once

#include "solver/hint_chain.h"
#include "solver/hint_reason.h"

#include <QCoreApplication>
#include <QString>

namespace quarvel {

// The hint's words: the rule that decides a move, named as a player knows it, with why.
class THintText {
    Q_DECLARE_TR_FUNCTIONS(THintText)

public:
    // `clue` is the value of the reason's first cell, for the rules that name it; `line`
    // whether the move draws a line, for a trial, which says what the other way does.
    static QString Reason(TReasonKind kind, int clue, bool line = true);
    // The whole line for a move: the level, the rule and what to do.
    static QString MoveLine(const QString& level, const QString& reason, bool line);
    // A guess's chain, stepped through with the hint's key: the supposition (`line`: the
    // edge supposed a line), the step `step` of `steps` with its rule and its state, and
    // the failure at the end with the move it proves (`clue` as for Reason).
    static QString SuppositionLine(const QString& level, bool line, int steps);
    static QString StepLine(int step, int steps, const QString& reason, bool line);
    // `marked`: the failure's clues and dots are outlined on the board.
    static QString FailureLine(TFailureKind kind, int clue, bool moveIsLine, bool marked = false);
};

} // namespace quarvel
