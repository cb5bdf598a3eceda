#include "preferences.h"

#include <QDir>
#include <QSettings>

namespace quarvel::Preferences {

namespace {

// Explicit names, so that the command line, read before the application object has its
// names, finds the same file.
QSettings Store()
{
    return QSettings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarvel"), QStringLiteral("quarvel"));
}

std::optional<int> IntIn(const QSettings& store, const QString& key, int low, int high)
{
    bool ok = false;
    const int value = store.value(key).toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

// A flag written as true or false; anything else is no flag.
std::optional<bool> Flag(const QSettings& store, const QString& key)
{
    const QString text = store.value(key).toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

constexpr int kZoomLow = 3, kZoomHigh = 40;
constexpr int kLargestSide = 125;

QString FolderKey(TDialogKind kind)
{
    switch (kind) {
    case TDialogKind::Open:
        return QStringLiteral("files/open-folder");
    case TDialogKind::Save:
        return QStringLiteral("files/save-folder");
    case TDialogKind::Export:
        break;
    }
    return QStringLiteral("files/export-folder");
}

} // namespace

std::optional<TLanguage> Language()
{
    return LanguageNamed(Store().value(QStringLiteral("window/language")).toString());
}

void SetLanguage(TLanguage language)
{
    Store().setValue(QStringLiteral("window/language"),
        language == TLanguage::Japanese ? QStringLiteral("ja") : QStringLiteral("en"));
}

TDisplays Displays()
{
    const QSettings store = Store();
    return {Flag(store, QStringLiteral("view/mistakes")).value_or(false),
        Flag(store, QStringLiteral("view/inside-outside")).value_or(false),
        Flag(store, QStringLiteral("view/clear-colours")).value_or(false),
        Flag(store, QStringLiteral("view/crosses")).value_or(false)};
}

void SetDisplays(const TDisplays& displays)
{
    QSettings store = Store();
    store.setValue(QStringLiteral("view/mistakes"), displays.Mistakes);
    store.setValue(QStringLiteral("view/inside-outside"), displays.Sides);
    store.setValue(QStringLiteral("view/clear-colours"), displays.ClearColours);
    store.setValue(QStringLiteral("view/crosses"), displays.Crosses);
}

TSymmetry EditSymmetry()
{
    const QSettings store = Store();
    return SymmetryNamed(store.value(QStringLiteral("editor/symmetry")).toString().toStdString())
        .value_or(syNone);
}

void SetEditSymmetry(TSymmetry symmetry)
{
    Store().setValue(QStringLiteral("editor/symmetry"), QString::fromUtf8(SymmetryName(symmetry)));
}

std::optional<int> Zoom()
{
    return IntIn(Store(), QStringLiteral("view/zoom"), kZoomLow, kZoomHigh);
}

void SetZoom(int unit)
{
    Store().setValue(QStringLiteral("view/zoom"), unit);
}

std::optional<TWindowPlace> WindowPlace()
{
    const QSettings store = Store();
    const QRect normal = store.value(QStringLiteral("window/normal")).toRect();
    const std::optional<bool> maximised = Flag(store, QStringLiteral("window/maximised"));
    if (!normal.isValid() || !maximised) return std::nullopt;
    return TWindowPlace {normal, *maximised};
}

void SetWindowPlace(const TWindowPlace& place)
{
    QSettings store = Store();
    store.setValue(QStringLiteral("window/normal"), place.Normal);
    store.setValue(QStringLiteral("window/maximised"), place.Maximised);
}

std::optional<QString> Folder(TDialogKind kind)
{
    const QString folder = Store().value(FolderKey(kind)).toString();
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QDir(folder).exists()) return std::nullopt;
    return folder;
}

void SetFolder(TDialogKind kind, const QString& folder)
{
    Store().setValue(FolderKey(kind), folder);
}

std::optional<TGenerateChoice> GenerateChoice()
{
    const QSettings store = Store();
    const auto rows = IntIn(store, QStringLiteral("generate/rows"), 1, kLargestSide);
    const auto cols = IntIn(store, QStringLiteral("generate/cols"), 1, kLargestSide);
    const auto level = IntIn(store, QStringLiteral("generate/level"), rfEasy, rfExpert);
    if (!rows || !cols || !level) return std::nullopt;
    TGenerateChoice choice {*rows, *cols, static_cast<TRuleFamily>(*level)};
    // Kept by name; one the board cannot have, or none kept, leaves the default.
    const std::optional<TSymmetry> symmetry
        = SymmetryNamed(store.value(QStringLiteral("generate/symmetry")).toString().toStdString());
    if (symmetry && SymmetryFits(*symmetry, choice.Rows, choice.Cols)) choice.Symmetry = *symmetry;
    return choice;
}

void SetGenerateChoice(const TGenerateChoice& choice)
{
    QSettings store = Store();
    store.setValue(QStringLiteral("generate/rows"), choice.Rows);
    store.setValue(QStringLiteral("generate/cols"), choice.Cols);
    store.setValue(QStringLiteral("generate/level"), static_cast<int>(choice.Level));
    store.setValue(QStringLiteral("generate/symmetry"), QString::fromUtf8(SymmetryName(choice.Symmetry)));
}

std::optional<TSheetChoice> SheetChoice()
{
    const QSettings store = Store();
    const std::optional<bool> answer = Flag(store, QStringLiteral("sheet/answer"));
    const QString colours = store.value(QStringLiteral("sheet/colours")).toString();
    if (!answer || (colours != QLatin1String("clear") && colours != QLatin1String("plain")))
        return std::nullopt;
    return TSheetChoice {*answer, colours == QLatin1String("clear")};
}

void SetSheetChoice(const TSheetChoice& choice)
{
    QSettings store = Store();
    store.setValue(QStringLiteral("sheet/answer"), choice.WithAnswer);
    store.setValue(QStringLiteral("sheet/colours"),
        choice.ClearColours ? QStringLiteral("clear") : QStringLiteral("plain"));
}

std::optional<QString> ExportSuffix()
{
    const QString suffix = Store().value(QStringLiteral("sheet/export-format")).toString();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") && suffix != QLatin1String("pdf"))
        return std::nullopt;
    return suffix;
}

void SetExportSuffix(const QString& suffix)
{
    Store().setValue(QStringLiteral("sheet/export-format"), suffix);
}

bool ResumeWithoutAsking()
{
    return Flag(Store(), QStringLiteral("resume/without-asking")).value_or(false);
}

void SetResumeWithoutAsking(bool resume)
{
    Store().setValue(QStringLiteral("resume/without-asking"), resume);
}

} // namespace quarvel::Preferences
