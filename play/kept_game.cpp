#include "kept_game.h"

#include "core/errors.h"

#include <array>
#include <optional>
#include <string_view>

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

} // namespace

std::string KeptGameText(const TKeptGame& kept)
{
    return std::string(kMagic) + "\r\nname " + Escaped(kept.Name) + "\r\nfolder " + Escaped(kept.Folder)
        + "\r\nhinted " + (kept.Hinted ? "1" : "0") + "\r\n\r\n" + kept.GameText;
}

TKeptGame ParseKeptGame(const std::string& bytes, const std::string& source)
{
    std::array<std::string_view, 5> lines;
    size_t at = 0;
    const std::string_view all(bytes);
    for (size_t k = 0; k < lines.size(); ++k) {
        const size_t end = all.find('\n', at);
        if (end == std::string_view::npos) Damaged(source, static_cast<int>(k) + 1);
        lines[k] = all.substr(at, end - at);
        if (lines[k].ends_with('\r')) lines[k].remove_suffix(1);
        at = end + 1;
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
    return kept;
}

} // namespace quarvel
