#include "help_sections.h"

#include "command_actions.h"

#include <QAction>
#include <QKeySequence>

namespace quarvel {

namespace {

struct TPage {
    const char* Title;
    const char* Html;
    const char* More = nullptr; // a paragraph of its own, translated on its own
};

const TPage kRules {QT_TRANSLATE_NOOP("THelpSections", "遊び方"),
    QT_TRANSLATE_NOOP("THelpSections",
        "<p>盤はマスの集まりで，マスの角を点と呼びます．点と点の間の辺のいくつかに線を引いて，"
        "次の決まりを守る輪を一つ作ります．</p>"
        "<ul><li>線は全部つながって，一つの閉じた輪になる．</li>"
        "<li>輪は交わらず，枝分かれもしない：どの点にも線は 0 本か 2 本．</li>"
        "<li>数の書いてあるマスは，四つの辺のうちちょうどその数だけに線が引かれる．</li>"
        "<li>数のないマスの辺には，いくつ線があってもよい．</li></ul>"
        "<p>きちんとした問題の答えは一つだけで，当て推量なしにたどり着けます．"
        "全部の数が満たされ，線が一つの輪になると，時計が止まってお祝いが出ます．</p>")};

const TPage kMouse {QT_TRANSLATE_NOOP("THelpSections", "マウス"),
    QT_TRANSLATE_NOOP("THelpSections",
        "<ul><li><b>左クリック</b>：細い辺に線を引く．×の辺は細い辺に戻す．</li>"
        "<li><b>右クリック</b>：細い辺を×にする（線が来ないという印）．線は細い辺に戻す．</li>"
        "<li><b>中クリック</b>：まだ決めていない辺を全部×にする．一手戻るで一度に戻せます．</li>"
        "<li><b>ドラッグ</b>：押したまま動かすと，通った空の辺に線を引く（右ボタンなら×）．"
        "一筆で一手です．決まりに反する辺があれば，そこで止まります．</li>"
        "<li><b>線の上で左ボタンを押している間</b>：その線につながる線が全部赤くなる．</li>"
        "<li><b>Ctrl を押しながらドラッグ</b>：盤を動かす．<b>ホイール</b>で上下に，"
        "<b>Shift＋ホイール</b>で左右に動き，<b>Ctrl＋ホイール</b>でマウスの所を中心に拡大・縮小します．"
        "左端のつまみでも拡大・縮小できます．</li></ul>"
        "<p>決まりに反する線（点に 3 本目の線，もう満たされた数の隣の線）は引けません．"
        "その辺と，止めた点か数が誤りの色で光り，盤の上の行に理由が出ます．</p>"
        "<p>問題編集では，マスをクリックすると数の候補が出るので，そこから選びます．</p>")};

const TPage kNewGames {QT_TRANSLATE_NOOP("THelpSections", "新しいゲーム"),
    QT_TRANSLATE_NOOP("THelpSections",
        "<p><b>新しいゲーム</b>（N，ゲームメニュー）は，前に選んだ大きさとレベル"
        "（初めは 10×10 の普通）で問題を作り，パズル実行の盤に置きます．<b>開始</b>（S）で時計が動きます．"
        "手を打ったゲームの途中なら先に確かめますが，作っただけでまだ打っていない問題なら何も聞きません．</p>"
        "<p><b>自動作成</b>（Shift＋N）は，大きさ（縦横それぞれ 1～125 マス）とレベルを選んでから作ります："
        "易しい，普通，難しい，超難．どの問題も答えは一つで，そのレベルの推理だけで解け，"
        "一つ下のレベルでは解けません．作っている間も窓は使えて，取り消すこともできます．</p>"
        "<p>数字を置くマスの並びの対称性も選べます：点対称（初めはこれ．出版される問題の多くと同じ），"
        "90度回転対称，左右対称，上下対称，上下左右対称，対角線対称，なし．数字そのものは答えから決まり，"
        "対称に並んだマスの組のどれを除いても，そのレベルでは解けなくなります．</p>"
        "<p>作った問題の名前は数から決まるので，同じ問題の記録は同じ名前で残ります．"
        "<b>開く</b>（Ctrl＋O）で，ファイルの問題や保存したゲームも遊べます．</p>")};

const TPage kHints {QT_TRANSLATE_NOOP("THelpSections", "ヒントと表示"),
    QT_TRANSLATE_NOOP("THelpSections",
        "<p><b>ヒント</b>（H，ゲームメニュー）は，今の盤を問題の答えと比べます．"
        "答えと合わない線や×があれば，それを示して数だけ言います（何が正しいかは言いません）．"
        "なければ，いちばん易しい推理で決まる次の辺を示し，その推理が見る数と点に印をつけて，"
        "盤の下の行にレベルと理由を書きます．もう一度押すか Enter で，その手を打ちます．"
        "試さないと決まらない手では，まずこの辺をどちらと仮定するかを書き，押すたびに仮定から続く手を"
        "一手ずつ別の色で描いて，最後に矛盾する所を示します．その次に押すと手を打ちます．"
        "打つまで盤は変わりません．"
        "ヒントの助けで解いたゲームには，お祝いは出ますが記録は残りません．</p>"
        "<p><b>テクニック</b>（Shift＋F1，ヘルプメニュー）は，解き方のテクニックを易しいものから順に，"
        "盤の一部を描いた前と後の図と，なぜそうなるかの説明で見せます．"
        "ヒントの行に<b>図解</b>があれば，その手を決めたテクニックのページを開きます．</p>"
        "<p><b>一手戻る</b>（Ctrl＋Z）は一手を，中クリックの×なら全部を一度に戻します．"
        "<b>一手進む</b>（Ctrl＋Y）は，戻した手をもう一度打ちます．</p>"
        "<p><b>表示</b>メニュー：</p>"
        "<ul><li><b>誤りを表示</"
        "b>：もう満たせない数，行き場のない線の端，答えになりえない閉じた輪を示します．</li>"
        "<li><b>内外を表示</b>：自分の線と×から輪の内か外かが決まるマスに色をつけます．</li>"
        "<li><b>見やすい色</b>：白地に黒い線と，色覚の違いがあっても見分けやすい色で描きます．</li>"
        "<li><b>×を表示</b>：×にした辺に小さな×を描きます（ふだん×の辺は何も描かれず，消えて見えます）．"
        "ヒントは，誤って×にした辺と×にすべき辺を，いつも大きな×で示します．</li></ul>"
        "<p><b>仮定を始める</b>（T）からの手は仮の手で，段ごとの色で描かれます．仮定の中でまた仮定を始められます．"
        "<b>仮定を確定</b>（K）でその手は一つ外の段の手になり，<b>仮定を破棄</b>（Shift＋T）でまとめて取り消します"
        "（一手進むで仮定ごと戻せます）．仮定の中の一手戻すは，その仮定の始めまでです．"
        "仮定の中で輪が閉じても，全部の仮定を確定するまで解いたことになりません．"
        "ゲームの保存は仮の手を書かないので，確定するか破棄するかを先に尋ねます．"
        "終了の時に残すゲームは，仮定もそのまま残します．</p>"
        "<p><b>正しい局面まで戻す</b>（R）は，答えと合わない最初の手より後を一度に取り消し，"
        "戻した手の数を盤の下の行で知らせます．一手進むでやり直せます．ヒントを使ったことになります．</p>")};

const TPage kCodes {QT_TRANSLATE_NOOP("THelpSections", "コード"),
    QT_TRANSLATE_NOOP("THelpSections",
        "<p>このパズルの問題は短いコードでもやりとりされます：Web の問題エディタの URL"
        "（https://puzz.link/p?slither/…，pzv.jp/p.html?slither/…）と，"
        "ポータブル・パズル集のゲーム ID（10x10t0:…）です．"
        "コードをコピーして<b>貼り付け</b>（Ctrl＋V）を押すと，その画面の<b>開く</b>と同じように開きます．"
        "誤ったコードは，どこがどう誤っているかを言って断り，盤はそのままです．</p>"
        "<p>問題編集の<b>コード</b>（Ctrl＋Shift＋C）は，問題の URL をクリップボードに写し，"
        "ゲーム ID "
        "といっしょに見せます．問題のファイルや，コードを書いたテキストを窓に落としても開きます．</p>")};

const TPage kEditor {QT_TRANSLATE_NOOP("THelpSections", "問題の編集"),
    QT_TRANSLATE_NOOP("THelpSections",
        "<p><b>問題編集</b>（Ctrl＋1）で<b>新規</b>を押して大きさを選ぶか，"
        "<b>大きさを指定して新規</b>（Ctrl＋N）で縦と横のマスの数を決めます．"
        "マスをクリックして，出てくる候補から数を選びます．キーなら，矢印でマスのカーソルを動かし，"
        "0～3 で数を入れ，Delete か Space で消します．</p>"
        "<p>数を変えるたびに，ボタンの下に答えの数が出ます（後ろで数えます）："
        "解：一意（とそのレベル），解：複数，解：なし．複数のときは<b>違いを表示</b>で，"
        "二つの答えの違う辺を見せます．解：一意の上にポインタを置くと，難しさの点数が出ます："
        "0～499 で，レベルごとに 100 点の幅（易しいは 0～99，普通は 100～199…）があり，"
        "その中で大きいほど強い推理を多く使います．</p>"
        "<p><b>表示</b>メニューの<b>対称の目安（問題編集）</b>で対称性を選ぶと，数のあるマスと対になるのに"
        "まだ数のないマスが枠で示されます．数を置くのは作者です．</p>"
        "<p>答えの数が分かると，その下の<b>補助</b>が後ろで提案を探し，"
        "盤に印をつけて，盤の下の行で説明します．"
        "解：複数なら，<b>解1</b>か<b>解2</b>（違いを表示の二つの答え）に合わせて，"
        "解が一つになる最も少ない数を盤に色の数字で示します．"
        "解：なしなら，同時には成り立たない最小の数の組を誤りの色の枠で示します．"
        "解：一意なら，外しても解が一つのままで，"
        "選んだレベル（初めはその問題のレベル）までの推論で解ける数を斜線の枠で示します．"
        "どれも対称の目安の対称性を保ちます．"
        "<b>手掛かりを足す</b>か<b>手掛かりを外す</b>（Ctrl＋Shift＋A）を押すまで，"
        "盤は変わりません．数を変えると提案は消え，探し直します．</p>"
        "<p>問題編集の<b>元に戻す</b>（Ctrl＋Z）は数の変更を一つ戻し，"
        "<b>やり直す</b>（Ctrl＋Y，Ctrl＋Shift＋Z）は戻した変更をもう一度します"
        "（ゲームメニューにもあります）．補助の提案は全部で一つの変更です．"
        "新規，開く，貼り付け，自動作成で，戻せる変更はなくなります．"
        "保存した時の数に戻れば，保存済みに戻ります．</p>"
        "<p><b>保存</b>は問題を書き，同じフォルダに CrossCheck.txt（行と列ごとの数の個数）も書きます．</p>")};

const TPage kFiles {QT_TRANSLATE_NOOP("THelpSections", "記録とファイル"),
    QT_TRANSLATE_NOOP("THelpSections",
        "<p>解けると時計が止まり，そのゲームを最後に開いたか保存したフォルダの RecQuarvel.txt に"
        "記録が書かれ，解いた盤が「名前_Kotae.txt」になります．記録のファイルは最初の記録が作ります．"
        "同じフォルダで二つの窓が同時に遊んでも，どちらの記録も失われません．</p>"
        "<p>パズル実行の<b>保存</b>（Ctrl＋S）は，ゲームを手順ごと書きます．"
        "時計が動いていれば先に中断します．<b>開く</b>は問題も保存したゲームも開きます．"
        "ファイルはいつも全部を一度に書くので，保存に失敗しても前のファイルはそのまま残ります．</p>"
        "<p>ゲームの途中で終わると，そのゲームはプログラムのデータフォルダに残り，次の起動で続けられます．"
        "言語，表示，拡大率，窓の位置，ファイルを選んだフォルダ，自動作成の選択も次の起動まで覚えています．</"
        "p>"),
    QT_TRANSLATE_NOOP("THelpSections",
        "<p><b>印刷</b>（Ctrl＋P）と<b>画像に書き出す</b>（Ctrl＋E）は，"
        "どちらの画面でもゲームメニューにあり，盤の問題を名前とレベルの題をつけて紙か画像にします"
        "（数だけで，打った手は入りません）．先に，答えの線も描くかと，色を<b>見やすい色</b>"
        "（白地に黒い線．紙に向きます）にするか盤の色にするかを選びます．"
        "印刷はシステムの印刷ダイアログから，プリンタがなければ PDF のファイルに出せます．"
        "画像は，ファイルの名前の終わりで PNG，SVG，PDF のどれかになり，保存と同じく全部を一度に書きます．"
        "答えを描くときは先に答えを探します（中止できます）．答えがちょうど一つでない問題ならそう言って，"
        "何も出しません．ゲームの途中で答えを描いたときは，ヒントを使ったのと同じで記録は残りません．"
        "時計が動いていれば先に中断します．</p>")};

// Keys of the board, which belong to no command.
const char* const kBoardKeys[][2] = {
    {QT_TRANSLATE_NOOP("THelpSections", "矢印"),
        QT_TRANSLATE_NOOP("THelpSections",
            "ゲームと問題編集では，初めの一回でカーソルを出し，次からそれを動かす．ほかでは盤を動かす")},
    {QT_TRANSLATE_NOOP("THelpSections", "Shift＋矢印"),
        QT_TRANSLATE_NOOP("THelpSections", "盤を 10 マスずつ動かす")},
    {"Esc", QT_TRANSLATE_NOOP("THelpSections", "カーソルを隠し，次のゲームか画面まで矢印を盤の移動に戻す")},
    {"Space",
        QT_TRANSLATE_NOOP("THelpSections",
            "ゲームでは，カーソルの辺の左クリック（線の上で押している間は，つながる線を赤く）．"
            "問題編集では，数を消す")},
    {"X", QT_TRANSLATE_NOOP("THelpSections", "カーソルの辺の右クリック")},
    {"A", QT_TRANSLATE_NOOP("THelpSections", "中クリック：まだ決めていない辺を全部×にする")},
    {"0, 1, 2, 3", QT_TRANSLATE_NOOP("THelpSections", "問題編集で，カーソルかマウスのマスの数")},
    {"Del", QT_TRANSLATE_NOOP("THelpSections", "問題編集で，カーソルかマウスのマスの数を消す")},
    {"Enter", QT_TRANSLATE_NOOP("THelpSections", "示されているヒントの手を打つ")},
};

// A key of both panels does what its panel's command does; each is told with its panel.
QString InPanel(TCommand command)
{
    const bool editing = command == TCommand::Open || command == TCommand::Paste || command == TCommand::Save;
    return (editing ? THelpSections::tr("問題編集：") : THelpSections::tr("パズル実行："))
        + TCommandActions::Description(command);
}

QString Row(const QString& keys, const QString& what)
{
    return QStringLiteral("<tr><td style=\"padding-right: 12px\"><b>%1</b></td><td>%2</td></tr>")
        .arg(keys.toHtmlEscaped(), what.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

} // namespace

QString THelpSections::KeysPage(const TCommandActions& commands)
{
    // Commands of both panels share a key; each such key is one row saying both.
    QStringList keyTexts, whats;
    std::vector<TCommand> firsts;
    for (int i = 0; i < kCommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        QStringList keys;
        for (const QKeySequence& key : commands.Action(command)->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        if (keys.isEmpty()) continue;
        const QString keyText = keys.join(QStringLiteral(", "));
        const qsizetype row = keyTexts.indexOf(keyText);
        if (row >= 0) {
            whats[row] = InPanel(firsts[row]) + QLatin1Char('\n') + InPanel(command);
            continue;
        }
        keyTexts << keyText;
        whats << TCommandActions::Description(command);
        firsts.push_back(command);
    }
    QString rows;
    for (qsizetype row = 0; row < keyTexts.size(); ++row)
        rows += Row(keyTexts[row], whats[row]);
    rows += Row(
        QStringLiteral("%1, %2").arg(QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText),
            QKeySequence(Qt::CTRL | Qt::Key_2).toString(QKeySequence::NativeText)),
        tr("問題編集の画面，パズル実行の画面"));
    for (const auto& [keys, what] : kBoardKeys)
        rows += Row(tr(keys), tr(what));
    return tr("<p>どのコマンドのキーも，ボタンの説明とメニューに出ています．"
              "Tab で右の列のボタンに移り，Space か Enter でそのボタンを押せます．</p>")
        + QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(rows)
        + tr("<p>辺のカーソルはペンのように進みます：辺に沿った矢印はその向きの次の辺へ，"
             "辺を横切る矢印は，向かっている先の点で，その向きに出る辺へ曲がります．"
             "盤はカーソルについて動きます．問題編集のカーソルはマスです．</p>");
}

std::vector<THelpSections::TSection> THelpSections::Sections(const TCommandActions& commands)
{
    std::vector<TSection> sections;
    const auto add = [&](const TPage& page) {
        sections.push_back({tr(page.Title), tr(page.Html) + (page.More ? tr(page.More) : QString())});
    };
    add(kRules);
    add(kMouse);
    sections.push_back({tr("キー"), KeysPage(commands)});
    for (const TPage* page : {&kNewGames, &kHints, &kCodes, &kEditor, &kFiles})
        add(*page);
    return sections;
}

} // namespace quarvel
