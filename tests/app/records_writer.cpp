// A second player in the same folder, for the monkey test: records of new puzzles written
// one after another into FOLDER's records file, as another window's solves would write
// them, until COUNT are written or the process is ended. After each write it checks that
// every record it wrote so far is still there; a lost one ends it with status 3.
//
//   records_writer FOLDER COUNT PAUSE_MS
#include "board/game.h"
#include "files/records.h"
#include "files/line_list.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <set>
#include <vector>

using namespace quarvel;

namespace {

constexpr uid_t kNobody = 65534;

std::string NameOf(int k)
{
    char name[32];
    std::snprintf(name, sizeof name, "QuarvelW%05d", k);
    return name;
}

// The names of the lines of a records text: columns 1-20, blanks cut.
std::set<std::string> NamesIn(const TLineList& text)
{
    std::set<std::string> names;
    for (int k = 0; k < text.Count(); ++k) {
        std::string name = text.Line(k).substr(0, 20);
        name.erase(name.find_last_not_of(' ') + 1);
        names.insert(name);
    }
    return names;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: records_writer FOLDER COUNT PAUSE_MS\n");
        return 2;
    }
    // The window of the monkey test runs with an ordinary user's rights when started as root.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return 2;
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    const auto pause = std::chrono::milliseconds(std::atoi(argv[3]));
    TGame game;
    std::vector<int> written;
    for (int k = 0; k < count; ++k) {
        TRecords records;
        records.Folder = folder;
        records.RecordFileName = kRecordFileName;
        records.PuzzleName = NameOf(k);
        try {
            records.RecordSolve(game, 100 + k, "2020/02/02");
        } catch (const std::exception& error) {
            // A busy lock or a passing fault: that record is not written, and not looked for.
            std::fprintf(stderr, "records_writer: %s\n", error.what());
            continue;
        }
        written.push_back(k);
        TLineList text;
        text.LoadFromFile(records.RecordPath());
        const std::set<std::string> names = NamesIn(text);
        for (const int j : written)
            if (!names.count(NameOf(j))) {
                std::fprintf(stderr, "records_writer: the record of %s is lost\n", NameOf(j).c_str());
                return 3;
            }
        std::this_thread::sleep_for(pause);
    }
    return 0;
}
