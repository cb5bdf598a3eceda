#include "sheet_files.h"

#include "puzzle_sheet.h"

#include "files/atomic_file.h"

#include <QGuiApplication>

#include <filesystem>

namespace quarvel {

namespace {

// QGuiApplication keeps the count and the words for as long as it lives.
int gArgumentCount = 3;
char gProgram[] = "quarvel";
char gPlatformOption[] = "-platform";
char gPlatform[] = "offscreen";
char* gArguments[] = {gProgram, gPlatformOption, gPlatform, nullptr};

std::string Bytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Qt's start on a machine without a desktop warns of what printing does not need (no
// runtime folder, for one); a user of the command line is not to read it.
void QuietStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) qt_message_output(type, context, message);
}

} // namespace

TPrintApplication::TPrintApplication()
{
    if (QGuiApplication::instance()) return;
    const QtMessageHandler previous = qInstallMessageHandler(QuietStart);
    app_ = std::make_unique<QGuiApplication>(gArgumentCount, gArguments);
    qInstallMessageHandler(previous);
}

TPrintApplication::~TPrintApplication() = default;

void WritePuzzleFile(
    const std::string& path, const TSheetPuzzle& puzzle, TExportFormat format, const TSheetStyle& style)
{
    WriteFileAtomically(path, Bytes(ExportPuzzle(puzzle, format, style)));
}

void WriteBooklet(const std::string& path, const std::vector<TSheetPuzzle>& puzzles, int perPage,
    bool solutions, const TSheetStyle& style)
{
    const std::string title = std::filesystem::path(path).stem().string();
    WriteFileAtomically(path, Bytes(PuzzlesPdf(puzzles, perPage, solutions, style, title)));
}

} // namespace quarvel
