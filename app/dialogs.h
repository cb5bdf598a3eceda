#pragma once

#include "solver/deduce.h"
#include "solver/symmetry.h"

#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QMessageBox;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace quarvel {

struct FileRequest {
    QString filter; // "description|pattern|description|pattern..."
    int filterIndex = 1; // counted from 1
    QString fileName; // proposed name
    QString defaultSuffix;
    QString folder; // where the dialog starts: the folder of the puzzle files last used
};

// What the generate dialog asks: the size of the board and the level of the puzzle.
struct TGenerateChoice {
    int Rows = 10;
    int Cols = 10;
    TRuleFamily Level = rfNormal;
    TSymmetry Symmetry = syHalf; // as most published puzzles
    friend bool operator==(const TGenerateChoice&, const TGenerateChoice&) = default;
};

// Whether to continue the game kept at the last quit, and whether to ask again next time.
struct TResumeAnswer {
    bool Resume = false;
    bool Always = false; // continue such games from now on without asking
};

// How the puzzle on the board goes on paper or into an image: with its answer or not, and in
// the clear colours, which suit paper, or the board's own.
struct TSheetChoice {
    bool WithAnswer = false;
    bool ClearColours = true;
    friend bool operator==(const TSheetChoice&, const TSheetChoice&) = default;
};
enum class TSheetUse { Print, Export }; // what the choice is for

// Every dialog the window opens goes through here, so that tests can answer them.
class TDialogs {
public:
    virtual ~TDialogs() = default;
    virtual bool AskYesCancel(QWidget* parent, const QString& question) = 0; // true for Yes
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    virtual std::optional<QString> OpenFile(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileRequest& request) = 0;
    // Nothing when cancelled.
    virtual std::optional<TGenerateChoice> AskGenerate(QWidget* parent, const TGenerateChoice& proposed) = 0;
    // The rows and columns of an empty board; the level is the proposed one. Nothing when
    // cancelled.
    virtual std::optional<TGenerateChoice> AskBoardSize(QWidget* parent, const TGenerateChoice& proposed) = 0;
    // The puzzle's codes, to copy from.
    virtual void ShowCode(QWidget* parent, const QString& url, const QString& gameId) = 0;
    // `always` labels the check box that stops the question.
    virtual TResumeAnswer AskResume(QWidget* parent, const QString& question, const QString& always) = 0;
    // Nothing when cancelled.
    virtual std::optional<TSheetChoice> AskSheet(QWidget* parent, TSheetUse use, const TSheetChoice& proposed)
        = 0;
    // The system's print dialog, which sets up `printer`; false when cancelled.
    virtual bool AskPrinter(QWidget* parent, QPrinter& printer) = 0;
    // Whether the open trials are kept (true) or thrown away, on buttons named `keep` and
    // `throwAway`; nothing when cancelled.
    virtual std::optional<bool> AskKeepTrials(
        QWidget* parent, const QString& question, const QString& keep, const QString& throwAway)
        = 0;
};

class TQtDialogs : public TDialogs {
public:
    bool AskYesCancel(QWidget* parent, const QString& question) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileRequest& request) override;
    std::optional<TGenerateChoice> AskGenerate(QWidget* parent, const TGenerateChoice& proposed) override;
    std::optional<TGenerateChoice> AskBoardSize(QWidget* parent, const TGenerateChoice& proposed) override;
    void ShowCode(QWidget* parent, const QString& url, const QString& gameId) override;
    TResumeAnswer AskResume(QWidget* parent, const QString& question, const QString& always) override;
    std::optional<TSheetChoice> AskSheet(
        QWidget* parent, TSheetUse use, const TSheetChoice& proposed) override;
    bool AskPrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<bool> AskKeepTrials(
        QWidget* parent, const QString& question, const QString& keep, const QString& throwAway) override;
};

// The boxes TQtDialogs asks and tells with, made ready to show.
std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& question);
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text);
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileRequest& request, bool saving);
std::unique_ptr<QPrintDialog> MakePrintDialog(QWidget* parent, QPrinter& printer);

// "a|*.txt|b|*.*" as the name filters of a Qt file dialog.
QStringList QtNameFilters(const QString& filter);

} // namespace quarvel
