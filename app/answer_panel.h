#pragma once

#include "solution_watch.h"

#include <QObject>

class QLabel;
class QPushButton;

namespace quarvel {

class TBoardDisplay;
class TPlayModel;

// The answer count of the clues on the board, kept up to date while a puzzle is edited: a
// worker thread counts on a copy of the clues, so the window never waits for it. With one
// answer the level follows, and its difficulty score on the label's tooltip; with two, a
// button shows where they differ.
class TAnswerPanel : public QObject {
    Q_OBJECT

public:
    TAnswerPanel(TPlayModel& model, TBoardDisplay& board, QLabel* label, QPushButton* differences);

    TSolutionWatch& SolutionWatch() { return solutionWatch_; }

    void CheckAnswers();
    void ButtonChigaiClick();
    void HideDifference();

signals:
    void Checking(); // the clues changed: what was said of them before is stale

private:
    void AnswersFound(const TSolveResult& result);
    void AnswersFailed(const QString& reason);
    void AnswersGraded(int level);
    void AnswersScored(int score);
    void ScoreFailed(const QString& reason);
    void Show(const QString& text);

    TPlayModel& model_;
    TBoardDisplay& board_;
    QLabel* labelKai_;
    QPushButton* buttonChigai_;
    TSolutionWatch solutionWatch_;
    TSolveResult answers_;
    bool showingDifference_ = false;
};

} // namespace quarvel
