#include "hint_text.h"

namespace quarvel {

QString THintText::Reason(TReasonKind kind, int clue, bool line)
{
    const QString digit = QString::number(clue);
    switch (kind) {
    case rkClueHasItsLines:
        if (clue == 0) return tr("0のまわり：0の辺に線は来ない");
        return tr("数字は満たされた：この%1のまわりの線はもうそろった").arg(digit);
    case rkClueNeedsTheRest:
        return tr("数字の残り：この%1は×をもう置けない").arg(digit);
    case rkDotHasTwoLines:
        return tr("点の線は二本まで：この点にはもう二本");
    case rkLineGoesOn:
        return tr("線の続き：この点の線はここにしか進めない");
    case rkDeadEnd:
        return tr("行き止まり：線を引くと抜け出せない");
    case rkNoSmallLoop:
        return tr("小さな輪：線を引くと答えでない輪が閉じる");
    case rkLoopDone:
        return tr("輪の完成：ほかの辺に線は来ない");
    case rkAdjacentThrees:
        return tr("隣り合う3：並んだ二つの3から");
    case rkDiagonalThrees:
        return tr("斜めの3：斜めに並んだ二つの3から");
    case rkClueCorner:
        return tr("%1の角：この%1の角の線の通り方から").arg(digit);
    case rkNearby:
        return tr("近くの数字と点：印の数字と点をあわせると");
    case rkInsideOutside:
        return tr("内と外：両側のマスが輪の内か外かから");
    case rkTrial:
        break;
    }
    if (line) return tr("試すと矛盾：ここに線を引かないと，先で行き詰まる");
    return tr("試すと矛盾：ここに線を引くと，先で行き詰まる");
}

QString THintText::MoveLine(const QString& level, const QString& reason, bool line)
{
    return tr("［%1］%2 → %3．もう一度押すと打ちます．")
        .arg(level, reason, line ? tr("線を引く") : tr("線を引かない"));
}

} // namespace quarvel
