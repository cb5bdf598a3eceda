#include "kept_game.h"

#include "core/errors.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace quarvel {

namespace {

constexpr std::string_view kMagic = "QuarvelKeptGame 1";

// Names and folders may hold any byte; a line break would end the heading's line.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '%')
            out += "%25";
        else if (c == '\n')
            out += "%0A";
        else if (c == '\r')
            out += "%0D";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const std::string_view code = text.substr(i + 1, 2);
        if (code == "25")
            out += '%';
        else if (code == "0A")
            out += '\n';
        else if (code == "0D")
            out += '\r';
        else
            return std::nullopt;
        i += 2;
    }
    return out;
}

[[noreturn]] void Damaged(const std::string& source, int line)
{
    throw FileError({.Kind = TErrorKind::KeptGameDamaged, .Path = source, .Line = line},
        "\"" + source + "\", line " + std::to_string(line) + ": this is no game kept at quitting");
}

// Counts of moves, each at least the one before.
std::vector<int> TrialStarts(std::string_view text, const std::string& source)
{
    std::vector<int> starts;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(at, end - at);
        int start = 0;
        const auto [last, failed] = std::from_chars(word.data(), word.data() + word.size(), start);
        if (failed != std::errc() || last != word.data() + word.size() || start < 0 || start > 65535
            || (!starts.empty() && start < starts.back()))
            Damaged(source, 5);
        starts.push_back(start);
        at = end + 1;
    }
    if (starts.empty()) Damaged(source, 5);
    return starts;
}

} // namespace

std::string KeptGameText(const TKeptGame& kept)
{
    std::string trials;
    if (!kept.Trials.empty()) {
        trials = "\r\ntrials";
        for (const int start : kept.Trials)
            trials += " " + std::to_string(start);
    }
    return std::string(kMagic) + "\r\nname " + Escaped(kept.Name) + "\r\nfolder " + Escaped(kept.Folder)
        + "\r\nhinted " + (kept.Hinted ? "1" : "0") + trials + "\r\n\r\n" + kept.GameText;
}

TKeptGame ParseKeptGame(const std::string& bytes, const std::string& source)
{
    std::array<std::string_view, 6> lines;
    size_t at = 0;
    const std::string_view all(bytes);
    // The trials' line is there only while trials were open.
    for (size_t k = 0; k < 5 || (k == 5 && lines[4].starts_with("trials ")); ++k) {
        const size_t end = all.find('\n', at);
        if (end == std::string_view::npos) Damaged(source, static_cast<int>(k) + 1);
        lines[k] = all.substr(at, end - at);
        if (lines[k].ends_with('\r')) lines[k].remove_suffix(1);
        at = end + 1;
    }
    std::vector<int> trials;
    if (lines[4].starts_with("trials ")) {
        trials = TrialStarts(lines[4].substr(7), source);
        lines[4] = lines[5];
    }
    const auto field = [&](size_t k, std::string_view key) {
        if (!lines[k].starts_with(key)) Damaged(source, static_cast<int>(k) + 1);
        const std::optional<std::string> value = Unescaped(lines[k].substr(key.size()));
        if (!value) Damaged(source, static_cast<int>(k) + 1);
        return *value;
    };
    if (lines[0] != kMagic) Damaged(source, 1);
    TKeptGame kept;
    kept.Name = field(1, "name ");
    kept.Folder = field(2, "folder ");
    const std::string hinted = field(3, "hinted ");
    if (hinted != "0" && hinted != "1") Damaged(source, 4);
    if (!lines[4].empty() || kept.Name.empty() || kept.Folder.empty())
        Damaged(source, lines[4].empty() ? 2 : 5);
    kept.Hinted = hinted == "1";
    kept.GameText = bytes.substr(at);
    kept.Trials = std::move(trials);
    return kept;
}

} // namespace quarvel
