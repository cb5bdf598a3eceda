#include "hinted_games.h"

#include "atomic_file.h"
#include "core/errors.h"
#include "file_lock.h"
#include "line_list.h"
#include "text_hash.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace quarvel {

namespace {

constexpr std::chrono::seconds kLockWait {5};

constexpr int kHexDigits = 16;

using TKeys = std::vector<uint64_t>;

uint64_t KeyOf(const std::string& gameText)
{
    return TextHash(gameText);
}

// A line that is no key (cut short, edited by hand) is passed over: losing one entry only
// lets that one game set a record again, where refusing the file would lose them all.
bool ReadKey(const std::string& line, uint64_t& key)
{
    if (line.size() != kHexDigits) return false;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), key, 16);
    return error == std::errc() && end == line.data() + line.size();
}

bool FileIsMissing(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

TKeys LoadKeys(const std::string& path)
{
    TKeys keys;
    if (FileIsMissing(path)) return keys;
    TLineList lines;
    lines.LoadFromFile(path);
    uint64_t key = 0;
    for (int k = 0; k < lines.Count(); ++k)
        if (ReadKey(lines.Line(k), key)) keys.push_back(key);
    return keys;
}

std::string KeysText(const TKeys& keys)
{
    std::string text;
    char line[kHexDigits + 1];
    for (const uint64_t key : keys) {
        const auto end = std::to_chars(line, line + kHexDigits, key, 16).ptr;
        text.append(static_cast<size_t>(kHexDigits - (end - line)), '0');
        text.append(line, end);
        text += '\n';
    }
    return text;
}

void MakeFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error)
        throw FileError(
            {.Kind = TErrorKind::FolderNotMade, .Path = folder.string(), .SystemError = error.value()},
            "Cannot make the folder \"" + folder.string() + "\": " + error.message());
}

} // namespace

THintedGames::THintedGames(std::string path)
    : path_(std::move(path))
{
}

bool THintedGames::Contains(const std::string& gameText) const
{
    const TKeys keys = LoadKeys(path_);
    return std::find(keys.begin(), keys.end(), KeyOf(gameText)) != keys.end();
}

// Two windows may add at the same moment: under the lock, each reads what the other wrote.
void THintedGames::Add(const std::string& gameText)
{
    const uint64_t key = KeyOf(gameText);
    MakeFolderOf(path_);
    TFileLock lock(path_ + ".lock");
    if (lock.Lock(kLockWait) == TFileLock::TResult::Busy)
        throw FileError({.Kind = TErrorKind::FileBusy, .Path = path_},
            "Cannot write \"" + path_ + "\": another Quarvel window is writing it");
    TKeys keys = LoadKeys(path_);
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    keys.push_back(key);
    if (keys.size() > kMaxGames) keys.erase(keys.begin(), keys.end() - kMaxGames);
    WriteFileAtomically(path_, KeysText(keys));
}

} // namespace quarvel
