#pragma once

#include "dialogs.h"
#include "language.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>

namespace quarvel {

// The player's choices kept between runs, in the platform's place for settings
// (~/.config/quarvel/quarvel.ini here). Each is read when needed and written when it
// changes. A value missing, damaged or of another program's making reads as none, so that
// the default holds: nothing in the file can stop the program.
namespace Preferences {

std::optional<TLanguage> Language();
void SetLanguage(TLanguage language);

struct TDisplays {
    bool Mistakes = false;
    bool Sides = false;
    bool ClearColours = false;
    bool Crosses = false;
};
TDisplays Displays();
void SetDisplays(const TDisplays& displays);

TSymmetry EditSymmetry(); // none unless one is kept
void SetEditSymmetry(TSymmetry symmetry);

std::optional<int> Zoom(); // within the zoom slider's range
void SetZoom(int unit);

// The window's normal geometry (its client area on the screen) and whether it was maximised.
struct TWindowPlace {
    QRect Normal;
    bool Maximised = true;
};
std::optional<TWindowPlace> WindowPlace();
void SetWindowPlace(const TWindowPlace& place);

// The folder each file dialog last showed; kind names the dialog.
enum class TDialogKind { Open, Save, Export };
std::optional<QString> Folder(TDialogKind kind); // an existing folder
void SetFolder(TDialogKind kind, const QString& folder);

std::optional<TGenerateChoice> GenerateChoice();
void SetGenerateChoice(const TGenerateChoice& choice);

// How the last puzzle was printed or exported, and the kind of image last exported, by the
// suffix of its file's name (png, svg or pdf).
std::optional<TSheetChoice> SheetChoice();
void SetSheetChoice(const TSheetChoice& choice);
std::optional<QString> ExportSuffix();
void SetExportSuffix(const QString& suffix);

// Whether a game kept at quitting is continued at the next start without asking.
bool ResumeWithoutAsking();
void SetResumeWithoutAsking(bool resume);

} // namespace Preferences

} // namespace quarvel
