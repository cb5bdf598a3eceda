#pragma once

// Errors of every kind, and the window's error boxes of the common ones: what the window's
// tests in either language check the words of.
#include "app/error_text.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace quarvel::test {

inline const std::string kSamplePath = "/home/ユーザー/puzzles/Quarvel901.txt";

inline std::shared_ptr<const TErrorInfo> SampleCause()
{
    return std::make_shared<const TErrorInfo>(
        TErrorInfo {.Kind = TErrorKind::CodeClueTooLarge, .Texts = {"4"}, .Numbers = {7}});
}

// One error of each kind, with the data its throw site gives; in the order of the kinds.
inline std::vector<TErrorInfo> OneErrorOfEachKind()
{
    using K = TErrorKind;
    const std::string& p = kSamplePath;
    return {
        {.Kind = K::FileNotRead, .Path = p, .SystemError = ENOENT},
        {.Kind = K::FileIsPipe, .Path = p},
        {.Kind = K::FileIsSocket, .Path = p},
        {.Kind = K::FileIsDevice, .Path = p},
        {.Kind = K::FileNotRegular, .Path = p},
        {.Kind = K::FileTooLarge, .Path = p, .Numbers = {8388608}},
        {.Kind = K::FileNotWritten, .Path = p, .SystemError = ENOSPC, .Texts = {"/mnt/real/Quarvel901.txt"}},
        {.Kind = K::FileNotLocked, .Path = p + ".lock", .SystemError = EACCES},
        {.Kind = K::FileBusy, .Path = p},
        {.Kind = K::FolderNotMade, .Path = "/home/ユーザー/.local/share/quarvel", .SystemError = EROFS},
        {.Kind = K::FolderNotEntered, .Path = "/home/ユーザー/puzzles"},
        {.Kind = K::CurrentFolderUnknown, .SystemError = ENOENT},
        {.Kind = K::RecordsEncoding, .Path = p, .Numbers = {16}},
        {.Kind = K::ReportNotWritten,
            .Path = p,
            .Cause = std::make_shared<const TErrorInfo>(TErrorInfo {.Kind = K::FileNotWritten,
                .Path = "/home/ユーザー/puzzles/CrossCheck.txt",
                .SystemError = EDQUOT})},
        {.Kind = K::InFile, .Path = p, .Line = 3, .Cause = SampleCause()},
        {.Kind = K::KeptGameDamaged, .Path = "/home/ユーザー/.local/share/quarvel/kept-game.txt", .Line = 3},
        {.Kind = K::NameNotInCodePage,
            .Path = p,
            .Cause = std::make_shared<const TErrorInfo>(
                TErrorInfo {.Kind = K::TextNotInCodePage, .Texts = {"Quarvel901"}, .Numbers = {8}})},
        {.Kind = K::NameSeparatorTooFar, .Path = p, .Texts = {"_"}, .Numbers = {255}},
        {.Kind = K::NameHasLineBreak, .Path = p},
        {.Kind = K::NameHasZeroByte, .Path = p},
        {.Kind = K::TextNotInCodePage, .Texts = {"Quarvel901"}, .Numbers = {8}},
        {.Kind = K::NoConverter, .SystemError = EINVAL, .Texts = {"UTF-8", "CP932"}},
        {.Kind = K::RecordTimeDamaged,
            .Path = p,
            .Line = 12,
            .Texts = {"Quarvel901", "41x"},
            .Numbers = {21, 30}},
        {.Kind = K::TooManyRecordLines, .Path = p, .Numbers = {65536}},
        {.Kind = K::NumberTooLarge, .Path = p, .Line = 1, .Texts = {"99999999999"}},
        {.Kind = K::PuzzleSizeOutOfRange, .Path = p, .Line = 1, .Numbers = {0, 126, 1, 125}},
        {.Kind = K::RowMissing, .Path = p, .Line = 4, .Numbers = {3, 3}},
        {.Kind = K::RowTooShort, .Path = p, .Line = 3, .Numbers = {2, 1, 3}},
        {.Kind = K::MovesMissing, .Path = p, .Line = 4, .Numbers = {3, 1}},
        {.Kind = K::MoveNotThreeNumbers, .Path = p, .Line = 6, .Numbers = {2, 2}},
        {.Kind = K::MoveNoEdge, .Path = p, .Line = 5, .Numbers = {1, 1, 2, 2, 7, 2}},
        {.Kind = K::LoopyNumberMissing, .Texts = {"x2t0:1d0"}},
        {.Kind = K::LoopyNoSize, .Texts = {"1d0"}},
        {.Kind = K::LoopySizeNotWxH, .Texts = {"3y2t0:1d0"}},
        {.Kind = K::LoopyNotSquare, .Texts = {"3x2t1:1d0"}},
        {.Kind = K::CodeSizeOutOfRange, .Numbers = {3, 200, 1, 125}},
        {.Kind = K::CodeClueTooLarge, .Texts = {"4"}, .Numbers = {7}},
        {.Kind = K::CodeBadCharacter, .Texts = {"+"}, .Numbers = {3}},
        {.Kind = K::CodeCellCount, .Numbers = {5, 6}},
        {.Kind = K::CodeCellsOverrun, .Numbers = {6, 3}},
        {.Kind = K::UrlNoKind, .Texts = {"https://puzz.link/p?yajilin/3/2/ba"}},
        {.Kind = K::UrlKindMisplaced},
        {.Kind = K::UrlWidthNotNumber, .Texts = {"x"}},
        {.Kind = K::UrlHeightNotNumber, .Texts = {"y"}},
        {.Kind = K::UrlWidthOutOfRange, .Numbers = {0, 1, 125}},
        {.Kind = K::UrlHeightOutOfRange, .Numbers = {126, 1, 125}},
        {.Kind = K::UrlCluesMissing},
        {.Kind = K::NotOneAnswer, .Texts = {"クイズ 9"}, .Numbers = {2}},
        {.Kind = K::OutOfRange, .Texts = {"Line index for insertion"}, .Numbers = {5, 0, 3}},
        {.Kind = K::OutOf32Bits, .Texts = {"Pixel", "3000000000.000000"}},
        {.Kind = K::Overflow, .Texts = {"Sum"}},
        {.Kind = K::MathFault, .Texts = {"ToWorld: division by zero, Unit is 0"}},
        {.Kind = K::NoEdgeAt, .Numbers = {2, 2}},
        {.Kind = K::LineRaisedAgain, .Numbers = {1, 2}},
        {.Kind = K::CrossLowered, .Numbers = {2, 1}},
        {.Kind = K::EdgeStateUnknown, .Numbers = {2, 1, 7}},
        {.Kind = K::AnswerEdgeNotBlank, .Numbers = {3, 3}},
        {.Kind = K::AnswerLineRefused, .Numbers = {2, 5}},
    };
}

