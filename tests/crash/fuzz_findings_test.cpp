// Faults the fuzzers found, each kept as a test of the behaviour that fixed it; the inputs
// themselves stay in fuzz/corpus and are replayed by the fuzz_corpus_* tests.
#include "crash_fixture.h"

#include "core/errors.h"
#include "files/record_lines.h"
#include "files/records.h"

namespace quarvel::test {
namespace {

class FuzzFindings : public TempFolderTest { };

// A record line holds the name; a line break in it split the line in the file, and the
// record written was never found again.
TEST_F(FuzzFindings, ANameWithALineBreakIsRefusedAndChangesNothing)
{
    const auto game = std::make_unique<TGame>();
    TRecords records;
    records.MemoRecord.SetText(RecordsText(3), kRecordFileName);
    records.PuzzleName = "Quarvel001";
    records.RecordLine = 2;
    game->BestSeconds = 412;
    for (const char* path : {"Quarvel\r7.txt", "/p/Quarvel\n7_.txt", "Quarvel7\r\n"}) {
        try {
            records.SetPuzzleName(*game, path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const ConvertError& error) {
            EXPECT_NE(std::string(error.what()).find("holds a line break"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(records.PuzzleName, "Quarvel001");
        EXPECT_EQ(records.RecordLine, 2);
        EXPECT_EQ(game->BestSeconds, 412);
        EXPECT_EQ(records.MemoRecord.Text(), RecordsText(3));
    }
}

// printf's "%s" ended the name at a zero byte, so the record went to a line of another name.
// The lines are now padded byte by byte; and since a records file holding a zero byte no
// longer reads as one (it is taken for UTF-16 text), such a name is refused before any
// record of it could reach the file.
TEST_F(FuzzFindings, ANameWithAZeroByteIsPaddedWholeAndNeverReachesTheRecordsFile)
{
    const std::string name("Quarvel\0"
                           "7",
        9);
    EXPECT_EQ(FormatRecordLine(name, 98, "2004/05/06"),
        name + std::string(11, ' ') + "        98" + "          2004/05/06");

    const auto game = std::make_unique<TGame>();
    TRecords records;
    records.LoadRecords();
    records.SetPuzzleName(*game, "Quarvel001.txt");
    try {
        records.SetPuzzleName(*game, name + ".txt");
        ADD_FAILURE() << "a name with a zero byte was taken";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "Cannot name a puzzle after \"Quarvel\\07.txt\": its name holds a zero byte");
    }
    EXPECT_EQ(records.PuzzleName, "Quarvel001");
    records.UpdateRecord(*game, 98, "2004/05/06");

    TRecords next;
    next.LoadRecords();
    game->BestSeconds = 0;
    next.SetPuzzleName(*game, "Quarvel001_Kotae.txt");
    EXPECT_EQ(game->BestSeconds, 98);
    EXPECT_EQ(next.MemoRecord.Count(), 1);
}

} // namespace
} // namespace quarvel::test
