#include "display_text.h"

namespace quarvel {

QString TDisplayText::ProgramName()
{
    return tr("ゾルテパズル　クォーベルワ");
}

QString TDisplayText::TimeText(int32_t seconds)
{
    return tr("%1分%2秒").arg(seconds / 60, 4).arg(seconds % 60, 2);
}

QString TDisplayText::CaptionText(const std::string& puzzleName, int32_t bestSeconds)
{
    const QString best = tr("%1分%2秒").arg(bestSeconds / 60, 10).arg(bestSeconds % 60, 2);
    return tr("ゾルテパズル　クォーベルワ　%1%2").arg(QString::fromStdString(puzzleName), best);
}

QString TDisplayText::CountFailedTip(const QString& reason)
{
    if (reason.isEmpty()) return tr("解の数を数えられませんでした");
    return tr("解の数を数えられませんでした：%1").arg(reason);
}

} // namespace quarvel
