#include "error_text.h"

#include <QLocale>

#include <cerrno>
#include <cstring>
#include <new>

namespace quarvel {

namespace {

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Path(const TErrorInfo& info)
{
    return Utf8(info.Path);
}

QString Text(const TErrorInfo& info, size_t k)
{
    return k < info.Texts.size() ? Utf8(info.Texts[k]) : QString();
}

// Numbers go in as text, so that every message fills all its places at once: a path that
// holds "%2" is then never taken for a place.
QString Num(qlonglong number)
{
    return QString::number(number);
}

qlonglong Value(const TErrorInfo& info, size_t k)
{
    return k < info.Numbers.size() ? info.Numbers[k] : 0;
}

QString Number(const TErrorInfo& info, size_t k)
{
    return Num(Value(info, k));
}

// With the thousands grouped as the window's language writes them.
QString Grouped(const TErrorInfo& info, size_t k)
{
    return QLocale().toString(Value(info, k));
}

// For a text with a plural.
int Count(const TErrorInfo& info, size_t k)
{
    return static_cast<int>(Value(info, k));
}

QString Cause(const TErrorInfo& info)
{
    return info.Cause ? TErrorText::Of(*info.Cause) : QString();
}

// The system's reasons a user meets with files, in the window's words.
struct TSystemReason {
    int Error;
    const char* Text;
};
const TSystemReason kSystemReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("TErrorText", "そのようなファイルやフォルダーはありません")},
    {EACCES, QT_TRANSLATE_NOOP("TErrorText", "許可がありません")},
    {EPERM, QT_TRANSLATE_NOOP("TErrorText", "許可がありません")},
    {EROFS, QT_TRANSLATE_NOOP("TErrorText", "読み出し専用のファイルシステムです")},
    {ENOSPC, QT_TRANSLATE_NOOP("TErrorText", "ディスクに空きがありません")},
    {EDQUOT, QT_TRANSLATE_NOOP("TErrorText", "ディスクの使用量の上限を超えました")},
    {EISDIR, QT_TRANSLATE_NOOP("TErrorText", "フォルダーです")},
    {ENOTDIR, QT_TRANSLATE_NOOP("TErrorText", "途中にフォルダーでないものがあります")},
    {ELOOP, QT_TRANSLATE_NOOP("TErrorText", "シンボリックリンクが輪になっているか，多すぎます")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("TErrorText", "名前が長すぎます")},
    {EEXIST, QT_TRANSLATE_NOOP("TErrorText", "もうあります")},
    {EIO, QT_TRANSLATE_NOOP("TErrorText", "読み書きの途中で装置のエラーが起きました")},
    {EMFILE, QT_TRANSLATE_NOOP("TErrorText", "開いているファイルが多すぎます")},
    {ENFILE, QT_TRANSLATE_NOOP("TErrorText", "開いているファイルが多すぎます")},
    {EFBIG, QT_TRANSLATE_NOOP("TErrorText", "ファイルが大きすぎます")},
    {EBUSY, QT_TRANSLATE_NOOP("TErrorText", "使用中です")},
    {ETXTBSY, QT_TRANSLATE_NOOP("TErrorText", "使用中です")},
    {ENOMEM, QT_TRANSLATE_NOOP("TErrorText", "メモリーが足りません")},
    {EINVAL, QT_TRANSLATE_NOOP("TErrorText", "システムが受け付けない指定です")},
};

} // namespace