// The number of kinds: the last one's place and one.
inline constexpr size_t kErrorKinds = static_cast<size_t>(TErrorKind::AnswerLineRefused) + 1;

// The data an error's words must keep: the path, the line, the texts, and the numbers that
// are no program-internal detail (the range's ends of a check are, the value is not).
inline QStringList DataOf(const TErrorInfo& info)
{
    QStringList data;
    if (!info.Path.empty()) data << QString::fromStdString(info.Path);
    if (info.Line > 0) data << QString::number(info.Line);
    if (info.Kind != TErrorKind::OutOfRange && info.Kind != TErrorKind::OutOf32Bits
        && info.Kind != TErrorKind::Overflow && info.Kind != TErrorKind::MathFault) {
        for (const std::string& text : info.Texts)
            data << QString::fromStdString(text);
    }
    for (const long long number : info.Numbers)
        data << QString::number(number);
    if (info.Cause) data << DataOf(*info.Cause);
    return data;
}

// A reason the window has no words of its own for: the system's, with its number.
inline bool IsTheSystemsOwnReason(const QString& reason, int error)
{
    return reason.contains(QString::fromLocal8Bit(std::strerror(error)))
        && reason.contains(QString::number(error));
}

// A number may be written with its thousands grouped.
inline bool Keeps(const QString& text, const QString& datum)
{
    bool isNumber = false;
    const qlonglong number = datum.toLongLong(&isNumber);
    return text.contains(datum) || (isNumber && text.contains(QLocale().toString(number)));
}

// The text without its data, the longest first, so that a number is never taken out of a
// path; for what the window's own words are checked.
inline QString WithoutData(QString text, QStringList data)
{
    std::sort(
        data.begin(), data.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& datum : data)
        text.remove(datum);
    return text;
}

// What is left of a text once the data are gone: the quoted parts (paths, names, codes)
// and the numbers.
inline QString Wording(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("“[^”]*”")));
    text.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    return text;
}

// The window's error boxes and messages about files and codes, made as a user makes them:
// a file that is not there, a puzzle with a short row, a faulty code pasted and one in a
// pasted file, and a solve whose records file has become a folder. The texts in that order;
// the boxes are cleared.
class ErrorWindowFixture : public WindowFixture {
protected:
    QStringList MakeErrorBoxes()
    {
        ChooseMode(1);
        dialogs_->paths.push_back(InDir("missing.txt"));
        Ui().ButtonOpenAll->click();
        WriteAll(InDir("QuarvelBad.txt"), "   2   3\r\n2..\r\n.2\r\n");
        dialogs_->paths.push_back(InDir("QuarvelBad.txt"));
        Ui().ButtonOpenAll->click();
        QApplication::clipboard()->setText(QStringLiteral("slither/3/2/4h0h"));
        Give(TCommand::PasteAll);
        WriteAll(InDir("faulty.txt"), "3x2t0:1d4\r\n");
        auto* file = new QMimeData;
        file->setUrls({QUrl::fromLocalFile(InDir("faulty.txt"))});
        QApplication::clipboard()->setMimeData(file);
        Give(TCommand::PasteAll);
        StartPlay901();
        QDir(dir_->path()).mkdir(QStringLiteral("RecQuarvel.txt"));
        SolveLoop901();
        QStringList texts = errors_;
        texts << dialogs_->messages.last();
        errors_.clear();
        return texts;
    }
};

} // namespace quarvel::test
