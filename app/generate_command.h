#pragma once

#include "background_job.h"
#include "generate_dialog.h"

#include <QObject>

#include <functional>

class QProgressDialog;
class QWidget;

namespace quarvel {

class TClueGrid;
class TDialogs;

// A new puzzle made by the program: asked for its size and level, made in the background
// with a progress box whose cancel button stops it, and handed to `place` as New places
// an empty one. `mayStartNew` asks before unsaved work is given up.
class TGenerateCommand : public QObject {
    Q_OBJECT

public:
    TGenerateCommand(QWidget* window, TDialogs& dialogs, std::function<bool()> mayStartNew,
        std::function<void(const TClueGrid&)> place);

    void ButtonGenerateClick();
    // A puzzle of the last size and level chosen, without asking them.
    void GenerateAgain();
    const TGenerateChoice& Choice() const { return generateChoice_; }
    void SetChoice(const TGenerateChoice& choice) { generateChoice_ = choice; }
    std::function<void(const TGenerateChoice&)> ChoiceChanged; // the dialog's answer, to keep
    bool Generating() const { return generateJob_.Running(); }
    QProgressDialog* GenerateProgress() const { return generateProgress_; }
    // The seed of the next puzzle; a random one at start-up.
    void SetGenerateSeed(uint64_t seed) { generateSeed_ = seed; }

private:
    void ShowProgress();
    void GenerateProgressed(quint64 done, quint64 total);
    void GenerateFinished(const QVariant& result);
    void GenerateFailed(const QString& reason);
    void CancelGenerating();
    void CloseGenerateProgress();

    QWidget* window_;
    TDialogs& dialogs_;
    std::function<bool()> mayStartNew_;
    std::function<void(const TClueGrid&)> place_;
    TBackgroundJob generateJob_;
    QProgressDialog* generateProgress_ = nullptr;
    TGenerateChoice generateChoice_;
    uint64_t generateSeed_ = 0;
};

} // namespace quarvel
