#include "help_text.h"

#include <QStringList>

namespace quarvel {

namespace {

// The indent stays out of the text, so that a translation need not repeat it.
struct THelpLine {
    int indent;
    const char* text;
};

const THelpLine kHelpLines[THelpText::kLineCount] = {
    {0, ""},
    {0, ""},
    {4, QT_TRANSLATE_NOOP("THelpText", "ゾルテパズル　クォーベルワ")},
    {6,
        QT_TRANSLATE_NOOP(
            "THelpText", "(1) マスの細い境界線のいくつかを太い線に変えて全体で１つの輪にする。")},
    {6, QT_TRANSLATE_NOOP("THelpText", "(2) 太線は交差したり枝分かれしない。")},
    {6, QT_TRANSLATE_NOOP("THelpText", "(3) 数が書いてあるマスの境界線は，その数だけ太くする。")},
    {6, QT_TRANSLATE_NOOP("THelpText", "(4) 数が書いてないマスの境界線はいくつ太くするかわからない。")},
    {0, ""},
    {4, QT_TRANSLATE_NOOP("THelpText", "問題作成の操作")},
    {6,
        QT_TRANSLATE_NOOP(
            "THelpText", "(1) マスの中を左クリックすると，そこに入れる数の候補が現れるので選ぶ。")},
    {0, ""},
    {4, QT_TRANSLATE_NOOP("THelpText", "パズル実行時の操作")},
    {6,
        QT_TRANSLATE_NOOP(
            "THelpText", "(1) 細い境界線を左クリックすると，太線になる（右クリックで元に戻る）。")},
    {6,
        QT_TRANSLATE_NOOP(
            "THelpText", "(2) 細い境界線を右クリックすると，線が消える（左クリックで元に戻る）。")},
    {10, QT_TRANSLATE_NOOP("THelpText", "不要の線を消す必要はないが，消すと考えやすい。")},
    {6, QT_TRANSLATE_NOOP("THelpText", "(3) 太線をクリックすると，それと連結している太線の色が変わる。")},
    {0, ""},
    {4, QT_TRANSLATE_NOOP("THelpText", "画面の操作")},
    {6, QT_TRANSLATE_NOOP("THelpText", "(1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。")},
    {6, QT_TRANSLATE_NOOP("THelpText", "(2) ↑↓キーを押すと上下に，←→キーを押すと左右に移動する。")},
    {6, QT_TRANSLATE_NOOP("THelpText", "(3) Shiftきーを押しながら↑↓←→キーを押すと大幅に移動する。")},
    {6, QT_TRANSLATE_NOOP("THelpText", "(4) Ctrlキーを押しながらドラッグすると盤面が移動する。")},
    {0, ""},
    {1, ""},
    {1, ""},
    {1, ""},
    {1, ""},
    {1, ""},
    {1, ""},
    {1, ""},
};

} // namespace

QString THelpText::Text()
{
    QStringList lines;
    for (const THelpLine& line : kHelpLines)
        lines << QString(line.indent, QLatin1Char(' ')) + (*line.text ? tr(line.text) : QString());
    return lines.join(QLatin1Char('\n'));
}

} // namespace quarvel