QString TErrorText::Of(const TErrorInfo& info)
{
    switch (info.Kind) {
    case TErrorKind::FileNotRead:
    case TErrorKind::FileIsPipe:
    case TErrorKind::FileIsSocket:
    case TErrorKind::FileIsDevice:
    case TErrorKind::FileNotRegular:
    case TErrorKind::FileTooLarge:
    case TErrorKind::FileNotWritten:
    case TErrorKind::FileNotLocked:
    case TErrorKind::FileBusy:
    case TErrorKind::FolderNotMade:
    case TErrorKind::FolderNotEntered:
    case TErrorKind::CurrentFolderUnknown:
    case TErrorKind::RecordsEncoding:
    case TErrorKind::ReportNotWritten:
    case TErrorKind::InFile:
    case TErrorKind::KeptGameDamaged:
        return FileText(info);
    case TErrorKind::NameNotInCodePage:
    case TErrorKind::NameSeparatorTooFar:
    case TErrorKind::NameHasLineBreak:
    case TErrorKind::NameHasZeroByte:
    case TErrorKind::TextNotInCodePage:
    case TErrorKind::NoConverter:
    case TErrorKind::RecordTimeDamaged:
    case TErrorKind::TooManyRecordLines:
        return NameText(info);
    case TErrorKind::NumberTooLarge:
    case TErrorKind::PuzzleSizeOutOfRange:
    case TErrorKind::RowMissing:
    case TErrorKind::RowTooShort:
    case TErrorKind::MovesMissing:
    case TErrorKind::MoveNotThreeNumbers:
    case TErrorKind::MoveNoEdge:
        return PuzzleLineText(info);
    case TErrorKind::LoopyNumberMissing:
    case TErrorKind::LoopyNoSize:
    case TErrorKind::LoopySizeNotWxH:
    case TErrorKind::LoopyNotSquare:
    case TErrorKind::CodeSizeOutOfRange:
    case TErrorKind::CodeClueTooLarge:
    case TErrorKind::CodeBadCharacter:
    case TErrorKind::CodeCellCount:
    case TErrorKind::CodeCellsOverrun:
    case TErrorKind::UrlNoKind:
    case TErrorKind::UrlKindMisplaced:
    case TErrorKind::UrlWidthNotNumber:
    case TErrorKind::UrlHeightNotNumber:
    case TErrorKind::UrlWidthOutOfRange:
    case TErrorKind::UrlHeightOutOfRange:
    case TErrorKind::UrlCluesMissing:
        return CodeText(info);
    case TErrorKind::NotOneAnswer:
        if (Value(info, 0) == 0)
            return tr("“%1”には答えがありません（%2 個）．答えと一緒に印刷できるのは，答えがちょうど一つの問題だけです．")
                .arg(Text(info, 0), Number(info, 0));
        return tr("“%1”には答えが %2 個以上あります．答えと一緒に印刷できるのは，答えがちょうど一つの問題だけです．")
            .arg(Text(info, 0), Number(info, 0));
    case TErrorKind::OutOfRange:
    case TErrorKind::OutOf32Bits:
    case TErrorKind::Overflow:
    case TErrorKind::MathFault:
    case TErrorKind::NoEdgeAt:
    case TErrorKind::LineRaisedAgain:
    case TErrorKind::CrossLowered:
    case TErrorKind::EdgeStateUnknown:
    case TErrorKind::AnswerEdgeNotBlank:
    case TErrorKind::AnswerLineRefused:
        return tr("プログラムの内部の検査で止まりました：%1").arg(CheckText(info));
    }
    return tr("原因の分からないエラーです．");
}

QString TErrorText::Of(const std::exception& error)
{
    if (const auto* quarvel = dynamic_cast<const QuarvelError*>(&error)) return Of(quarvel->Info());
    if (dynamic_cast<const std::bad_alloc*>(&error)) return tr("メモリーが足りません．");
    return tr("思いがけないエラーです：%1").arg(QString::fromUtf8(error.what()));
}

QString TErrorText::Of(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Of(e);
    } catch (...) {
        return {};
    }
}

QString TErrorText::SystemReason(int error)
{
    for (const TSystemReason& reason : kSystemReasons)
        if (reason.Error == error) return tr(reason.Text);
    return tr("システムのエラー %1（%2）").arg(Num(error), QString::fromLocal8Bit(std::strerror(error)));
}

