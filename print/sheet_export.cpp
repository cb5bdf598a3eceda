#include "puzzle_sheet.h"
#include "sheet_layout.h"
#include "sheet_text.h"

#include "core/errors.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace quarvel {

namespace {

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray Png(const TSheetPuzzle& puzzle, const TSheetStyle& style)
{
    const TSheetPicture picture = SheetPicture(puzzle.Clues);
    QImage image(picture.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Lines and fills on whole pixels, as on the screen; only the text is smoothed.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        DrawPuzzleSheet(painter, picture.Box, puzzle, style);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Svg(const TSheetPuzzle& puzzle, const TSheetStyle& style)
{
    const TSheetPicture picture = SheetPicture(puzzle.Clues);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture.Size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.Size));
    svg.setTitle(Utf8(puzzle.Name));
    svg.setDescription(Utf8(SheetTitle(puzzle, style.Language)));
    QPainter painter(&svg);
    painter.fillRect(QRect(QPoint(0, 0), picture.Size), Qt::white);
    DrawPuzzleSheet(painter, picture.Box, puzzle, style);
    painter.end();
    return bytes;
}

void SetUpPdf(QPdfWriter& pdf, const std::string& title, bool landscape)
{
    pdf.setResolution(kPdfResolution);
    pdf.setTitle(Utf8(title));
    pdf.setCreator(QStringLiteral("Quarvel"));
    pdf.setPageLayout(SheetPageLayout(landscape));
}

QByteArray Pdf(const TSheetPuzzle& puzzle, const TSheetStyle& style)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        const bool wide = BoardWidthUnits(puzzle.Clues) > BoardHeightUnits(puzzle.Clues);
        SetUpPdf(pdf, puzzle.Name, wide);
        QPainter painter(&pdf);
        DrawPuzzleSheet(painter, QRectF(0, 0, pdf.width(), pdf.height()), puzzle, style);
    }
    return bytes;
}

} // namespace

QByteArray ExportPuzzle(const TSheetPuzzle& puzzle, TExportFormat format, const TSheetStyle& style)
{
    switch (format) {
    case TExportFormat::Png:
        return Png(puzzle, style);
    case TExportFormat::Svg:
        return Svg(puzzle, style);
    case TExportFormat::Pdf:
        return Pdf(puzzle, style);
    }
    return {};
}

QByteArray PuzzlesPdf(const std::vector<TSheetPuzzle>& puzzles, int perPage, bool solutions,
    const TSheetStyle& style, const std::string& title)
{
    CheckRange(perPage, 1, kMostPerPage, "Puzzles a page");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        SetUpPdf(pdf, title, false);
        PrintPuzzles(pdf, puzzles, perPage, solutions, style);
    }
    return bytes;
}

} // namespace quarvel
