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

QString THintText::SuppositionLine(const QString& level, bool line, int steps)
{
    const QString supposed = line ? tr("線") : tr("空白");
    return tr("［%1］この辺が%2だと仮定すると，%3手で矛盾します．もう一度押すと一手ずつ見せます．")
        .arg(level, supposed, QString::number(steps));
}

QString THintText::StepLine(int step, int steps, const QString& reason, bool line)
{
    return tr("仮定から %1/%2 手目：%3 → %4．もう一度押すと次へ．")
        .arg(QString::number(step), QString::number(steps), reason, line ? tr("線になる") : tr("線は来ない"));
}

QString THintText::FailureLine(TFailureKind kind, int clue, bool moveIsLine, bool marked)
{
    const QString digit = QString::number(clue);
    QString failure;
    switch (kind) {
    case fkClueTooMany:
        failure = tr("この%1の線が多すぎる").arg(digit);
        break;
    case fkClueUnmet:
        failure = tr("この%1の線が足りなくなる").arg(digit);
        break;
    case fkDotBranches:
        failure = tr("この点に線が三本来る");
        break;
    case fkDeadEnd:
        failure = tr("線がこの点で行き止まる");
        break;
    case fkSmallLoop:
        failure = tr("答えでない小さな輪が閉じる");
        break;
    case fkNearby:
        failure = marked ? tr("印の数字と点は，答えでない輪を閉じずには同時に満たせない")
                         : tr("近くの数字と点を同時には満たせない");
        break;
    case fkInsideOutside:
        failure = tr("輪の内と外が決められない");
        break;
    case fkColours:
        failure = tr("印のマスを順に回ると，輪の内と外が合わない");
        break;
    case fkCutOff:
        failure = tr("線が二つに切り離され，一つの輪にならない");
        break;
    }
    return tr("矛盾：%1．だからこの辺は%2です．もう一度押すと打ちます．")
        .arg(failure, moveIsLine ? tr("線") : tr("空白"));
}

} // namespace quarvel
