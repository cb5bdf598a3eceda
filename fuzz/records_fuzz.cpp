// Takes the first line of the input as the path of a puzzle and the rest as a records file
// as someone may have edited it, names the puzzle (which looks up its record) and then sets
// a new record. The lookup must change no line it does not own and refuse nothing but a
// name without a Shift-JIS form, a misplaced separator or a damaged time; the record must
// reach the file whole and be found there by the next lookup. A solve against the same text
// in the file must refuse it, and leave it as it is, when it is in another encoding.
#include "core/errors.h"
#include "engine_check.h"
#include "files/cp932.h"
#include "files/record_lines.h"
#include "files/records.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

using namespace quarvel;
using quarvel::fuzz::Require;

namespace {

namespace fs = std::filesystem;

// A record must be written to a file, so each process gets a folder of its own, in memory
// where the system offers one, removed again at exit.
const std::string& RecordsFolder()
{
    static const std::string folder = [] {
        const char* shm = "/dev/shm";
        std::string pattern = (fs::is_directory(shm) ? fs::path(shm) : fs::temp_directory_path()).string()
            + "/quarvel-records-fuzz-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr, "cannot make a folder for the records file");
        static const std::string made = pattern;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(made, ignored);
        });
        return made;
    }();
    return folder;
}

const std::string& RecordsPath()
{
    static const std::string path = RecordsFolder() + "/" + kRecordFileName;
    return path;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What no records file of the program holds: a byte order mark of UTF-16 or UTF-32 at the
// start, or a zero byte anywhere.
bool IsForeignText(const std::string& bytes)
{
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")
        || bytes.find('\0') != std::string::npos;
}

TGame& Game()
{
    static const std::unique_ptr<TGame> game = std::make_unique<TGame>();
    return *game;
}

// Every line of `before` is in `after` in the same order, and `after` has at most `extra` more.
bool KeepsLines(const TLineList& before, const TLineList& after, int extra, int at)
{
    if (after.Count() != before.Count() + extra) return false;
    for (int k = 0, j = 0; k < after.Count(); ++k) {
        if (extra == 1 && k == at) continue;
        if (after.Line(k) != before.Line(j++)) return false;
    }
    return true;
}

// Names the puzzle; returns whether the name was taken (a damaged time still takes it).
bool Name(TRecords& records, const std::string& path)
{
    const TLineList before = records.MemoRecord;
    const std::string previousName = records.PuzzleName;
    try {
        records.SetPuzzleName(Game(), path);
    } catch (const QuarvelError&) {
        Require(KeepsLines(before, records.MemoRecord, 0, 0), "a refused lookup changed the records text");
        if (records.PuzzleName == previousName) return false;
        Require(records.PuzzleName == TRecords::NameFromPath(path), "a damaged record took a wrong name");
        Require(
            records.RecordLine < records.MemoRecord.Count(), "a damaged record left RecordLine off the text");
        return true;
    }
    const int extra = records.MemoRecord.Count() - before.Count();
    Require(extra == 0 || extra == 1, "a lookup added more than one line");
    Require(
        KeepsLines(before, records.MemoRecord, extra, records.RecordLine), "a lookup changed other lines");
    const std::string key = Utf8ToCp932(records.PuzzleName);
    const TLineReading own = ReadRecordLine(records.MemoRecord.Line(records.RecordLine), key);
    Require(own.Match == TLineMatch::Record && own.Seconds == Game().BestSeconds,
        "RecordLine is not the line the best time came from");

    const uint16_t line = records.RecordLine;
    records.LookupRecord(Game());
    Require(records.RecordLine == line && records.MemoRecord.Count() == before.Count() + extra,
        "a second lookup of the same name found another line");
    return true;
}

// The new record replaces the name's line and nothing else, reaches the file as the text
// holds it, and is what the next lookup of the same path finds there.
void SetRecord(TRecords& records, const std::string& path, int32_t seconds)
{
    const TLineList before = records.MemoRecord;
    records.UpdateRecord(Game(), seconds, "2004/05/06");
    Require(Game().BestSeconds == seconds, "the record did not become the best time");
    Require(records.MemoRecord.Count() == before.Count(), "the record did not replace the name's line");
    for (int k = 0; k < before.Count(); ++k)
        Require(k == records.RecordLine || records.MemoRecord.Line(k) == before.Line(k),
            "the record changed another line");
    Require(FileBytes(RecordsPath()) == records.MemoRecord.Text(), "the file does not hold the records text");

    TRecords next;
    next.MemoRecord.LoadFromFile(RecordsPath());
    TGame& game = Game();
    game.BestSeconds = -1;
    try {
        next.SetPuzzleName(game, path);
    } catch (const QuarvelError& error) {
        fuzz::Fault(std::string("the record just written cannot be looked up: ") + error.what());
    }
    Require(game.BestSeconds == seconds && next.RecordLine == records.RecordLine
            && next.MemoRecord.Count() == records.MemoRecord.Count(),
        "the next lookup did not find the record just written");
}

// A solve against the same text as the folder's file, read afresh: every line of another
// name stays in the file in its order, at most the puzzle's own line is added or replaced,
// and a record written is what the file then holds for the name.
void SolveAgainstFile(TRecords& records, const std::string& text, int32_t seconds)
{
    TLineList before;
    before.SetText(text, RecordsPath());
    before.SaveToFile(RecordsPath());
    if (IsForeignText(FileBytes(RecordsPath()))) {
        const std::string bytes = FileBytes(RecordsPath());
        try {
            records.RecordSolve(Game(), seconds, "2004/05/06");
            fuzz::Fault("a records file in another encoding was taken for one");
        } catch (const FileError&) {
        }
        Require(FileBytes(RecordsPath()) == bytes, "a records file in another encoding was written");
        return;
    }
    const bool written = records.RecordSolve(Game(), seconds, "2004/05/06");
    TLineList after;
    after.LoadFromFile(RecordsPath());
    const int extra = after.Count() - before.Count();
    Require(extra == 0 || extra == 1, "a solve added more than one line");
    const std::string key = Utf8ToCp932(records.PuzzleName);
    for (int k = 0, j = 0; k < after.Count(); ++k) {
        if (k == records.RecordLine && written) {
            if (extra == 0) ++j; // the puzzle's line, replaced
            continue;
        }
        Require(j < before.Count() && after.Line(k) == before.Line(j++), "a solve changed another line");
    }
    const TLineReading own = ReadRecordLine(after.Line(records.RecordLine), key);
    if (written)
        Require(own.Match == TLineMatch::Record && own.Seconds == seconds,
            "the solve's record is not in the file");
    else
        Require(extra == 0 && own.Match == TLineMatch::Record && own.Seconds < seconds
                && Game().BestSeconds == own.Seconds,
            "a solve that was no best time changed the file or missed the file's best");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string path = input.substr(0, newline);
    const std::string text = newline == std::string::npos ? std::string() : input.substr(newline + 1);

    TRecords records;
    records.Folder = RecordsFolder();
    records.RecordFileName = kRecordFileName;
    records.MemoRecord.SetText(text, records.RecordPath());
    records.PuzzleName = "Quarvel000";
    if (!Name(records, path)) return 0;
    // Any time from 0 to the no-record value, so that every width of the field is tried.
    const int32_t seconds = static_cast<int32_t>(size * 2654435761u % (kNoRecordSeconds + 1));
    SetRecord(records, path, seconds);
    SolveAgainstFile(records, text, seconds);
    return 0;
}
