#include "temporary_files.h"

#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

namespace {

constexpr std::string_view kTextTemporaryMark = ".txt.tmp-";
constexpr size_t kRandomPart = 6;
constexpr time_t kStaleSeconds = 60 * 60;

bool IsMkstempCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

bool IsTemporaryOfTextFile(std::string_view name)
{
    const size_t suffix = kTextTemporaryMark.size() + kRandomPart;
    if (name.size() <= suffix
        || name.substr(name.size() - suffix, kTextTemporaryMark.size()) != kTextTemporaryMark)
        return false;
    for (const char c : name.substr(name.size() - kRandomPart))
        if (!IsMkstempCharacter(c)) return false;
    return true;
}

void RemoveStaleTemporaryFiles(const std::string& folder)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const time_t staleBefore = std::time(nullptr) - kStaleSeconds;
    while (const dirent* entry = readdir(dir)) {
        if (!IsTemporaryOfTextFile(entry->d_name)) continue;
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_mtime < staleBefore) unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

} // namespace quarvel
