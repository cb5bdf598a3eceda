#include "records.h"

#include "atomic_file.h"
#include "cp932.h"
#include "file_lock.h"
#include "record_lines.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace quarvel {

namespace {

constexpr long long kMaxSeparatorPosition = 255;
// As many lines as RecordLine, 16 bits wide, can point at.
constexpr int kMostRecordLines = 65536;

// Positions in a name count characters, not bytes; in UTF-8 the separators "/", "\", "_"
// and "." are never part of a longer character.
size_t CharacterNumber(const std::string& text, size_t bytePos)
{
    size_t number = 1;
    for (size_t k = 0; k < bytePos; ++k)
        number += (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80;
    return number;
}

size_t ByteAfterCharacters(const std::string& text, size_t bytePos, size_t count)
{
    size_t k = bytePos;
    for (size_t seen = 0; k < text.size(); ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return k;
}

void CheckSeparatorPosition(const std::string& path, const std::string& name, size_t at)
{
    if (static_cast<long long>(CharacterNumber(name, at)) > kMaxSeparatorPosition)
        throw RangeError({.Kind = TErrorKind::NameSeparatorTooFar,
                             .Path = path,
                             .Texts = {std::string(1, name[at])},
                             .Numbers = {kMaxSeparatorPosition}},
            "Cannot name a puzzle after \"" + path + "\": its \"" + name[at]
                + "\" stands beyond the 255th character of a name");
}

// A message is read up to its first zero byte.
std::string ZeroBytesShown(std::string text)
{
    for (size_t at; (at = text.find('\0')) != std::string::npos;)
        text.replace(at, 1, "\\0");
    return text;
}

struct TForeignEncoding {
    long long Bits; // of UTF-16 or UTF-32; 0 for zero bytes without a byte order mark
    const char* Name;
};

// Text saved by another program in a wide encoding (an editor's "Unicode") would be split
// into lines of nonsense, and a record written would put Shift-JIS among them. Such text
// starts with a byte order mark, or holds zero bytes, which no Shift-JIS text does.
std::optional<TForeignEncoding> ForeignEncoding(const TLineList& text)
{
    using namespace std::string_view_literals;
    const std::string_view first = text.Line(0);
    if (first.starts_with("\xFF\xFE\0\0"sv) || first.starts_with("\0\0\xFE\xFF"sv))
        return TForeignEncoding {32, "UTF-32 text"};
    if (first.starts_with("\xFF\xFE"sv) || first.starts_with("\xFE\xFF"sv))
        return TForeignEncoding {16, "UTF-16 text"};
    for (int k = 0; k < text.Count(); ++k)
        if (text.Line(k).find('\0') != std::string::npos)
            return TForeignEncoding {0, "text with zero bytes, as in UTF-16"};
    return std::nullopt;
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

struct TRecords::TLookup {
    int Index = 0;
    TLineReading Reading;
};

std::string TRecords::NameFromPath(const std::string& path)
{
    std::string name = path;
    for (size_t at; (at = name.find_first_of("/\\")) != std::string::npos;) {
        CheckSeparatorPosition(path, name, at);
        name.erase(0, at + 1);
    }
    size_t at = name.find('_');
    if (at == std::string::npos) at = name.find('.');
    if (at != std::string::npos) {
        CheckSeparatorPosition(path, name, at);
        name.erase(at, ByteAfterCharacters(name, at, 99) - at);
    }
    return name;
}

std::string TRecords::CheckedName(const std::string& path)
{
    const std::string name = NameFromPath(path);
    try {
        Utf8ToCp932(name); // a name without a Shift-JIS form cannot key a record
    } catch (const ConvertError& error) {
        throw ConvertError({.Kind = TErrorKind::NameNotInCodePage, .Path = path, .Cause = error.SharedInfo()},
            "Cannot name a puzzle after \"" + path + "\": " + error.what());
    }
    // The name starts its record line; a line break in it would split that line in the file,
    // and the record written would never be found again. A zero byte would make the file one
    // that no longer reads as a records file.
    if (name.find_first_of("\r\n") != std::string::npos)
        throw ConvertError({.Kind = TErrorKind::NameHasLineBreak, .Path = path},
            "Cannot name a puzzle after \"" + path + "\": its name holds a line break");
    if (name.find('\0') != std::string::npos)
        throw ConvertError({.Kind = TErrorKind::NameHasZeroByte, .Path = ZeroBytesShown(path)},
            "Cannot name a puzzle after \"" + ZeroBytesShown(path) + "\": its name holds a zero byte");
    return name;
}

void TRecords::SetPuzzleName(TGame& game, const std::string& path)
{
    PuzzleName = CheckedName(path);
    game.BestSeconds = kNoRecordSeconds;
    LookupRecord(game);
}

// The search stops at the first line not below the name in columns 1-20. A name of more
// than 20 bytes sorts after every line that shares its first 20, so its own line, if any,
// is among those just before the stop.
TRecords::TLookup TRecords::Locate(const std::string& key) const
{
    TLookup at;
    while (at.Index < MemoRecord.Count() && SortField(MemoRecord.Line(at.Index)) < key)
        ++at.Index;
    if (key.size() <= static_cast<size_t>(kNameWidth)) {
        if (at.Index < MemoRecord.Count()) at.Reading = ReadRecordLine(MemoRecord.Line(at.Index), key);
        return at;
    }
    const std::string_view prefix = std::string_view(key).substr(0, kNameWidth);
    for (int k = at.Index - 1; k >= 0 && SortField(MemoRecord.Line(k)) == prefix; --k) {
        TLineReading reading = ReadRecordLine(MemoRecord.Line(k), key);
        if (reading.Match != TLineMatch::Other) return {k, reading};
    }
    return at;
}

void TRecords::LookupRecord(TGame& game)
{
    const std::string key = Utf8ToCp932(PuzzleName);
    const TLookup at = Locate(key);
    switch (at.Reading.Match) {
    case TLineMatch::Record:
        game.BestSeconds = at.Reading.Seconds;
        break;
    case TLineMatch::Other:
        InsertPlaceholder(at.Index, key, game.BestSeconds);
        break;
    case TLineMatch::Damaged:
        RecordLine = LineIndex(at.Index);
        FailDamagedTime(at);
    }
    RecordLine = LineIndex(at.Index);
}

uint16_t TRecords::LineIndex(int index) const
{
    if (index >= kMostRecordLines) FailTooManyLines();
    return static_cast<uint16_t>(index);
}

// A line RecordLine could not point at is never made, nor a line past the last it can.
void TRecords::InsertPlaceholder(int index, const std::string& key, int32_t seconds)
{
    if (index >= kMostRecordLines || MemoRecord.Count() >= kMostRecordLines) FailTooManyLines();
    MemoRecord.Insert(index, FormatPlaceholderLine(key, seconds));
}

void TRecords::FailDamagedTime(const TLookup& at) const
{
    const int first = at.Reading.TimeColumn;
    const int last = first + kSecondsWidth - 1;
    const std::string field = Cp932ToUtf8(at.Reading.TimeField);
    throw ConvertError({.Kind = TErrorKind::RecordTimeDamaged,
                           .Path = SourcePath(),
                           .Line = at.Index + 1,
                           .Texts = {PuzzleName, field},
                           .Numbers = {first, last}},
        "\"" + SourceName() + "\", line " + std::to_string(at.Index + 1) + ": the best time of \""
            + PuzzleName + "\" in columns " + std::to_string(first) + "-" + std::to_string(last)
            + " is not a whole number: \"" + field + "\"");
}

void TRecords::FailTooManyLines() const
{
    throw RangeError(
        {.Kind = TErrorKind::TooManyRecordLines, .Path = SourcePath(), .Numbers = {kMostRecordLines}},
        "\"" + SourceName() + "\" holds too many lines: a records file holds at most 65,536");
}

void TRecords::LoadRecords()
{
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    if (error)
        throw FileError({.Kind = TErrorKind::CurrentFolderUnknown, .SystemError = error.value()},
            "Cannot tell the current folder, whose records to read: " + error.message());
    LoadRecords(folder);
}

void TRecords::LoadRecords(const std::string& folder)
{
    TLineList text;
    ReadRecordsFile(InFolder(folder, kRecordFileName), text);
    MemoRecord = std::move(text);
    RecordFileName = kRecordFileName;
    Folder = folder;
}

// A folder without a records file has no records yet: `text` is then empty.
void TRecords::ReadRecordsFile(const std::string& path, TLineList& text)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        text.SetText("", path);
        return;
    }
    text.LoadFromFile(path);
    if (const std::optional<TForeignEncoding> encoding = ForeignEncoding(text))
        throw FileError({.Kind = TErrorKind::RecordsEncoding, .Path = path, .Numbers = {encoding->Bits}},
            "Cannot read \"" + path + "\": it is not a records file of Quarvel (" + encoding->Name
                + "); Quarvel keeps its records in Shift-JIS");
}

bool TRecords::RecordSolve(TGame& game, int32_t seconds, const std::string& today)
{
    const std::string key = Utf8ToCp932(PuzzleName);
    if (RecordFileName.empty()) RecordFileName = kRecordFileName;
    TFileLock lock(LockPath());
    Lock(lock);
    TLineList text;
    ReadRecordsFile(RecordPath(), text);
    if (AfterReading) AfterReading();
    MemoRecord = std::move(text);
    const TLookup at = Locate(key);
    // A damaged line of the puzzle is its own line all the same: the record repairs it.
    const int32_t best = at.Reading.Match == TLineMatch::Record ? at.Reading.Seconds : kNoRecordSeconds;
    if (at.Reading.Match == TLineMatch::Other) InsertPlaceholder(at.Index, key, kNoRecordSeconds);
    RecordLine = LineIndex(at.Index);
    if (seconds > best) { // a time equal to the best is a new best
        game.BestSeconds = best;
        return false;
    }
    PutRecord(game, seconds, today);
    MemoRecord.SaveToFile(RecordPath());
    return true;
}

void TRecords::UpdateRecord(TGame& game, int32_t seconds, const std::string& today)
{
    PutRecord(game, seconds, today);
    TFileLock lock(LockPath());
    Lock(lock);
    MemoRecord.SaveToFile(RecordPath());
}

// RecordLine is the name's line whenever the name was looked up; the sample is named
// without a lookup, so its first record finds or makes its line here instead of taking
// over whatever line RecordLine happens to hold.
void TRecords::PutRecord(TGame& game, int32_t seconds, const std::string& today)
{
    const std::string key = Utf8ToCp932(PuzzleName);
    const std::string line = FormatRecordLine(key, seconds, Utf8ToCp932(today));
    if (RecordLine >= MemoRecord.Count()
        || ReadRecordLine(MemoRecord.Line(RecordLine), key).Match == TLineMatch::Other) {
        const TLookup at = Locate(key);
        if (at.Reading.Match == TLineMatch::Other) InsertPlaceholder(at.Index, key, kNoRecordSeconds);
        RecordLine = LineIndex(at.Index);
    }
    game.BestSeconds = seconds;
    MemoRecord.Delete(RecordLine);
    MemoRecord.Insert(RecordLine, line);
}

// Records shared through a link share their lock too: it lies beside the file itself.
std::string TRecords::LockPath() const
{
    return WriteTarget(RecordPath()) + ".lock";
}

// Two windows in one folder may solve at the same moment; without the lock, the one that
// read the file first would write it last, and the other's record would be lost. Where the
// lock file cannot be made, this user cannot replace the records file either: a solve that
// is no best time still reads it, and a record fails at the write, naming the reason.
void TRecords::Lock(TFileLock& lock) const
{
    if (lock.Lock(LockWait) == TFileLock::TResult::Busy)
        throw FileError({.Kind = TErrorKind::FileBusy, .Path = RecordPath()},
            "Cannot write \"" + RecordPath()
                + "\": another Quarvel window is writing it; nothing was written");
}

std::string TRecords::RecordPath() const
{
    return InFolder(Folder, RecordFileName);
}

std::string TRecords::AnswerFilePath() const
{
    return InFolder(Folder, AnswerFileName());
}

std::string TRecords::SourceName() const
{
    return RecordFileName.empty() ? "records text" : RecordPath();
}

std::string TRecords::SourcePath() const
{
    return RecordFileName.empty() ? std::string() : RecordPath();
}

} // namespace quarvel