QString TErrorText::AtLine(const QString& path, int line, const QString& fault)
{
    return tr("“%1”の %2 行目：%3").arg(path, Num(line), fault);
}

QString TErrorText::FileText(const TErrorInfo& info)
{
    const QString path = Path(info);
    switch (info.Kind) {
    case TErrorKind::FileNotRead:
        return tr("“%1”を読めません：%2．").arg(path, SystemReason(info.SystemError));
    case TErrorKind::FileIsPipe:
        return tr("“%1”は名前付きパイプで，普通のファイルではないので読みません．").arg(path);
    case TErrorKind::FileIsSocket:
        return tr("“%1”はソケットで，普通のファイルではないので読みません．").arg(path);
    case TErrorKind::FileIsDevice:
        return tr("“%1”は装置で，普通のファイルではないので読みません．").arg(path);
    case TErrorKind::FileNotRegular:
        return tr("“%1”は普通のファイルではないので読みません．").arg(path);
    case TErrorKind::FileTooLarge:
        return tr("“%1”は大きすぎるので読みません．読むのは %2 バイトまでです．").arg(path, Grouped(info, 0));
    case TErrorKind::FileNotWritten:
        if (info.Texts.empty())
            return tr("“%1”に書き込めません：%2．").arg(path, SystemReason(info.SystemError));
        return tr("“%1”（“%2”へのリンク）に書き込めません：%3．")
            .arg(path, Text(info, 0), SystemReason(info.SystemError));
    case TErrorKind::FileNotLocked:
        return tr("ロックのファイル“%1”を使えません：%2．").arg(path, SystemReason(info.SystemError));
    case TErrorKind::FileBusy:
        return tr("“%1”はこのプログラムのほかのウィンドウが書いている最中なので，何も書きませんでした．")
            .arg(path);
    case TErrorKind::FolderNotMade:
        return tr("フォルダー“%1”を作れません：%2．").arg(path, SystemReason(info.SystemError));
    case TErrorKind::FolderNotEntered:
        return tr("フォルダー“%1”に入れません．").arg(path);
    case TErrorKind::CurrentFolderUnknown:
        return tr("今のフォルダーが分からないので，記録を読めません：%1．")
            .arg(SystemReason(info.SystemError));
    case TErrorKind::RecordsEncoding:
        if (Value(info, 0) == 0)
            return tr("“%"
                      "1”はゼロのバイトを含むので，このプログラムの記録のファイルではありません（ほかの文字コ"
                      "ードの文です）．")
                .arg(path);
        return tr(
            "“%1”は %2 ビットずつの文字コードの文なので，このプログラムの記録のファイルではありません．")
            .arg(path, Grouped(info, 0));
    case TErrorKind::ReportNotWritten:
        return tr("%1\n問題そのものは“%2”に保存しました．").arg(Cause(info), path);
    case TErrorKind::InFile:
        if (info.Line == 0) return tr("“%1”：%2").arg(path, Cause(info));
        return AtLine(path, info.Line, Cause(info));
    case TErrorKind::KeptGameDamaged:
        return AtLine(path, info.Line, tr("終了したときに残したゲームの見出しが読めません．"));
    default:
        return {};
    }
}

