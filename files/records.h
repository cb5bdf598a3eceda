#pragma once

#include "board/game.h"
#include "line_list.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace quarvel {

class TFileLock;

constexpr const char* kRecordFileName = "RecQuarvel.txt";
constexpr const char* kAnswerFileSuffix = "_Kotae.txt"; // after the puzzle's name

// The puzzle's name and its best time in the records file of a folder, named in full: the
// folder the puzzle was last opened from or saved to. Names are UTF-8 here and Shift-JIS in the records text; the best time itself is
// the game's BestSeconds.
class TRecords {
public:
    // Names the puzzle after the file at `path` (folders cut at "/" and "\", then the rest
    // from the first "_", or else from the first "."), and looks up its record. A name that
    // cannot be derived, has no Shift-JIS form or holds a line break or a zero byte changes
    // nothing.
    void SetPuzzleName(TGame& game, const std::string& path);

    // The name SetPuzzleName would give the puzzle at `path`, checked: throws RangeError or
    // ConvertError (naming the path and the reason) for a name it would refuse. Callers
    // check a name before anything of theirs changes.
    static std::string CheckedName(const std::string& path);

    // Finds the line of PuzzleName, or inserts a placeholder for it at its sorted place, and
    // points RecordLine at it; a found line sets game.BestSeconds. A line whose time is no
    // whole number throws ConvertError with RecordLine already on that line, so that the
    // next record repairs it rather than overwriting another puzzle's line. A records file
    // holds at most 65,536 lines, as many as RecordLine can point at: a name whose line would
    // lie beyond them throws RangeError naming the file.
    void LookupRecord(TGame& game);

    // Takes `folder` (a full path) for Folder and loads the records text from its
    // RecQuarvel.txt; where the folder has none, the text is empty, and the file is made by the first record
    // written, not before. Another folder's records never become this folder's file. A file
    // in another encoding (UTF-16 or UTF-32, or any with zero bytes) is refused rather than
    // read as records, here and at a solve, so that no record is ever written over it. Throws
    // FileError and then leaves the records text and Folder as they were.
    void LoadRecords(const std::string& folder);
    // The same for the process's current folder, which the program only reads: the folder
    // it was started in.
    void LoadRecords();

    // A solve in `seconds`. The records file (RecordPath(): that of Folder, wherever the
    // current folder is now) is read again first, so that the record joins whatever that
    // file holds now, whichever folder the text in memory came from. When the file
    // holds a better time for the puzzle, nothing is written, the game's BestSeconds takes
    // that time and the result is false; otherwise the record is written as UpdateRecord
    // writes it and the result is true.
    bool RecordSolve(TGame& game, int32_t seconds, const std::string& today);

    // A solve in record time: the game's BestSeconds becomes `seconds`, the puzzle's line is
    // replaced by its record line dated `today` (the user's short date) and the records
    // file is written.
    void UpdateRecord(TGame& game, int32_t seconds, const std::string& today);

    // RecordSolve reads, merges and writes the records file, and UpdateRecord writes it, under
    // a lock shared by every Quarvel window: the file RecQuarvel.txt.lock beside the records
    // file (beside the file a link leads to), there only while the lock is held. A lock that
    // another window holds for longer than LockWait throws FileError, and nothing is written.
    std::chrono::milliseconds LockWait = std::chrono::seconds(5);

    // Called by RecordSolve under the lock, between reading the file and writing it: tests
    // make a window slow to write with it.
    std::function<void()> AfterReading;

    static std::string NameFromPath(const std::string& path);
    std::string AnswerFileName() const { return PuzzleName + kAnswerFileSuffix; }

    // The records file and the puzzle's answer file in Folder; bare names while Folder is
    // empty (records never loaded), which the current folder then completes.
    std::string RecordPath() const;
    std::string AnswerFilePath() const;

    TLineList MemoRecord;
    std::string PuzzleName;
    std::string RecordFileName;
    std::string Folder; // absolute: the folder whose records these are
    uint16_t RecordLine = 0;

private:
    struct TLookup;
    TLookup Locate(const std::string& key) const;
    void InsertPlaceholder(int index, const std::string& key, int32_t seconds);
    uint16_t LineIndex(int index) const;
    void PutRecord(TGame& game, int32_t seconds, const std::string& today);
    std::string LockPath() const;
    void Lock(TFileLock& lock) const;
    [[noreturn]] void FailDamagedTime(const TLookup& at) const;
    [[noreturn]] void FailTooManyLines() const;
    std::string SourceName() const;
    std::string SourcePath() const; // the records file in full; empty for a text of no file
    static void ReadRecordsFile(const std::string& path, TLineList& text);
};

} // namespace quarvel
