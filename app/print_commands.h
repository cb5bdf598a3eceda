#pragma once

#include "background_job.h"
#include "board/clue_grid.h"
#include "dialogs.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPrinter;
class QProgressDialog;
class QWidget;

namespace quarvel {

class TPlayModel;
enum class TExportFormat;

// The puzzle on the board on paper (Print, through the system's print dialog; the answer on a
// second page) or in an image file (Export image: PNG, SVG or PDF, by the file's suffix,
// the answer drawn in the puzzle). How, with the answer or not and
// in which colours, is asked first and kept. Then the puzzle's level, and its one answer when
// asked for, are found in the background behind a progress box whose cancel button stops
// them; a puzzle without exactly one answer is told and nothing is printed or written.
// `tell` shows a short word of what was done.
class TPrintCommands : public QObject {
    Q_OBJECT

public:
    TPrintCommands(
        QWidget* window, TDialogs& dialogs, TPlayModel& model, std::function<void(const QString&)> tell);
    ~TPrintCommands() override;

    void PrintClick();
    void ExportClick();
    bool Busy() const { return job_.Running(); }
    QProgressDialog* Progress() const { return progress_; }

    // The image format a file's suffix names; none for another suffix.
    static std::optional<TExportFormat> FormatOf(const QString& path);

private:
    struct TOrder {
        TSheetUse Use = TSheetUse::Print;
        TSheetChoice Choice;
        QString Path; // of the image
        std::string Name;
        TClueGrid Clues;
    };

    std::optional<TSheetChoice> AskChoice(TSheetUse use);
    std::optional<QString> AskImageFile();
    void Run(TOrder order);
    void ShowProgress();
    void Finished(const QVariant& result);
    void Failed(const QString& reason);
    void Cancel();
    void CloseProgress();
    QString Failure(const QString& reason) const;

    QWidget* window_;
    TDialogs& dialogs_;
    TPlayModel& model_;
    std::function<void(const QString&)> tell_;
    std::unique_ptr<QPrinter> printer_; // kept, so that the next print starts from the last one's setup
    TBackgroundJob job_;
    TOrder order_;
    QProgressDialog* progress_ = nullptr;
};

} // namespace quarvel