QString TErrorText::NameText(const TErrorInfo& info)
{
    const QString path = Path(info).isEmpty() ? tr("記録の文") : Path(info);
    switch (info.Kind) {
    case TErrorKind::NameNotInCodePage:
        return tr("“%1”からは問題の名前を付けられません：%2").arg(path, Cause(info));
    case TErrorKind::NameSeparatorTooFar:
        return tr("“%1”からは問題の名前を付けられません：その“%2”が名前の %3 文字目より後にあります．")
            .arg(path, Text(info, 0), Number(info, 0));
    case TErrorKind::NameHasLineBreak:
        return tr("“%1”からは問題の名前を付けられません：名前に改行があります．").arg(path);
    case TErrorKind::NameHasZeroByte:
        return tr("“%1”からは問題の名前を付けられません：名前にゼロのバイトがあります．").arg(path);
    case TErrorKind::TextNotInCodePage:
        return tr("“%1”の %2 バイト目に，日本語のウィンドウズの文字コードにない文字があります．")
            .arg(Text(info, 0), Number(info, 0));
    case TErrorKind::NoConverter:
        return tr("このシステムは文字コード“%1”を“%2”に変えられません：%3．")
            .arg(Text(info, 0), Text(info, 1), SystemReason(info.SystemError));
    case TErrorKind::RecordTimeDamaged:
        return tr("“%1”の %2 行目：“%3”の最高記録（%4～%5 桁目）が整数ではありません：“%6”．")
            .arg(path, Num(info.Line), Text(info, 0), Number(info, 0), Number(info, 1), Text(info, 1));
    case TErrorKind::TooManyRecordLines:
        return tr("“%1”は行が多すぎます：記録のファイルは %2 行までです．").arg(path, Grouped(info, 0));
    default:
        return {};
    }
}

QString TErrorText::PuzzleLineText(const TErrorInfo& info)
{
    QString fault;
    switch (info.Kind) {
    case TErrorKind::NumberTooLarge:
        fault = tr("数 %1 が大きすぎます．").arg(Text(info, 0));
        break;
    case TErrorKind::PuzzleSizeOutOfRange:
        fault = tr("大きさ %1 × %2 が，縦横 %3～%4 の外です．")
                    .arg(Number(info, 0), Number(info, 1), Number(info, 2), Number(info, 3));
        break;
    case TErrorKind::RowMissing:
        fault = tr("盤の %1 行目がありません（文は %2 行で終わっています）．")
                    .arg(Number(info, 0), Number(info, 1));
        break;
    case TErrorKind::RowTooShort:
        fault = tr("盤の %1 行目は %n 文字ですが，問題の幅は %2 です．", "", Count(info, 1))
                    .arg(Number(info, 0), Number(info, 2));
        break;
    case TErrorKind::MovesMissing:
        fault = tr("手の数は %n とありますが，手の行は %1 行しかありません．", "", Count(info, 0))
                    .arg(Number(info, 1));
        break;
    case TErrorKind::MoveNotThreeNumbers:
        fault = tr("%2 手のうち %1 手目には，行・列・種類の三つの数が要ります．")
                    .arg(Number(info, 0), Number(info, 1));
        break;
    case TErrorKind::MoveNoEdge:
        fault = tr("%2 手のうち %1 手目（行 %5，列 %6）は，%3 × %4 の問題の辺ではありません．")
                    .arg(Number(info, 0), Number(info, 1), Number(info, 2), Number(info, 3), Number(info, 4),
                        Number(info, 5));
        break;
    default:
        return {};
    }
    return AtLine(Path(info), info.Line, fault);
}

