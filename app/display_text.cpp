#include "display_text.h"

#include "board/game.h"

namespace quarvel {

namespace {

// Minutes right-aligned in `minuteWidth` columns, seconds in 2.
QString MinutesSeconds(int32_t seconds, int minuteWidth)
{
    return TDisplayText::tr("%1分%2秒").arg(seconds / 60, minuteWidth).arg(seconds % 60, 2);
}

} // namespace

QString TDisplayText::ProgramName()
{
    return tr("ゾルテパズル　クォーベルワ");
}

QString TDisplayText::TimeText(int32_t seconds)
{
    return MinutesSeconds(seconds, 4);
}

// The records keep 1000 hours for a puzzle not yet solved; the caption says so in words
// rather than as a time nobody took.
QString TDisplayText::CaptionText(const std::string& puzzleName, int32_t bestSeconds)
{
    const QString best
        = bestSeconds >= kNoRecordSeconds ? tr("　（記録なし）") : MinutesSeconds(bestSeconds, 10);
    return tr("ゾルテパズル　クォーベルワ　%1%2").arg(QString::fromStdString(puzzleName), best);
}

QString TDisplayText::CountFailedTip(const QString& reason)
{
    if (reason.isEmpty()) return tr("解の数を数えられませんでした");
    return tr("解の数を数えられませんでした：%1").arg(reason);
}

} // namespace quarvel
