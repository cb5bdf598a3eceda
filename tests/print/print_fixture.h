#pragma once

#include "board/clue_grid.h"
#include "print/sheet_puzzle.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace quarvel::test {

// Clues from rows of text: 0..3 a clue, anything else none.
TClueGrid CluesFrom(const std::vector<std::string>& rows);

// A small puzzle of one answer, and one of two answers.
TClueGrid OneAnswerClues();
TClueGrid TwoAnswerClues();

// The folder of one test's files, made empty, and a program's run with its output.
std::string ScratchFolder(const std::string& name);
struct TRun {
    int Status = -1;
    std::string Output; // standard output and error together
};
TRun RunShell(const std::string& command);
std::string Quoted(const std::string& path);

// Pictures made by the programs that render the files back, each as the test's tool sees it.
QImage PdfPage(const std::string& pdf, int page, int dpi);
QImage SvgPicture(const std::string& svg, int width, int height);

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

} // namespace quarvel::test