QString TErrorText::CodeText(const TErrorInfo& info)
{
    const QString code = Text(info, 0);
    switch (info.Kind) {
    case TErrorKind::LoopyNumberMissing:
        return tr("パズルのコード“%1”：大きさの数がありません．").arg(code);
    case TErrorKind::LoopyNoSize:
        return tr("パズルのコード“%1”：手がかりの前に“幅x高さt0:”がありません．").arg(code);
    case TErrorKind::LoopySizeNotWxH:
        return tr("パズルのコード“%1”：大きさが“幅x高さ”の形ではありません．").arg(code);
    case TErrorKind::LoopyNotSquare:
        return tr("パズルのコード“%"
                  "1”：四角の盤（“t0”）ではありません．このプログラムで遊べるのは四角の盤だけです．")
            .arg(code);
    case TErrorKind::CodeSizeOutOfRange:
        return tr("パズルのコード：大きさ %1 × %2 が %3～%4 の外です．")
            .arg(Number(info, 0), Number(info, 1), Number(info, 2), Number(info, 3));
    case TErrorKind::CodeClueTooLarge:
        return tr("パズルのコード：手がかりの %2 文字目の数字 %1 は使えません．数字は 0 から 3 までです．")
            .arg(code, Number(info, 0));
    case TErrorKind::CodeBadCharacter:
        return tr("パズルのコード：手がかりの %2 文字目の“%1”は，数字でも空きマスの数でもありません．")
            .arg(code, Number(info, 0));
    case TErrorKind::CodeCellCount:
        return tr("パズルのコード：手がかりは %1 マス分で，盤の %2 マスと合いません．")
            .arg(Number(info, 0), Number(info, 1));
    case TErrorKind::CodeCellsOverrun:
        return tr("パズルのコード：手がかりが %2 文字目で盤の %1 マスを超えます．")
            .arg(Number(info, 0), Number(info, 1));
    case TErrorKind::UrlNoKind:
        return tr("パズルのアドレス：“%1”に“slither/”がありません．").arg(code);
    case TErrorKind::UrlKindMisplaced:
        return tr("パズルのアドレス：“slither/”が“?”や“/”の後にありません．");
    case TErrorKind::UrlWidthNotNumber:
        return tr("パズルのアドレス：幅“%1”が数ではありません．").arg(code);
    case TErrorKind::UrlHeightNotNumber:
        return tr("パズルのアドレス：高さ“%1”が数ではありません．").arg(code);
    case TErrorKind::UrlWidthOutOfRange:
        return tr("パズルのアドレス：幅 %1 が %2～%3 の外です．")
            .arg(Number(info, 0), Number(info, 1), Number(info, 2));
    case TErrorKind::UrlHeightOutOfRange:
        return tr("パズルのアドレス：高さ %1 が %2～%3 の外です．")
            .arg(Number(info, 0), Number(info, 1), Number(info, 2));
    case TErrorKind::UrlCluesMissing:
        return tr("パズルのアドレス：大きさの後に手がかりがありません．");
    default:
        return {};
    }
}

// The value's name in the program means nothing to the user and stays in what(); the
// numbers help a report of the fault.
QString TErrorText::CheckText(const TErrorInfo& info)
{
    const QString row = Number(info, 0);
    const QString col = Number(info, 1);
    switch (info.Kind) {
    case TErrorKind::OutOfRange:
        if (info.Numbers.size() < 3) return tr("値 %1 が範囲の外です．").arg(row);
        return tr("値 %1 が範囲 %2～%3 の外です．").arg(Number(info, 0), Number(info, 1), Number(info, 2));
    case TErrorKind::OutOf32Bits:
        return tr("値 %1 が 32 ビットの範囲を超えます．").arg(Text(info, 1));
    case TErrorKind::Overflow:
        return tr("計算があふれました．");
    case TErrorKind::MathFault:
        return tr("計算に答えがありません（ゼロでの割り算など）．");
    case TErrorKind::NoEdgeAt:
        return tr("盤の (%1, %2) は辺ではありません．").arg(row, col);
    case TErrorKind::LineRaisedAgain:
        return tr("(%1, %2) の辺にはもう線があります．").arg(row, col);
    case TErrorKind::CrossLowered:
        return tr("(%1, %2) の辺にはもう×があります．").arg(row, col);
    case TErrorKind::EdgeStateUnknown:
        return tr("(%1, %2) の辺の状態 %3 は線でも×でもありません．").arg(row, col, Number(info, 2));
    case TErrorKind::AnswerEdgeNotBlank:
        return tr("答えの (%1, %2) は，この盤の空いた辺ではありません．").arg(row, col);
    case TErrorKind::AnswerLineRefused:
        return tr("答えの (%1, %2) の線を，手の決まりが打たせません．").arg(row, col);
    default:
        return {};
    }
}

} // namespace quarvel
