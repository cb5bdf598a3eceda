#include "print_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace quarvel::test {

TClueGrid CluesFrom(const std::vector<std::string>& rows)
{
    TClueGrid clues(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j) {
            const char c = rows[i - 1][j - 1];
            if (c >= '0' && c <= '3') clues.SetClue(i, j, static_cast<uint8_t>(c - '0'));
        }
    return clues;
}

TClueGrid OneAnswerClues()
{
    return CluesFrom({".210", "12.1", "...0"});
}

TClueGrid TwoAnswerClues()
{
    return CluesFrom({"..", ".."});
}

std::string ScratchFolder(const std::string& name)
{
    const auto folder = std::filesystem::temp_directory_path() / ("quarvel-print-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

TRun RunShell(const std::string& command)
{
    TRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk {};
    size_t read = 0;
    while ((read = fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        run.Output.append(chunk.data(), read);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::string& path)
{
    std::string quoted = "'";
    for (const char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

QImage PdfPage(const std::string& pdf, int page, int dpi)
{
    const std::string out = pdf + ".page" + std::to_string(page);
    const TRun run
        = RunShell(std::string(QUARVEL_PDFTOPPM) + " -png -singlefile -r " + std::to_string(dpi) + " -f "
            + std::to_string(page) + " -l " + std::to_string(page) + " " + Quoted(pdf) + " " + Quoted(out));
    EXPECT_EQ(run.Status, 0) << run.Output;
    return QImage(QString::fromStdString(out + ".png")).convertToFormat(QImage::Format_RGB32);
}

QImage SvgPicture(const std::string& svg, int width, int height)
{
    const std::string out = svg + ".png";
    const TRun run = RunShell(std::string(QUARVEL_RSVG_CONVERT) + " -w " + std::to_string(width) + " -h "
        + std::to_string(height) + " -b white -o " + Quoted(out) + " " + Quoted(svg));
    EXPECT_EQ(run.Status, 0) << run.Output;
    return QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace quarvel::test
