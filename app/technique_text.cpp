#include "technique_text.h"

#include <algorithm>
#include <array>

namespace quarvel {

namespace {

struct TWords {
    std::string_view Id;
    const char* Name;
    const char* Explanation;
};

// One entry for each technique of the catalogue, in its order.
constexpr std::array kWords {
    TWords {"zero", QT_TRANSLATE_NOOP("TTechniqueText", "0のまわり"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "0のマスのまわりには線が一本も来ません．四つの辺をすべて×にできます．"
            "まわりの点から出られる向きが減るので，ここから次の手が見つかることがよくあります．")},
    TWords {"adjacent-3s", QT_TRANSLATE_NOOP("TTechniqueText", "隣り合う3"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "3が二つ隣り合うと，間の辺と両外側の辺は線です．間の辺が線でなければ，"
            "二つの3は残りの三辺ずつで，二マスだけを囲む小さな輪を閉じてしまいます．"
            "外側の辺のない3は，上下の辺で間の辺の両端の点をふさぎ，隣の3に二辺しか残しません．"
            "間の辺の延長は，その点に線が三本集まるので×です．")},
    TWords {"diagonal-3s", QT_TRANSLATE_NOOP("TTechniqueText", "斜めの3"),
        QT_TRANSLATE_NOOP("TTechniqueText",
            "3が角で接すると，外側の角の二辺はどちらも線です．外側の辺が一つでも線でなければ，"
            "その3の残りの三辺のうち二辺が接する点で出会い，その点をふさぎます．"
            "すると，もう一方の3は接する点の側の二辺を使えず，三本目の線を持てません．")},
};

const TWords* WordsOf(std::string_view id)
{
    const auto at = std::find_if(kWords.begin(), kWords.end(), [&](const TWords& w) { return w.Id == id; });
    return at == kWords.end() ? nullptr : &*at;
}

} // namespace

QString TTechniqueText::Name(std::string_view id)
{
    const TWords* words = WordsOf(id);
    return words ? tr(words->Name) : QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

QString TTechniqueText::Explanation(std::string_view id)
{
    const TWords* words = WordsOf(id);
    return words ? tr(words->Explanation) : QString();
}

} // namespace quarvel
