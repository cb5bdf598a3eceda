#include "technique_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace quarvel {

namespace {

struct TWords {
    std::string_view Id;
    const char* Name;
    const char* Explanation;
};

// By the catalogue's Ids; a technique without words here is named by its Id.
constexpr TWords kWords[] = {
    {"zero", QT_TRANSLATE_NOOP("TTechniqueText", "0のまわり"),
        QT_TRANSLATE_NOOP("TTechniqueText", "0のまわりの4辺には線が1本も来ない．")},
    {"clue-full", QT_TRANSLATE_NOOP("TTechniqueText", "満たされた数字"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "数字のまわりの線が数字と同じ本数になったら，残りの辺には線は来ない．")},
    {"clue-needs-rest", QT_TRANSLATE_NOOP("TTechniqueText", "残りは全部線"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "線の来ない辺が（4 − 数字）本になったら，残りの辺はすべて線になる．")},
    {"dot-full", QT_TRANSLATE_NOOP("TTechniqueText", "点の二本"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "点には線が0本か2本しか来ない．2本来た点のほかの辺には線は来ない．")},
    {"line-goes-on", QT_TRANSLATE_NOOP("TTechniqueText", "線の続き"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "線は点で途切れない．線の来た点に進める辺が一つしかなければ，線はそこへ進む．")},
    {"dead-end", QT_TRANSLATE_NOOP("TTechniqueText", "行き止まり"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "ほかに進める辺のない点へ線を引くと，そこで行き止まる．だからこの辺には線は来ない．")},
    {"closed-pocket", QT_TRANSLATE_NOOP("TTechniqueText", "袋小路"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "出口が一つしかない点の集まりには，線は入れても出られない．だからその出口には線は来ない．")},
    {"small-loop", QT_TRANSLATE_NOOP("TTechniqueText", "早すぎる輪"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "ここに線を引くと輪が閉じるが，ほかの線や満たされていない数字が残っている．答えの輪は一つなので，"
            "まだ閉じない．")},
    {"loop-done", QT_TRANSLATE_NOOP("TTechniqueText", "輪の完成"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "輪が閉じてすべての数字が満たされたら，残りの辺には線は来ない．")},
    {"three-in-corner", QT_TRANSLATE_NOOP("TTechniqueText", "隅の3"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "盤の隅の3は，隅の二辺が線になる．隅の点から線が進める道はその二辺しかない．")},
    {"one-in-corner", QT_TRANSLATE_NOOP("TTechniqueText", "隅の1"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "盤の隅の1は，隅の二辺に線が来ない．片方だけでは隅の点で行き止まり，両方では2本になる．")},
    {"two-in-corner", QT_TRANSLATE_NOOP("TTechniqueText", "隅の2"),
        QT_TRANSLATE_NOOP("TTechniqueText", "盤の隅の2の隣では，縁に沿った辺が線になる．")},
    {"three-crossed-corner", QT_TRANSLATE_NOOP("TTechniqueText", "閉じた角の3"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "3の角の点で外側の二辺に線が来ないなら，その角をはさむ3の二辺は線になる．")},
    {"one-crossed-corner", QT_TRANSLATE_NOOP("TTechniqueText", "閉じた角の1"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "1の角の点で外側の二辺に線が来ないなら，その角をはさむ1の二辺にも線は来ない．")},
    {"two-crossed-corners", QT_TRANSLATE_NOOP("TTechniqueText", "閉じた角の2"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "2の閉じた角の二辺はそろって線か，そろって空．反対の角の二辺も同じで，そこの外側の一辺が空ならも"
            "う一辺も空になる．")},
    {"three-line-into-corner", QT_TRANSLATE_NOOP("TTechniqueText", "3の角に入る線"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "線が3の角に入ってきたら，3の反対側の二辺は線になり，その角のもう一つの外側の辺には線は来ない"
            "．")},
    {"one-line-into-corner", QT_TRANSLATE_NOOP("TTechniqueText", "1の角に入る線"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "線が1の角に入り，ほかへ抜けられないなら，線は1の辺を通る．だから1の反対側の二辺には線は来ない"
            "．")},
    {"two-line-through", QT_TRANSLATE_NOOP("TTechniqueText", "2を抜ける線"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "2の角に入った線は2の辺を1本通り，反対の角から出る．そこで出口の一方が空なら，もう一方が線になる"
            "．")},
    {"adjacent-3s", QT_TRANSLATE_NOOP("TTechniqueText", "隣り合う3"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "並んだ二つの3は，間の辺と両外側の辺が線になり，間の辺の延長には線は来ない．")},
    {"diagonal-3s", QT_TRANSLATE_NOOP("TTechniqueText", "斜めの3"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "斜めに並んだ二つの3は，それぞれ相手から遠い角の二辺が線になる．")},
    {"diagonal-3s-with-2s", QT_TRANSLATE_NOOP("TTechniqueText", "2をはさむ斜めの3"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "斜めに並ぶ3と3の間に2が並んでいても，両端の3の遠い角の二辺は線になる．")},
    {"three-next-to-zero", QT_TRANSLATE_NOOP("TTechniqueText", "0の隣の3"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "0の隣の3は，0と接しない三辺が線になり，線は0を避けて外へ続く．")},
    {"one-one-diagonal", QT_TRANSLATE_NOOP("TTechniqueText", "斜めの1と1"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "1の遠い側の二辺が空なら，その線は斜めの1との間の点を通る．すると斜めの1の遠い側の二辺にも線は来"
            "ない．")},
    {"three-one-diagonal", QT_TRANSLATE_NOOP("TTechniqueText", "斜めの3と1"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "1の遠い側の二辺が空なら，1の線は3との間の点に来る．すると3の遠い角の二辺は線になる．")},
    {"three-two-closed-corner", QT_TRANSLATE_NOOP("TTechniqueText", "3と閉じた角の2"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "2の遠い角の外側が閉じていると，2は遠い側の二辺が線，3に近い二辺は空になり，3の近い角の二辺は線に"
            "なる．")},
    {"one-one-border", QT_TRANSLATE_NOOP("TTechniqueText", "縁に並ぶ1と1"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "盤の縁に並んだ二つの1の間の辺には線は来ない．引くと縁の点で行き止まる．")},
    {"three-diagonal-zero", QT_TRANSLATE_NOOP("TTechniqueText", "斜めの0と3"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "3の角に斜めの0があると，その角の点は0の辺を使えない．だから3のその角の二辺は線になる．")},
    {"one-one-corner", QT_TRANSLATE_NOOP("TTechniqueText", "隅の1と1"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "盤の隅に1が二つ並ぶと，隅の1の線は縁から離れた辺に決まり，縁の辺と二つの間の辺には線は来ない"
            "．")},
    {"three-three-border", QT_TRANSLATE_NOOP("TTechniqueText", "縁に並ぶ3と3"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "盤の縁に並んだ3と3は，両外側の辺が線になり，間の辺の延長には線は来ない．")},
    {"one-three-border", QT_TRANSLATE_NOOP("TTechniqueText", "縁で3と並ぶ1"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "盤の縁で3の隣にある1は，3とも縁とも接しない二辺に線が来ず，3の縁の辺は線になる．")},
    {"two-one-corner", QT_TRANSLATE_NOOP("TTechniqueText", "隅の2と1"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "盤の隅の2の隣に縁に沿って1があると，まわりの線の通り方は一通りに決まる．")},
    {"three-one-corner", QT_TRANSLATE_NOOP("TTechniqueText", "隅の3と斜めの1"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "隅の3は隅の二辺が線で，反対の角から出る線は斜めの1に入る．だから1の遠い二辺には線は来ない．")},
    {"two-between-corners", QT_TRANSLATE_NOOP("TTechniqueText", "閉じた角と線の間の2"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "2の角の一つが閉じ，反対の角に外から線が来ていると，2は閉じた角の二辺が線になり，残りの二辺は空に"
            "なる．")},
    {"one-corner-line-out", QT_TRANSLATE_NOOP("TTechniqueText", "1の空いた角を過ぎる線"),
        QT_TRANSLATE_NOOP(
            "TTechniqueText", "1の角の二辺が空なら，その角に来た線は1に入れず，もう一つの外側の辺へ進む．")},
    {"three-corners", QT_TRANSLATE_NOOP("TTechniqueText", "3の角"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "3の角の点には線が0本か2本来る．3の辺の通り方と角の点でわかっていることを合わせると，この辺が決ま"
            "る．")},
    {"two-corners", QT_TRANSLATE_NOOP("TTechniqueText", "2の角"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "2の角の点には線が0本か2本来る．2の辺の通り方と角の点でわかっていることを合わせると，この辺が決ま"
            "る．")},
    {"one-corners", QT_TRANSLATE_NOOP("TTechniqueText", "1の角"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "1の角の点には線が0本か2本来る．1の辺の通り方と角の点でわかっていることを合わせると，この辺が決ま"
            "る．")},
    {"diagonal-chain", QT_TRANSLATE_NOOP("TTechniqueText", "斜めの連鎖"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "斜めに並んだ数字は，間の点を通して「ここを曲がる線は1本」「2本か0本」を次々に伝える．")},
    {"clues-round-a-dot", QT_TRANSLATE_NOOP("TTechniqueText", "点を囲む数字"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "一つの点を囲む数字を合わせて考えると，その点の線の通り方は一通りしか残らない．")},
    {"dots-round-a-cell", QT_TRANSLATE_NOOP("TTechniqueText", "マスを囲む点"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "一つのマスを囲む点はどれも線が0本か2本．それとまわりの数字を合わせると，この辺は一通りに決まる．")},
    {"colour-chain", QT_TRANSLATE_NOOP("TTechniqueText", "内と外の連鎖"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "線を越えると輪の内と外が入れ替わり，空の辺を越えても変わらない．引いた線と空の辺をたどると，両側"
            "のマスが同じ側か違う側かがわかる．")},
    {"colour-pair-at-3", QT_TRANSLATE_NOOP("TTechniqueText", "3のまわりの同じ色"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "3は隣の4マスのうち1マスとしか内外が同じにならない．隣の2マスが同じ側とわかれば，その2マスはどち"
            "らも3と反対側で，間の辺は線になる．")},
    {"colour-pair-at-1", QT_TRANSLATE_NOOP("TTechniqueText", "1のまわりの同じ色"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "1は隣の4マスのうち1マスとしか内外が違わない．隣の2マスが同じ側とわかれば，その2マスはどちらも1と"
            "同じ側で，間の辺には線は来ない．")},
    {"colour-round-a-dot", QT_TRANSLATE_NOOP("TTechniqueText", "点を囲む色"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "点を囲む4マスが内・外と交互に並ぶと，点に線が4本来てしまう．斜めの2マスが同じ側で3マス目が違うな"
            "ら，4マス目は同じ側になる．")},
    {"cut-off", QT_TRANSLATE_NOOP("TTechniqueText", "切り離された辺"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "輪はひとつながり．引いた線と線の足りない数字がみな入る，どの点でも切れずにつながった部分の外の辺"
            "は，輪が通れない．")},
    {"even-crossings", QT_TRANSLATE_NOOP("TTechniqueText", "偶数回の出入り"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "盤の外は輪の外．縁から線を何回越えたかで，マスが輪の内か外かがわかる．輪はどの領域にも偶数回出入"
            "りする．")},
};

const TWords* WordsOf(std::string_view id)
{
    const auto found
        = std::find_if(std::begin(kWords), std::end(kWords), [&](const TWords& w) { return w.Id == id; });
    return found == std::end(kWords) ? nullptr : found;
}

} // namespace

QString TTechniqueText::Name(std::string_view id)
{
    const TWords* words = WordsOf(id);
    return words ? QCoreApplication::translate("TTechniqueText", words->Name)
                 : QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

QString TTechniqueText::Explanation(std::string_view id)
{
    const TWords* words = WordsOf(id);
    return words ? QCoreApplication::translate("TTechniqueText", words->Explanation) : QString();
}

} // namespace quarvel
