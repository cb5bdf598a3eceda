<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>TCommandActions</name>
    <message>
        <location filename="../app/command_actions.cpp" line="+28"/>
        <source>問題のファイルを開きます</source>
        <translation>Opens a puzzle file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クリップボードのパズルのコードかファイルを問題として開きます</source>
        <translation>Opens the puzzle code or file on the clipboard as a puzzle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大きさを選んで，空の盤を作ります</source>
        <translation>Makes an empty board of the size you choose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>縦と横のマスの数（1～125）を決めて，空の盤を作ります</source>
        <translation>Makes an empty board of any number of rows and columns (1 to 125)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大きさを指定して新規…</source>
        <translation>New board of any size…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>大きさとレベルを選んで，問題を自動で作ります</source>
        <translation>Makes a puzzle of the size and level you choose</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>問題をファイルに保存します</source>
        <translation>Saves the puzzle to a file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題をコード（URL とゲームID）にして，URL をクリップボードに写します</source>
        <translation>Gives the puzzle as codes (a URL and a game ID) and copies the URL to the clipboard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>問題か保存したゲームを開きます</source>
        <translation>Opens a puzzle or a saved game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クリップボードのパズルのコードかファイルを開きます</source>
        <translation>Opens the puzzle code or file on the clipboard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前回と同じ大きさとレベルの問題を作り，開始を待ちます</source>
        <translation>Makes a puzzle of the last size and level chosen, ready for Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新しいゲーム</source>
        <translation>New game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最初から解き始めます</source>
        <translation>Starts solving from the beginning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中断したゲームを続けます</source>
        <translation>Continues the paused game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一手戻します</source>
        <translation>Takes back one move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>戻した手をもう一度打ちます</source>
        <translation>Makes again the move taken back</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app/form_main.cpp" line="+171"/>
        <source>一手進む</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仮定を始めます．これからの手は仮の手として，段ごとの色で描きます</source>
        <translation>Starts a trial: the moves from now on are a guess, drawn in the colour of its level</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>仮定を始める</source>
        <translation>Start trial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今の仮定の手を，一つ外の段の手にします</source>
        <translation>Keeps the current trial: its moves join the level around it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仮定を確定</source>
        <translation>Keep trial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今の仮定の手をまとめて取り消します（一手進むで戻せます）</source>
        <translation>Throws away every move of the current trial at once (Redo gives them back)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>仮定を破棄</source>
        <translation>Throw away trial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>答えと合わない最初の手より後を，まとめて取り消します（ヒントを使ったことになります）</source>
        <translation>Takes back the moves from the first one that disagrees with the answer (counts as a hint)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正しい局面まで戻す</source>
        <translation>Rewind to last sound position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>次の一手か誤りの数を示します．もう一度押すと（Enter でも）その手を打ちます</source>
        <translation>Shows the next move or how many mistakes there are; press again (or Enter) to make that move</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>補助の提案（盤の上の印）のとおりに手掛かりを足すか外します．元に戻すで一度に戻せます</source>
        <translation>Adds or removes the clues the assistant proposes (marked on the board); Undo takes them all back at once</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>時計を止めてゲームを中断します</source>
        <translation>Stops the clock and pauses the game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ゲームを手順ごとファイルに保存します</source>
        <translation>Saves the game with its moves to a file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>盤の問題を，答えを入れても入れなくても，印刷します</source>
        <translation>Prints the puzzle on the board, with its answer or without</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の問題を PNG，SVG か PDF の画像のファイルに書き出します</source>
        <translation>Writes the puzzle on the board to a PNG, SVG or PDF image file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>画像に書き出す…</source>
        <translation>Export image…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>遊び方と操作の説明を開きます（ボタンを押している間は，要点を盤の上に表示します）</source>
        <translation>Opens the help on the rules and every control (held, the button shows a summary over the board)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解き方のテクニックを，盤の図と理由で一つずつ見ます</source>
        <translation>Shows the techniques of solving one by one, each with pictures of the board and why it holds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>テクニック</source>
        <translation>Techniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>プログラムを終了します</source>
        <translation>Quits the program</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="+15"/>
        <source>線を引いて一つの輪を作るパズル</source>
        <translation>Draw one closed loop around the number clues</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この起動での画面の言語：ja（日本語）か en（英語）。ないときは画面で選んだ言語，それもなければシステムの言語に従う。</source>
        <translation>Language of the window for this run: ja (Japanese) or en (English). Without it, the language chosen in the window, else the system&apos;s.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--lang には ja か en を指定してください（“%1”は使えません）</source>
        <translation>--lang takes ja or en, not “%1”</translation>
    </message>
</context>
<context>
    <name>TDisplayText</name>
    <message>
        <location filename="../app/display_text.cpp" line="+19"/>
        <source>ゾルテパズル&#x3000;クォーベルワ</source>
        <translation>Quarvel</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&#x3000;（記録なし）</source>
        <translation> (no record yet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ゾルテパズル&#x3000;クォーベルワ&#x3000;%1%2</source>
        <translation>Quarvel — %1%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>解の数を数えられませんでした</source>
        <translation>The answers could not be counted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解の数を数えられませんでした：%1</source>
        <translation>The answers could not be counted: %1</translation>
    </message>
</context>
<context>
    <name>TErrorText</name>
    <message>
        <location filename="../app/error_text.cpp" line="+161"/>
        <source>プログラムの内部の検査で止まりました：%1</source>
        <translation>An inner check of the program stopped this: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>原因の分からないエラーです．</source>
        <translation>An error of unknown cause.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>メモリーが足りません．</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>思いがけないエラーです：%1</source>
        <translation>An unexpected error: %1</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>そのようなファイルやフォルダーはありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>許可がありません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>読み出し専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ディスクに空きがありません</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ディスクの使用量の上限を超えました</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>フォルダーです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>途中にフォルダーでないものがあります</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>シンボリックリンクが輪になっているか，多すぎます</source>
        <translation>the symbolic links go in a circle or are too many</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>もうあります</source>
        <translation>it exists already</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>読み書きの途中で装置のエラーが起きました</source>
        <translation>the device failed while reading or writing</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>開いているファイルが多すぎます</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>使用中です</source>
        <translation>it is in use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>メモリーが足りません</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>システムが受け付けない指定です</source>
        <translation>the system does not take the request</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>“%1”には答えがありません（%2 個）．答えと一緒に印刷できるのは，答えがちょうど一つの問題だけです．</source>
        <translation>“%1” has no answer (%2). Only a puzzle of exactly one answer can be printed with its solution.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”には答えが %2 個以上あります．答えと一緒に印刷できるのは，答えがちょうど一つの問題だけです．</source>
        <translation>“%1” has %2 or more answers. Only a puzzle of exactly one answer can be printed with its solution.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>システムのエラー %1（%2）</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1”の %2 行目：%3</source>
        <translation>“%1”, line %2: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>“%1”を読めません：%2．</source>
        <translation>Cannot read “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”は名前付きパイプで，普通のファイルではないので読みません．</source>
        <translation>“%1” is a named pipe, not a regular file, and is not read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”はソケットで，普通のファイルではないので読みません．</source>
        <translation>“%1” is a socket, not a regular file, and is not read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”は装置で，普通のファイルではないので読みません．</source>
        <translation>“%1” is a device, not a regular file, and is not read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”は普通のファイルではないので読みません．</source>
        <translation>“%1” is not a regular file and is not read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”は大きすぎるので読みません．読むのは %2 バイトまでです．</source>
        <translation>“%1” is not read: it is larger than the %2 bytes this program reads.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1”に書き込めません：%2．</source>
        <translation>Cannot write “%1”: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1”（“%2”へのリンク）に書き込めません：%3．</source>
        <translation>Cannot write “%1” (a link to “%2”): %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ロックのファイル“%1”を使えません：%2．</source>
        <translation>Cannot use the lock file “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”はこのプログラムのほかのウィンドウが書いている最中なので，何も書きませんでした．</source>
        <translation>Nothing was written: another window of this program is writing “%1”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>フォルダー“%1”を作れません：%2．</source>
        <translation>Cannot make the folder “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>フォルダー“%1”に入れません．</source>
        <translation>Cannot enter the folder “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>今のフォルダーが分からないので，記録を読めません：%1．</source>
        <translation>Cannot tell the current folder, whose records to read: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1”はゼロのバイトを含むので，このプログラムの記録のファイルではありません（ほかの文字コードの文です）．</source>
        <translation>“%1” holds zero bytes, so it is no records file of this program (its text is in another encoding).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1”は %2 ビットずつの文字コードの文なので，このプログラムの記録のファイルではありません．</source>
        <translation>“%1” is text in a %2-bit encoding, so it is no records file of this program.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1
問題そのものは“%2”に保存しました．</source>
        <translation>%1
The puzzle itself was saved to “%2”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”：%2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>終了したときに残したゲームの見出しが読めません．</source>
        <translation>The heading of the game kept at quitting cannot be read.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>記録の文</source>
        <translation>the records text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1”からは問題の名前を付けられません：%2</source>
        <translation>Cannot name a puzzle after “%1”: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”からは問題の名前を付けられません：その“%2”が名前の %3 文字目より後にあります．</source>
        <translation>Cannot name a puzzle after “%1”: its “%2” stands beyond character %3 of a name.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1”からは問題の名前を付けられません：名前に改行があります．</source>
        <translation>Cannot name a puzzle after “%1”: its name holds a line break.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”からは問題の名前を付けられません：名前にゼロのバイトがあります．</source>
        <translation>Cannot name a puzzle after “%1”: its name holds a zero byte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”の %2 バイト目に，日本語のウィンドウズの文字コードにない文字があります．</source>
        <translation>“%1” has a character that the Japanese Windows code page cannot hold, at byte %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>このシステムは文字コード“%1”を“%2”に変えられません：%3．</source>
        <translation>This system cannot convert “%1” to “%2”: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1”の %2 行目：“%3”の最高記録（%4～%5 桁目）が整数ではありません：“%6”．</source>
        <translation>“%1”, line %2: the best time of “%3” in columns %4-%5 is not a whole number: “%6”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1”は行が多すぎます：記録のファイルは %2 行までです．</source>
        <translation>“%1” holds too many lines: a records file holds at most %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>数 %1 が大きすぎます．</source>
        <translation>the number %1 is too large.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>大きさ %1 × %2 が，縦横 %3～%4 の外です．</source>
        <translation>the size %1 x %2 is outside %3..%4 rows and columns.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>盤の %1 行目がありません（文は %2 行で終わっています）．</source>
        <translation>row %1 is missing; the text ends after line %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>盤の %1 行目は %n 文字ですが，問題の幅は %2 です．</source>
        <translation>
            <numerusform>row %1 has %n character, but the puzzle is %2 wide.</numerusform>
            <numerusform>row %1 has %n characters, but the puzzle is %2 wide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>手の数は %n とありますが，手の行は %1 行しかありません．</source>
        <translation>
            <numerusform>the moves header announces %n move, and the text holds only %1 of them.</numerusform>
            <numerusform>the moves header announces %n moves, and the text holds only %1 of them.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%2 手のうち %1 手目には，行・列・種類の三つの数が要ります．</source>
        <translation>move %1 of %2 needs three numbers: row, column and kind.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%2 手のうち %1 手目（行 %5，列 %6）は，%3 × %4 の問題の辺ではありません．</source>
        <translation>move %1 of %2 names no edge of the %3 x %4 puzzle (row %5, column %6).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>パズルのコード“%1”：大きさの数がありません．</source>
        <translation>Puzzle code “%1”: a number is missing in its size.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パズルのコード“%1”：手がかりの前に“幅x高さt0:”がありません．</source>
        <translation>Puzzle code “%1”: no “WxHt0:” before the clues.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パズルのコード“%1”：大きさが“幅x高さ”の形ではありません．</source>
        <translation>Puzzle code “%1”: the size is not “WxH”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パズルのコード“%1”：四角の盤（“t0”）ではありません．このプログラムで遊べるのは四角の盤だけです．</source>
        <translation>Puzzle code “%1”: not a square grid (“t0”), which is all this program plays.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>パズルのコード：大きさ %1 × %2 が %3～%4 の外です．</source>
        <translation>Puzzle code: the size %1 x %2 is outside %3..%4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>パズルのコード：手がかりの %2 文字目の数字 %1 は使えません．数字は 0 から 3 までです．</source>
        <translation>Puzzle code: the clue %1 at position %2 of the clues cannot be; clues are 0 to 3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>パズルのコード：手がかりの %2 文字目の“%1”は，数字でも空きマスの数でもありません．</source>
        <translation>Puzzle code: the character “%1” at position %2 of the clues is neither a clue nor a run of cells.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>パズルのコード：手がかりは %1 マス分で，盤の %2 マスと合いません．</source>
        <translation>Puzzle code: the clues cover %1 cells, not %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>パズルのコード：手がかりが %2 文字目で盤の %1 マスを超えます．</source>
        <translation>Puzzle code: the clues go on past the last of the %1 cells at position %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>パズルのアドレス：“%1”に“slither/”がありません．</source>
        <translation>Puzzle URL: no “slither/” in “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パズルのアドレス：“slither/”が“?”や“/”の後にありません．</source>
        <translation>Puzzle URL: “slither/” does not follow the address’s “?” or “/”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パズルのアドレス：幅“%1”が数ではありません．</source>
        <translation>Puzzle URL: the width “%1” is not a number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パズルのアドレス：高さ“%1”が数ではありません．</source>
        <translation>Puzzle URL: the height “%1” is not a number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パズルのアドレス：幅 %1 が %2～%3 の外です．</source>
        <translation>Puzzle URL: the width %1 is outside %2..%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>パズルのアドレス：高さ %1 が %2～%3 の外です．</source>
        <translation>Puzzle URL: the height %1 is outside %2..%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>パズルのアドレス：大きさの後に手がかりがありません．</source>
        <translation>Puzzle URL: the clues are missing after the size.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>値 %1 が範囲の外です．</source>
        <translation>the value %1 is out of range.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>値 %1 が範囲 %2～%3 の外です．</source>
        <translation>the value %1 is out of range %2..%3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値 %1 が 32 ビットの範囲を超えます．</source>
        <translation>the value %1 is beyond the 32-bit range.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>計算があふれました．</source>
        <translation>a calculation overflowed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>計算に答えがありません（ゼロでの割り算など）．</source>
        <translation>a calculation has no result (a division by zero or the like).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>盤の (%1, %2) は辺ではありません．</source>
        <translation>there is no edge of the board at (%1, %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(%1, %2) の辺にはもう線があります．</source>
        <translation>the edge at (%1, %2) has a line already.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(%1, %2) の辺にはもう×があります．</source>
        <translation>the edge at (%1, %2) is crossed already.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(%1, %2) の辺の状態 %3 は線でも×でもありません．</source>
        <translation>the state %3 of the edge at (%1, %2) is neither a line nor a cross.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>答えの (%1, %2) は，この盤の空いた辺ではありません．</source>
        <translation>the answer names (%1, %2), which is not a blank edge of this board.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>答えの (%1, %2) の線を，手の決まりが打たせません．</source>
        <translation>the move rules refuse a line of the answer at (%1, %2).</translation>
    </message>
</context>
<context>
    <name>THelpSections</name>
    <message>
        <location filename="../app/help_sections.cpp" line="+18"/>
        <source>遊び方</source>
        <translation>Rules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;盤はマスの集まりで，マスの角を点と呼びます．点と点の間の辺のいくつかに線を引いて，次の決まりを守る輪を一つ作ります．&lt;/p&gt;&lt;ul&gt;&lt;li&gt;線は全部つながって，一つの閉じた輪になる．&lt;/li&gt;&lt;li&gt;輪は交わらず，枝分かれもしない：どの点にも線は 0 本か 2 本．&lt;/li&gt;&lt;li&gt;数の書いてあるマスは，四つの辺のうちちょうどその数だけに線が引かれる．&lt;/li&gt;&lt;li&gt;数のないマスの辺には，いくつ線があってもよい．&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;きちんとした問題の答えは一つだけで，当て推量なしにたどり着けます．全部の数が満たされ，線が一つの輪になると，時計が止まってお祝いが出ます．&lt;/p&gt;</source>
        <translation>&lt;p&gt;The board is a grid of cells, and the corners of the cells are the dots. Draw lines along some of the edges between dots so that they make one loop that keeps these rules:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;All the lines join up into a single closed loop.&lt;/li&gt;&lt;li&gt;The loop never crosses itself or branches: every dot has 0 or 2 lines.&lt;/li&gt;&lt;li&gt;A cell with a number has exactly that many of its four edges drawn.&lt;/li&gt;&lt;li&gt;A cell without a number may have any number of its edges drawn.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A proper puzzle has exactly one answer, reached by reasoning without guessing. When every number is met and the lines form one loop, the clock stops and you are congratulated.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;左クリック&lt;/b&gt;：細い辺に線を引く．×の辺は細い辺に戻す．&lt;/li&gt;&lt;li&gt;&lt;b&gt;右クリック&lt;/b&gt;：細い辺を×にする（線が来ないという印）．線は細い辺に戻す．&lt;/li&gt;&lt;li&gt;&lt;b&gt;中クリック&lt;/b&gt;：まだ決めていない辺を全部×にする．一手戻るで一度に戻せます．&lt;/li&gt;&lt;li&gt;&lt;b&gt;ドラッグ&lt;/b&gt;：押したまま動かすと，通った空の辺に線を引く（右ボタンなら×）．一筆で一手です．決まりに反する辺があれば，そこで止まります．&lt;/li&gt;&lt;li&gt;&lt;b&gt;線の上で左ボタンを押している間&lt;/b&gt;：その線につながる線が全部赤くなる．&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ctrl を押しながらドラッグ&lt;/b&gt;：盤を動かす．&lt;b&gt;ホイール&lt;/b&gt;で上下に，&lt;b&gt;Shift＋ホイール&lt;/b&gt;で左右に動き，&lt;b&gt;Ctrl＋ホイール&lt;/b&gt;でマウスの所を中心に拡大・縮小します．左端のつまみでも拡大・縮小できます．&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;決まりに反する線（点に 3 本目の線，もう満たされた数の隣の線）は引けません．その辺と，止めた点か数が誤りの色で光り，盤の上の行に理由が出ます．&lt;/p&gt;&lt;p&gt;問題編集では，マスをクリックすると数の候補が出るので，そこから選びます．&lt;/p&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Left click&lt;/b&gt;: draws a line on a thin edge; brings a crossed-out edge back to thin.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right click&lt;/b&gt;: crosses out a thin edge (a mark that no line goes there); makes a line thin again.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Middle click&lt;/b&gt;: crosses out every edge not yet decided; Undo move takes them all back at once.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drag&lt;/b&gt;: a press moved across the board draws a line on each blank edge it passes (crosses it out with the right button), as one move. An edge that breaks a rule stops it there.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Left button held on a line&lt;/b&gt;: every line joined to it turns red.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drag with Ctrl held&lt;/b&gt;: moves the board. The &lt;b&gt;wheel&lt;/b&gt; moves it up and down, &lt;b&gt;Shift+wheel&lt;/b&gt; sideways, and &lt;b&gt;Ctrl+wheel&lt;/b&gt; zooms about the pointer. The slider on the left zooms too.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A line that breaks a rule (a third line at a dot, a line beside a number already met) is refused: the edge, with the dot or number that refuses it, flashes in the mistakes&apos; colour, and a line at the top of the board says why.&lt;/p&gt;&lt;p&gt;In the Editing panel, a click on a cell shows the numbers it can hold; choose one.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>新しいゲーム</source>
        <translation>New games</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ヒントと表示</source>
        <translation>Hints and displays</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>コード</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;このパズルの問題は短いコードでもやりとりされます：Web の問題エディタの URL（https://puzz.link/p?slither/…，pzv.jp/p.html?slither/…）と，ポータブル・パズル集のゲーム ID（10x10t0:…）です．コードをコピーして&lt;b&gt;貼り付け&lt;/b&gt;（Ctrl＋V）を押すと，その画面の&lt;b&gt;開く&lt;/b&gt;と同じように開きます．誤ったコードは，どこがどう誤っているかを言って断り，盤はそのままです．&lt;/p&gt;&lt;p&gt;問題編集の&lt;b&gt;コード&lt;/b&gt;（Ctrl＋Shift＋C）は，問題の URL をクリップボードに写し，ゲーム ID といっしょに見せます．問題のファイルや，コードを書いたテキストを窓に落としても開きます．&lt;/p&gt;</source>
        <translation>&lt;p&gt;Puzzles of this kind also travel as short codes: the URLs of the web puzzle editor (https://puzz.link/p?slither/..., pzv.jp/p.html?slither/...) and the game IDs of the portable puzzle collection (10x10t0:...). Copy a code and press &lt;b&gt;Paste&lt;/b&gt; (Ctrl+V): it opens as that panel&apos;s &lt;b&gt;Open&lt;/b&gt; would. A faulty code is refused with what is wrong and where, and the board stays as it was.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Share code&lt;/b&gt; (Ctrl+Shift+C) in the Editing panel puts the puzzle&apos;s URL on the clipboard and shows it with its game ID. A puzzle file, or a text holding a code, dropped on the window opens too.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>問題の編集</source>
        <translation>Making puzzles</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>&lt;p&gt;&lt;b&gt;新しいゲーム&lt;/b&gt;（N，ゲームメニュー）は，前に選んだ大きさとレベル（初めは 10×10 の普通）で問題を作り，パズル実行の盤に置きます．&lt;b&gt;開始&lt;/b&gt;（S）で時計が動きます．手を打ったゲームの途中なら先に確かめますが，作っただけでまだ打っていない問題なら何も聞きません．&lt;/p&gt;&lt;p&gt;&lt;b&gt;自動作成&lt;/b&gt;（Shift＋N）は，大きさ（縦横それぞれ 1～125 マス）とレベルを選んでから作ります：易しい，普通，難しい，超難．どの問題も答えは一つで，そのレベルの推理だけで解け，一つ下のレベルでは解けません．作っている間も窓は使えて，取り消すこともできます．&lt;/p&gt;&lt;p&gt;数字を置くマスの並びの対称性も選べます：点対称（初めはこれ．出版される問題の多くと同じ），90度回転対称，左右対称，上下対称，上下左右対称，対角線対称，なし．数字そのものは答えから決まり，対称に並んだマスの組のどれを除いても，そのレベルでは解けなくなります．&lt;/p&gt;&lt;p&gt;作った問題の名前は数から決まるので，同じ問題の記録は同じ名前で残ります．&lt;b&gt;開く&lt;/b&gt;（Ctrl＋O）で，ファイルの問題や保存したゲームも遊べます．&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;New game&lt;/b&gt; (N, Game menu) makes a puzzle of the size and level chosen last (10 × 10 normal the first time) and puts it on the Playing board. &lt;b&gt;Start&lt;/b&gt; (S) starts the clock. During a game with moves it asks first; a puzzle just made and not yet played asks nothing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Generate&lt;/b&gt; (Shift+N) asks for the size (1 to 125 cells each way) and the level first: easy, normal, hard or expert. Every puzzle made has one answer, which the level&apos;s reasoning finds without guessing and the level below does not. The window stays usable while it works, and it can be cancelled.&lt;/p&gt;&lt;p&gt;You may also choose the symmetry of the cells that hold numbers: half turn (offered first, as in most published puzzles), quarter turn, mirrored left to right, mirrored top to bottom, both mirrors, across the diagonal, or none. The numbers follow the answer, and no group of cells that the symmetry pairs could lose its numbers without the level failing to solve the puzzle.&lt;/p&gt;&lt;p&gt;A made puzzle is named after its numbers, so the records of the same puzzle keep the same name. &lt;b&gt;Open&lt;/b&gt; (Ctrl+O) plays puzzles and saved games from files.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;p&gt;&lt;b&gt;ヒント&lt;/b&gt;（H，ゲームメニュー）は，今の盤を問題の答えと比べます．答えと合わない線や×があれば，それを示して数だけ言います（何が正しいかは言いません）．なければ，いちばん易しい推理で決まる次の辺を示し，その推理が見る数と点に印をつけて，盤の下の行にレベルと理由を書きます．もう一度押すか Enter で，その手を打ちます．試さないと決まらない手では，まずこの辺をどちらと仮定するかを書き，押すたびに仮定から続く手を一手ずつ別の色で描いて，最後に矛盾する所を示します．その次に押すと手を打ちます．打つまで盤は変わりません．ヒントの助けで解いたゲームには，お祝いは出ますが記録は残りません．&lt;/p&gt;&lt;p&gt;&lt;b&gt;テクニック&lt;/b&gt;（Shift＋F1，ヘルプメニュー）は，解き方のテクニックを易しいものから順に，盤の一部を描いた前と後の図と，なぜそうなるかの説明で見せます．ヒントの行に&lt;b&gt;図解&lt;/b&gt;があれば，その手を決めたテクニックのページを開きます．&lt;/p&gt;&lt;p&gt;&lt;b&gt;一手戻る&lt;/b&gt;（Ctrl＋Z）は一手を，中クリックの×なら全部を一度に戻します．&lt;b&gt;一手進む&lt;/b&gt;（Ctrl＋Y）は，戻した手をもう一度打ちます．&lt;/p&gt;&lt;p&gt;&lt;b&gt;表示&lt;/b&gt;メニュー：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;誤りを表示&lt;/b&gt;：もう満たせない数，行き場のない線の端，答えになりえない閉じた輪を示します．&lt;/li&gt;&lt;li&gt;&lt;b&gt;内外を表示&lt;/b&gt;：自分の線と×から輪の内か外かが決まるマスに色をつけます．&lt;/li&gt;&lt;li&gt;&lt;b&gt;見やすい色&lt;/b&gt;：白地に黒い線と，色覚の違いがあっても見分けやすい色で描きます．&lt;/li&gt;&lt;li&gt;&lt;b&gt;×を表示&lt;/b&gt;：×にした辺に小さな×を描きます（ふだん×の辺は何も描かれず，消えて見えます）．ヒントは，誤って×にした辺と×にすべき辺を，いつも大きな×で示します．&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;仮定を始める&lt;/b&gt;（T）からの手は仮の手で，段ごとの色で描かれます．仮定の中でまた仮定を始められます．&lt;b&gt;仮定を確定&lt;/b&gt;（K）でその手は一つ外の段の手になり，&lt;b&gt;仮定を破棄&lt;/b&gt;（Shift＋T）でまとめて取り消します（一手進むで仮定ごと戻せます）．仮定の中の一手戻すは，その仮定の始めまでです．仮定の中で輪が閉じても，全部の仮定を確定するまで解いたことになりません．ゲームの保存は仮の手を書かないので，確定するか破棄するかを先に尋ねます．終了の時に残すゲームは，仮定もそのまま残します．&lt;/p&gt;&lt;p&gt;&lt;b&gt;正しい局面まで戻す&lt;/b&gt;（R）は，答えと合わない最初の手より後を一度に取り消し，戻した手の数を盤の下の行で知らせます．一手進むでやり直せます．ヒントを使ったことになります．&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Hint&lt;/b&gt; (H, Game menu) compares the board with the puzzle&apos;s answer. When lines or crosses do not fit the answer, it marks them and says how many (not what is right). Otherwise it marks the next edge that the easiest reasoning decides, marks the numbers and dots that reasoning looks at, and names the level and the reason in a line along the foot of the board. A second press, or Enter, makes that move. For a move that only a guess decides, the line first says which state of the edge is supposed; each further press draws one more move that follows from it, in a colour of its own, up to the contradiction, which it marks. The press after that makes the move. The board does not change until then. A game solved with a hint&apos;s help is congratulated but sets no record.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Techniques&lt;/b&gt; (Shift+F1, Help menu) shows the techniques of solving, the easiest first, each with a picture of part of a board before and after, and why it holds. When the hint&apos;s line shows &lt;b&gt;See how&lt;/b&gt;, it opens the page of the technique that decided the move.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Undo move&lt;/b&gt; (Ctrl+Z) takes back one move, or a whole middle-click cross-out at once; &lt;b&gt;Redo move&lt;/b&gt; (Ctrl+Y) makes again a move taken back.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;View&lt;/b&gt; menu:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Show mistakes&lt;/b&gt;: numbers that can no longer be met, line ends with no way on, and closed loops that cannot be the answer.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Show inside and outside&lt;/b&gt;: tints the cells whose side of the loop follows from your own lines and crosses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;High-contrast colours&lt;/b&gt;: black lines on white, in colours that stay apart for the common forms of colour blindness.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Show crosses&lt;/b&gt;: draws a small cross on each crossed-out edge (otherwise a crossed-out edge is drawn as nothing and seems gone). A hint always marks an edge wrongly crossed out, or one to cross out, with a large cross.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The moves after &lt;b&gt;Start trial&lt;/b&gt; (T) are a guess, drawn in the colour of its level; a trial can start inside another. &lt;b&gt;Keep trial&lt;/b&gt; (K) makes its moves moves of the level around it, and &lt;b&gt;Throw away trial&lt;/b&gt; (Shift+T) takes them all back at once (Redo gives back the trial whole). Inside a trial, Undo goes back to the trial&apos;s start and no further. A loop closed inside a trial counts as solved only once every trial is kept. A saved game holds no trial moves, so saving asks first whether to keep or throw away the trials; the game kept at quitting keeps its trials as they are.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Rewind to last sound position&lt;/b&gt; (R) takes back, at once, the moves from the first one that disagrees with the answer, and says how many in the line along the foot of the board. Redo gives them back. It counts as a hint.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&lt;p&gt;&lt;b&gt;問題編集&lt;/b&gt;（Ctrl＋1）で&lt;b&gt;新規&lt;/b&gt;を押して大きさを選ぶか，&lt;b&gt;大きさを指定して新規&lt;/b&gt;（Ctrl＋N）で縦と横のマスの数を決めます．マスをクリックして，出てくる候補から数を選びます．キーなら，矢印でマスのカーソルを動かし，0～3 で数を入れ，Delete か Space で消します．&lt;/p&gt;&lt;p&gt;数を変えるたびに，ボタンの下に答えの数が出ます（後ろで数えます）：解：一意（とそのレベル），解：複数，解：なし．複数のときは&lt;b&gt;違いを表示&lt;/b&gt;で，二つの答えの違う辺を見せます．解：一意の上にポインタを置くと，難しさの点数が出ます：0～499 で，レベルごとに 100 点の幅（易しいは 0～99，普通は 100～199…）があり，その中で大きいほど強い推理を多く使います．&lt;/p&gt;&lt;p&gt;&lt;b&gt;表示&lt;/b&gt;メニューの&lt;b&gt;対称の目安（問題編集）&lt;/b&gt;で対称性を選ぶと，数のあるマスと対になるのにまだ数のないマスが枠で示されます．数を置くのは作者です．&lt;/p&gt;&lt;p&gt;答えの数が分かると，その下の&lt;b&gt;補助&lt;/b&gt;が後ろで提案を探し，盤に印をつけて，盤の下の行で説明します．解：複数なら，&lt;b&gt;解1&lt;/b&gt;か&lt;b&gt;解2&lt;/b&gt;（違いを表示の二つの答え）に合わせて，解が一つになる最も少ない数を盤に色の数字で示します．解：なしなら，同時には成り立たない最小の数の組を誤りの色の枠で示します．解：一意なら，外しても解が一つのままで，選んだレベル（初めはその問題のレベル）までの推論で解ける数を斜線の枠で示します．どれも対称の目安の対称性を保ちます．&lt;b&gt;手掛かりを足す&lt;/b&gt;か&lt;b&gt;手掛かりを外す&lt;/b&gt;（Ctrl＋Shift＋A）を押すまで，盤は変わりません．数を変えると提案は消え，探し直します．&lt;/p&gt;&lt;p&gt;問題編集の&lt;b&gt;元に戻す&lt;/b&gt;（Ctrl＋Z）は数の変更を一つ戻し，&lt;b&gt;やり直す&lt;/b&gt;（Ctrl＋Y，Ctrl＋Shift＋Z）は戻した変更をもう一度します（ゲームメニューにもあります）．補助の提案は全部で一つの変更です．新規，開く，貼り付け，自動作成で，戻せる変更はなくなります．保存した時の数に戻れば，保存済みに戻ります．&lt;/p&gt;&lt;p&gt;&lt;b&gt;保存&lt;/b&gt;は問題を書き，同じフォルダに CrossCheck.txt（行と列ごとの数の個数）も書きます．&lt;/p&gt;</source>
        <translation>&lt;p&gt;In &lt;b&gt;Editing&lt;/b&gt; (Ctrl+1), press &lt;b&gt;New&lt;/b&gt; and choose a size, or give the rows and columns with &lt;b&gt;New board of any size&lt;/b&gt; (Ctrl+N). Click a cell and choose its number from the list that appears. With the keys, the arrows move a cursor over the cells, 0 to 3 set the number and Delete or Space takes it away.&lt;/p&gt;&lt;p&gt;After every change the panel shows how many answers the numbers allow, counted in the background: One answer (with its level), Several answers or No answer. With several, &lt;b&gt;Show differences&lt;/b&gt; shows the edges where two answers differ. Hover over One answer for the difficulty score: 0 to 499, a hundred for each level (easy 0 to 99, normal 100 to 199...), and within it the higher, the more of the stronger reasoning the puzzle takes.&lt;/p&gt;&lt;p&gt;Choose a symmetry under &lt;b&gt;Symmetry guide (editing)&lt;/b&gt; in the &lt;b&gt;View&lt;/b&gt; menu, and each cell that it pairs with a cell holding a number, but that holds none yet, is framed. Placing the numbers stays yours.&lt;/p&gt;&lt;p&gt;Once the count is known, the &lt;b&gt;assistant&lt;/b&gt; under it looks for a proposal in the background, marks it on the board and says it in a line along the foot of the board. With several answers it shows, as coloured digits, the fewest numbers that leave one answer, taken from &lt;b&gt;Ans.1&lt;/b&gt; or &lt;b&gt;Ans.2&lt;/b&gt; (the two answers of Show differences). With no answer it frames, in the mistakes&apos; colour, a smallest set of numbers that cannot all hold together. With one answer it frames and strikes through the numbers that can go while the answer stays one and reasoning up to the level chosen (at first the puzzle&apos;s own) still solves it. Each keeps the symmetry of the symmetry guide. The board changes only when you press &lt;b&gt;Add clues&lt;/b&gt; or &lt;b&gt;Remove clues&lt;/b&gt; (Ctrl+Shift+A); a change of the numbers drops the proposal and looks again.&lt;/p&gt;&lt;p&gt;In Editing, &lt;b&gt;Undo clue change&lt;/b&gt; (Ctrl+Z) takes back the last change of the numbers and &lt;b&gt;Redo clue change&lt;/b&gt; (Ctrl+Y, Ctrl+Shift+Z) makes it again (both in the Game menu too). A proposal of the assistant is one change, whatever its size. New, Open, Paste and Generate start with nothing to undo; back at the numbers last saved, the puzzle counts as saved again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; writes the puzzle, and CrossCheck.txt (the count of each number by row and column) beside it.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>記録とファイル</source>
        <translation>Records and files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;解けると時計が止まり，そのゲームを最後に開いたか保存したフォルダの RecQuarvel.txt に記録が書かれ，解いた盤が「名前_Kotae.txt」になります．記録のファイルは最初の記録が作ります．同じフォルダで二つの窓が同時に遊んでも，どちらの記録も失われません．&lt;/p&gt;&lt;p&gt;パズル実行の&lt;b&gt;保存&lt;/b&gt;（Ctrl＋S）は，ゲームを手順ごと書きます．時計が動いていれば先に中断します．&lt;b&gt;開く&lt;/b&gt;は問題も保存したゲームも開きます．ファイルはいつも全部を一度に書くので，保存に失敗しても前のファイルはそのまま残ります．&lt;/p&gt;&lt;p&gt;ゲームの途中で終わると，そのゲームはプログラムのデータフォルダに残り，次の起動で続けられます．言語，表示，拡大率，窓の位置，ファイルを選んだフォルダ，自動作成の選択も次の起動まで覚えています．&lt;/p&gt;</source>
        <translation>&lt;p&gt;At a solve the clock stops, a record is written to RecQuarvel.txt in the folder the game was last opened from or saved to, and the solved board is saved as NAME_Kotae.txt. The first record makes the records file. Two windows playing in the same folder at once lose neither one&apos;s records.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; (Ctrl+S) in the Playing panel writes the game with all its moves, pausing it first when the clock runs. &lt;b&gt;Open&lt;/b&gt; opens puzzles and saved games alike. A file is always written whole at once, so a failed save leaves the earlier file as it was.&lt;/p&gt;&lt;p&gt;Quitting during a game keeps it in the program&apos;s data folder, and the next start can continue it. The language, the displays, the zoom, the window&apos;s place, the folders of the file dialogs and Generate&apos;s choices are remembered too.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;p&gt;&lt;b&gt;印刷&lt;/b&gt;（Ctrl＋P）と&lt;b&gt;画像に書き出す&lt;/b&gt;（Ctrl＋E）は，どちらの画面でもゲームメニューにあり，盤の問題を名前とレベルの題をつけて紙か画像にします（数だけで，打った手は入りません）．先に，答えの線も描くかと，色を&lt;b&gt;見やすい色&lt;/b&gt;（白地に黒い線．紙に向きます）にするか盤の色にするかを選びます．印刷はシステムの印刷ダイアログから，プリンタがなければ PDF のファイルに出せます．画像は，ファイルの名前の終わりで PNG，SVG，PDF のどれかになり，保存と同じく全部を一度に書きます．答えを描くときは先に答えを探します（中止できます）．答えがちょうど一つでない問題ならそう言って，何も出しません．ゲームの途中で答えを描いたときは，ヒントを使ったのと同じで記録は残りません．時計が動いていれば先に中断します．&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Print&lt;/b&gt; (Ctrl+P) and &lt;b&gt;Export image&lt;/b&gt; (Ctrl+E), in the Game menu of either panel, put the puzzle on the board on paper or into a picture, under a title with its name and level (its clues only, not the moves played). First choose whether to draw its answer too, and the colours: &lt;b&gt;High-contrast colours&lt;/b&gt; (black lines on white, for paper) or the board&apos;s own. Print goes through the system&apos;s print dialog, which without a printer can print to a PDF file. An image is a PNG, SVG or PDF by the end of its file&apos;s name, written all at once as every save is. With the answer, the answer is searched for first (you can cancel); a puzzle without exactly one answer is told so, and nothing is printed or written. An answer drawn during a game counts as a hint: the solve sets no record. A running clock is paused first.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>矢印</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ゲームと問題編集では，初めの一回でカーソルを出し，次からそれを動かす．ほかでは盤を動かす</source>
        <translation>In a game or the editor, the first shows the cursor and the next move it; elsewhere they move the board</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shift＋矢印</source>
        <translation>Shift+arrows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤を 10 マスずつ動かす</source>
        <translation>Move the board ten cells at a time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>カーソルを隠し，次のゲームか画面まで矢印を盤の移動に戻す</source>
        <translation>Hides the cursor and gives the arrows back to moving the board, until the next game or panel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ゲームでは，カーソルの辺の左クリック（線の上で押している間は，つながる線を赤く）．問題編集では，数を消す</source>
        <translation>In a game, a left click on the cursor&apos;s edge (held on a line, the lines joined to it turn red); in the editor, takes the number away</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>カーソルの辺の右クリック</source>
        <translation>A right click on the cursor&apos;s edge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中クリック：まだ決めていない辺を全部×にする</source>
        <translation>The middle click: crosses out every edge not yet decided</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題編集で，カーソルかマウスのマスの数</source>
        <translation>In the editor, the number of the cursor&apos;s cell or the cell under the mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題編集で，カーソルかマウスのマスの数を消す</source>
        <translation>In the editor, takes away the number of the cursor&apos;s cell or the cell under the mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>示されているヒントの手を打つ</source>
        <translation>Makes the move of the hint shown</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>問題編集：</source>
        <translation>Editing: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>パズル実行：</source>
        <translation>Playing: </translation>
    </message>
    <message>
        <location line="+39"/>
        <source>問題編集の画面，パズル実行の画面</source>
        <translation>The Editing panel; the Playing panel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;どのコマンドのキーも，ボタンの説明とメニューに出ています．Tab で右の列のボタンに移り，Space か Enter でそのボタンを押せます．&lt;/p&gt;</source>
        <translation>&lt;p&gt;Every command&apos;s key is also shown in its button&apos;s tooltip and in the menus. Tab brings the focus to the buttons of the column on the right, and Space or Enter presses the one with the focus.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;辺のカーソルはペンのように進みます：辺に沿った矢印はその向きの次の辺へ，辺を横切る矢印は，向かっている先の点で，その向きに出る辺へ曲がります．盤はカーソルについて動きます．問題編集のカーソルはマスです．&lt;/p&gt;</source>
        <translation>&lt;p&gt;The cursor on the edges walks like a pen: an arrow along the edge goes on to the next edge that way; an arrow across it turns, at the dot it is heading for, onto the edge leaving that dot that way. The board follows the cursor. In the editor the cursor is a cell.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
</context>
<context>
    <name>THelpText</name>
    <message>
        <location filename="../app/help_text.cpp" line="+18"/>
        <source>ゾルテパズル&#x3000;クォーベルワ</source>
        <translation>Quarvel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(1) マスの細い境界線のいくつかを太い線に変えて全体で１つの輪にする。</source>
        <translation>(1) Turn some of the thin cell borders into thick lines that form one loop.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(2) 太線は交差したり枝分かれしない。</source>
        <translation>(2) Thick lines never cross or branch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(3) 数が書いてあるマスの境界線は，その数だけ太くする。</source>
        <translation>(3) A cell with a number has that many thick lines around it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(4) 数が書いてないマスの境界線はいくつ太くするかわからない。</source>
        <translation>(4) A cell without a number may have any number of them.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>問題作成の操作</source>
        <translation>Making a puzzle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(1) マスの中を左クリックすると，そこに入れる数の候補が現れるので選ぶ。</source>
        <translation>(1) Left click in a cell and choose its number from the list that appears.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>パズル実行時の操作</source>
        <translation>Playing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(1) 細い境界線を左クリックすると，太線になる（右クリックで元に戻る）。</source>
        <translation>(1) Left click a thin line to make it thick (a right click makes it thin again).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(2) 細い境界線を右クリックすると，線が消える（左クリックで元に戻る）。</source>
        <translation>(2) Right click a thin line to remove it (a left click brings it back).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>不要の線を消す必要はないが，消すと考えやすい。</source>
        <translation>You need not remove lines, but it makes the puzzle easier to think about.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(3) 太線をクリックすると，それと連結している太線の色が変わる。</source>
        <translation>(3) Click a thick line: the thick lines joined to it change colour.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>画面の操作</source>
        <translation>Moving around</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。</source>
        <translation>(1) Move the slider on the left edge to zoom in and out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(2) ↑↓キーを押すと上下に，←→キーを押すと左右に移動する。</source>
        <translation>(2) The ↑↓ keys move the board up and down, the ←→ keys left and right.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(3) Shiftきーを押しながら↑↓←→キーを押すと大幅に移動する。</source>
        <translation>(3) With Shift held down, the ↑↓←→ keys move it a long way.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(4) Ctrlキーを押しながらドラッグすると盤面が移動する。</source>
        <translation>(4) Drag with Ctrl held down to move the board.</translation>
    </message>
</context>
<context>
    <name>THintText</name>
    <message>
        <location filename="../app/hint_text.cpp" line="+10"/>
        <source>0のまわり：0の辺に線は来ない</source>
        <translation>Around a 0: no line touches a 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数字は満たされた：この%1のまわりの線はもうそろった</source>
        <translation>Clue met: this %1 has all its lines</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数字の残り：この%1は×をもう置けない</source>
        <translation>Clue needs the rest: this %1 cannot take another cross</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>点の線は二本まで：この点にはもう二本</source>
        <translation>Two lines at a dot: this dot already has two</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>線の続き：この点の線はここにしか進めない</source>
        <translation>The line goes on: from this dot it can only go here</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>行き止まり：線を引くと抜け出せない</source>
        <translation>Dead end: a line here could never get out</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>小さな輪：線を引くと答えでない輪が閉じる</source>
        <translation>No small loop: a line here closes a loop that is not the answer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>輪の完成：ほかの辺に線は来ない</source>
        <translation>Loop complete: no other edge takes a line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>隣り合う3：並んだ二つの3から</source>
        <translation>Adjacent 3s: from the two 3s side by side</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>斜めの3：斜めに並んだ二つの3から</source>
        <translation>Diagonal 3s: from the two 3s corner to corner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1の角：この%1の角の線の通り方から</source>
        <translation>Corner of a %1: from how the line passes this %1&apos;s corner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>近くの数字と点：印の数字と点をあわせると</source>
        <translation>Clues and dots together: the marked ones decide it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内と外：両側のマスが輪の内か外かから</source>
        <translation>Inside and outside: whether the cells on either side lie inside the loop or outside</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>試すと矛盾：ここに線を引かないと，先で行き詰まる</source>
        <translation>Try and fail: leaving this edge empty runs into a contradiction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>試すと矛盾：ここに線を引くと，先で行き詰まる</source>
        <translation>Try and fail: a line on this edge runs into a contradiction</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>線を引かない</source>
        <translation>leave it empty</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>印の数字と点は，答えでない輪を閉じずには同時に満たせない</source>
        <translation>the marked clues and dots cannot all be met without closing a loop that is not the answer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>印のマスを順に回ると，輪の内と外が合わない</source>
        <translation>going round the marked cells, inside and outside of the loop do not agree</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>線が二つに切り離され，一つの輪にならない</source>
        <translation>the lines are cut off from one another and cannot make one loop</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>［%1］%2 → %3．もう一度押すと打ちます．</source>
        <translation>[%1] %2 → %3. Press again to play it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線を引く</source>
        <translation>draw a line</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>線</source>
        <translation>a line</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+46"/>
        <source>空白</source>
        <translation>empty</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>［%1］この辺が%2だと仮定すると，%3手で矛盾します．もう一度押すと一手ずつ見せます．</source>
        <translation>[%1] Suppose this edge is %2: %3 steps lead to a contradiction. Press again to see them one at a time.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>仮定から %1/%2 手目：%3 → %4．もう一度押すと次へ．</source>
        <translation>Step %1 of %2 from the supposition: %3 → %4. Press again for the next.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線になる</source>
        <translation>a line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>線は来ない</source>
        <translation>empty</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>この%1の線が多すぎる</source>
        <translation>this %1 gets too many lines</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この%1の線が足りなくなる</source>
        <translation>this %1 can no longer get its lines</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この点に線が三本来る</source>
        <translation>three lines meet at this dot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>線がこの点で行き止まる</source>
        <translation>the line comes to a dead end at this dot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>答えでない小さな輪が閉じる</source>
        <translation>a small loop closes that is not the answer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>近くの数字と点を同時には満たせない</source>
        <translation>the clues and dots near here cannot all be met</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>輪の内と外が決められない</source>
        <translation>no way to tell inside from outside fits the lines</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>矛盾：%1．だからこの辺は%2です．もう一度押すと打ちます．</source>
        <translation>Contradiction: %1. So this edge is %2. Press again to play it.</translation>
    </message>
</context>
<context>
    <name>TMainControls</name>
    <message>
        <location filename="../app/main_controls.cpp" line="+136"/>
        <source>爪を移動すると拡大・縮小します</source>
        <translation>Move the slider to zoom in and out</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>太線の数</source>
        <translation>Lines</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>空 </source>
        <comment>no clue</comment>
        <translation>None</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+53"/>
        <location line="+67"/>
        <source>問題編集</source>
        <translation>Editing</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+33"/>
        <source>開く</source>
        <translation>Open...</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>自動作成</source>
        <translation>Generate...</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+36"/>
        <source>保存</source>
        <translation>Save...</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>コード</source>
        <translation>Share code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>違いを表示</source>
        <translation>Show differences</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>誤りを表示</source>
        <translation>Show mistakes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>内外を表示</source>
        <translation>Show inside and outside</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>見やすい色</source>
        <translation>High-contrast colours</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+24"/>
        <location line="+66"/>
        <source>パズル実行</source>
        <translation>Playing</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>足す手掛かりを，どちらの答えに合わせるかを選びます（違いを表示で違う所が見えます）</source>
        <translation>Chooses which of the two answers the clues to add follow (Show differences shows where they differ)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解%1</source>
        <translation>Ans.%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1まで</source>
        <translation>Up to %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>手掛かりを外したあとも，このレベルまでの推論で解けるようにします</source>
        <translation>The clues left must still be solved by reasoning up to this level</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>提案を反映</source>
        <translation>Apply proposal</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>続行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一手戻る</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中断</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  00分00秒</source>
        <translation>   0 min  0 s</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>×を表示</source>
        <translation>Show crosses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>対称の目安（問題編集）</source>
        <translation>Symmetry guide (editing)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>説明表示</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小&#x3000;&#x3000;10×10</source>
        <translation>Small  10x10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>中&#x3000;&#x3000;15×25</source>
        <translation>Medium 15x25</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大&#x3000;&#x3000;31×45</source>
        <translation>Large  31x45</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特大&#x3000;50×64</source>
        <translation>Huge   50x64</translation>
    </message>
</context>
<context>
    <name>TTechniqueText</name>
    <message>
        <location filename="../app/technique_text.cpp" line="+20"/>
        <source>0のまわり</source>
        <translation>Around a 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0のまわりの4辺には線が1本も来ない．</source>
        <translation>A 0 has no line on any of its four sides.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>満たされた数字</source>
        <translation>Clue met</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数字のまわりの線が数字と同じ本数になったら，残りの辺には線は来ない．</source>
        <translation>Once a clue has as many lines around it as it says, its other sides stay empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>残りは全部線</source>
        <translation>The rest are lines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線の来ない辺が（4 − 数字）本になったら，残りの辺はすべて線になる．</source>
        <translation>Once a clue has as many empty sides as it can take, all its other sides are lines.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>点の二本</source>
        <translation>A dot&apos;s two lines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点には線が0本か2本しか来ない．2本来た点のほかの辺には線は来ない．</source>
        <translation>A dot has two lines or none. Once two lines meet at a dot, its other edges stay empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>線の続き</source>
        <translation>The line goes on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線は点で途切れない．線の来た点に進める辺が一つしかなければ，線はそこへ進む．</source>
        <translation>A line never ends at a dot. Where a line reaches a dot with only one way on, it goes that way.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>行き止まり</source>
        <translation>Dead end</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ほかに進める辺のない点へ線を引くと，そこで行き止まる．だからこの辺には線は来ない．</source>
        <translation>A line into a dot with no other way out would stop there, so this edge stays empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>袋小路</source>
        <translation>Closed pocket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出口が一つしかない点の集まりには，線は入れても出られない．だからその出口には線は来ない．</source>
        <translation>A group of dots with only one way out can be entered but never left, so that way out stays empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>早すぎる輪</source>
        <translation>No early loop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ここに線を引くと輪が閉じるが，ほかの線や満たされていない数字が残っている．答えの輪は一つなので，まだ閉じない．</source>
        <translation>A line here would close a loop while other lines or unmet clues remain. The answer is a single loop, so it must not close yet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>輪の完成</source>
        <translation>Loop complete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>輪が閉じてすべての数字が満たされたら，残りの辺には線は来ない．</source>
        <translation>The loop is closed and every clue is met, so every other edge stays empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>隅の3</source>
        <translation>A 3 in the corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の隅の3は，隅の二辺が線になる．隅の点から線が進める道はその二辺しかない．</source>
        <translation>A 3 in a corner of the board has both corner sides as lines: the corner dot has no other way for the loop.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>隅の1</source>
        <translation>A 1 in the corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の隅の1は，隅の二辺に線が来ない．片方だけでは隅の点で行き止まり，両方では2本になる．</source>
        <translation>A 1 in a corner of the board leaves both corner sides empty: one alone would dead-end at the corner dot, and both would make two lines.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>隅の2</source>
        <translation>A 2 in the corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の隅の2の隣では，縁に沿った辺が線になる．</source>
        <translation>Next to a 2 in a corner of the board, the frame edges of the two neighbouring cells are lines.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じた角の3</source>
        <translation>A 3 against a closed corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3の角の点で外側の二辺に線が来ないなら，その角をはさむ3の二辺は線になる．</source>
        <translation>If both outer edges at a corner of a 3 are empty, the 3&apos;s two sides at that corner are lines.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>閉じた角の1</source>
        <translation>A 1 against a closed corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1の角の点で外側の二辺に線が来ないなら，その角をはさむ1の二辺にも線は来ない．</source>
        <translation>If both outer edges at a corner of a 1 are empty, the 1&apos;s two sides at that corner stay empty too.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>閉じた角の2</source>
        <translation>A 2 with a closed corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2の閉じた角の二辺はそろって線か，そろって空．反対の角の二辺も同じで，そこの外側の一辺が空ならもう一辺も空になる．</source>
        <translation>At a closed corner of a 2 its two sides are both lines or both empty, and so are the two at the opposite corner; there, one empty outer edge leaves the other empty too.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3の角に入る線</source>
        <translation>A line into a 3&apos;s corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線が3の角に入ってきたら，3の反対側の二辺は線になり，その角のもう一つの外側の辺には線は来ない．</source>
        <translation>When a line enters a corner of a 3, the 3&apos;s two far sides are lines and the other outer edge at that corner stays empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1の角に入る線</source>
        <translation>A line into a 1&apos;s corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線が1の角に入り，ほかへ抜けられないなら，線は1の辺を通る．だから1の反対側の二辺には線は来ない．</source>
        <translation>When a line enters a corner of a 1 and cannot leave any other way, it runs along the 1, so the 1&apos;s two far sides stay empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2を抜ける線</source>
        <translation>A line through a 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2の角に入った線は2の辺を1本通り，反対の角から出る．そこで出口の一方が空なら，もう一方が線になる．</source>
        <translation>A line entering a corner of a 2 takes one of its sides and leaves from the opposite corner; if one way out there is empty, the other is a line.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>隣り合う3</source>
        <translation>Adjacent 3s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>斜めの3</source>
        <translation>Diagonal 3s</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>並んだ二つの3は，間の辺と両外側の辺が線になり，間の辺の延長には線は来ない．</source>
        <translation>Two 3s side by side have the edge between them and their two outer edges as lines, and the edges continuing the middle one stay empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>斜めに並んだ二つの3は，それぞれ相手から遠い角の二辺が線になる．</source>
        <translation>Two 3s corner to corner have the two sides at each one&apos;s far corner as lines.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2をはさむ斜めの3</source>
        <translation>Two 3s with 2s between</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>斜めに並ぶ3と3の間に2が並んでいても，両端の3の遠い角の二辺は線になる．</source>
        <translation>Two 3s on a diagonal with 2s between them still have the two sides at each one&apos;s far corner as lines.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0の隣の3</source>
        <translation>A 3 next to a 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0の隣の3は，0と接しない三辺が線になり，線は0を避けて外へ続く．</source>
        <translation>A 3 next to a 0 has its three other sides as lines, and the lines go on away from the 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>斜めの1と1</source>
        <translation>Two 1s corner to corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1の遠い側の二辺が空なら，その線は斜めの1との間の点を通る．すると斜めの1の遠い側の二辺にも線は来ない．</source>
        <translation>If a 1&apos;s two far sides are empty, its line passes the dot it shares with the diagonal 1, so that 1&apos;s far sides stay empty too.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>斜めの3と1</source>
        <translation>A 3 and a 1 corner to corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1の遠い側の二辺が空なら，1の線は3との間の点に来る．すると3の遠い角の二辺は線になる．</source>
        <translation>If the 1&apos;s far sides are empty, its line reaches the dot it shares with the 3, and the 3&apos;s two sides at its far corner are lines.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3と閉じた角の2</source>
        <translation>A 3 and a 2 with a closed corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2の遠い角の外側が閉じていると，2は遠い側の二辺が線，3に近い二辺は空になり，3の近い角の二辺は線になる．</source>
        <translation>When the outer edges at the 2&apos;s far corner are empty, the 2 takes its two far sides, its sides towards the 3 stay empty, and the 3&apos;s two sides at that corner are lines.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>縁に並ぶ1と1</source>
        <translation>Two 1s along the border</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の縁に並んだ二つの1の間の辺には線は来ない．引くと縁の点で行き止まる．</source>
        <translation>The edge between two 1s side by side on the border stays empty: a line there would dead-end at the frame.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>斜めの0と3</source>
        <translation>A 3 corner to corner with a 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3の角に斜めの0があると，その角の点は0の辺を使えない．だから3のその角の二辺は線になる．</source>
        <translation>Where a 0 touches a corner of a 3, the dot there cannot use the 0&apos;s sides, so the 3&apos;s two sides at that corner are lines.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>隅の1と1</source>
        <translation>Two 1s in the corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の隅に1が二つ並ぶと，隅の1の線は縁から離れた辺に決まり，縁の辺と二つの間の辺には線は来ない．</source>
        <translation>With two 1s side by side in a corner of the board, the corner 1&apos;s line is its side away from the frame, and the frame edges and the edge between them stay empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>縁に並ぶ3と3</source>
        <translation>Two 3s along the border</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の縁に並んだ3と3は，両外側の辺が線になり，間の辺の延長には線は来ない．</source>
        <translation>Two 3s side by side on the border have their outer sides as lines, and the edge continuing the one between them stays empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>縁で3と並ぶ1</source>
        <translation>A 1 beside a 3 on the border</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の縁で3の隣にある1は，3とも縁とも接しない二辺に線が来ず，3の縁の辺は線になる．</source>
        <translation>A 1 next to a 3 on the border leaves empty its two sides that touch neither the 3 nor the frame, and the 3&apos;s side on the frame is a line.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>隅の2と1</source>
        <translation>A 2 in the corner beside a 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の隅の2の隣に縁に沿って1があると，まわりの線の通り方は一通りに決まる．</source>
        <translation>A 2 in a corner of the board with a 1 beside it along the frame leaves the lines around them only one way.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>隅の3と斜めの1</source>
        <translation>A 3 in the corner and a 1 beside it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>隅の3は隅の二辺が線で，反対の角から出る線は斜めの1に入る．だから1の遠い二辺には線は来ない．</source>
        <translation>A 3 in a corner of the board has its corner sides as lines, and the line leaving its other corner runs into the diagonal 1, so the 1&apos;s far sides stay empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>閉じた角と線の間の2</source>
        <translation>A 2 between a closed corner and a line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2の角の一つが閉じ，反対の角に外から線が来ていると，2は閉じた角の二辺が線になり，残りの二辺は空になる．</source>
        <translation>When one corner of a 2 is closed and a line comes to the opposite corner from outside, the 2 takes the two sides at the closed corner and leaves the other two empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1の空いた角を過ぎる線</source>
        <translation>A line past a 1&apos;s empty corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1の角の二辺が空なら，その角に来た線は1に入れず，もう一つの外側の辺へ進む．</source>
        <translation>If a 1&apos;s two sides at a corner are empty, a line reaching that corner cannot turn along the 1 and goes on by the other outer edge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3の角</source>
        <translation>A 3&apos;s corners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3の角の点には線が0本か2本来る．3の辺の通り方と角の点でわかっていることを合わせると，この辺が決まる．</source>
        <translation>Each dot at a corner of a 3 takes two lines or none; the 3&apos;s sides and what is known at its corners together decide this edge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2の角</source>
        <translation>A 2&apos;s corners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2の角の点には線が0本か2本来る．2の辺の通り方と角の点でわかっていることを合わせると，この辺が決まる．</source>
        <translation>Each dot at a corner of a 2 takes two lines or none; the 2&apos;s sides and what is known at its corners together decide this edge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1の角</source>
        <translation>A 1&apos;s corners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1の角の点には線が0本か2本来る．1の辺の通り方と角の点でわかっていることを合わせると，この辺が決まる．</source>
        <translation>Each dot at a corner of a 1 takes two lines or none; the 1&apos;s side and what is known at its corners together decide this edge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>斜めの連鎖</source>
        <translation>A chain corner to corner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>斜めに並んだ数字は，間の点を通して「ここを曲がる線は1本」「2本か0本」を次々に伝える．</source>
        <translation>Clues corner to corner pass on, through the dots between them, whether one line turns there or two or none, from one clue to the next.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>点を囲む数字</source>
        <translation>Clues round a dot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一つの点を囲む数字を合わせて考えると，その点の線の通り方は一通りしか残らない．</source>
        <translation>Taken together, the clues around one dot leave its lines only one way to go.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>マスを囲む点</source>
        <translation>Dots round a cell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一つのマスを囲む点はどれも線が0本か2本．それとまわりの数字を合わせると，この辺は一通りに決まる．</source>
        <translation>The dots around one cell each take two lines or none; with the clues around it, they leave this edge only one way.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内と外の連鎖</source>
        <translation>Inside and outside along a chain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線を越えると輪の内と外が入れ替わり，空の辺を越えても変わらない．引いた線と空の辺をたどると，両側のマスが同じ側か違う側かがわかる．</source>
        <translation>Crossing a line switches between inside and outside the loop; crossing an empty edge does not. Following the lines and empty edges from one cell to the other tells whether they lie on the same side.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3のまわりの同じ色</source>
        <translation>Same colour beside a 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3は隣の4マスのうち1マスとしか内外が同じにならない．隣の2マスが同じ側とわかれば，その2マスはどちらも3と反対側で，間の辺は線になる．</source>
        <translation>A 3 shares its side of the loop with only one of its four neighbours. Two neighbours known to lie on the same side must both lie on the other side from the 3, so the edges between are lines.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1のまわりの同じ色</source>
        <translation>Same colour beside a 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1は隣の4マスのうち1マスとしか内外が違わない．隣の2マスが同じ側とわかれば，その2マスはどちらも1と同じ側で，間の辺には線は来ない．</source>
        <translation>A 1 differs from only one of its four neighbours. Two neighbours known to lie on the same side must both lie on the 1&apos;s side, so the edges between stay empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>点を囲む色</source>
        <translation>Colours round a dot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点を囲む4マスが内・外と交互に並ぶと，点に線が4本来てしまう．斜めの2マスが同じ側で3マス目が違うなら，4マス目は同じ側になる．</source>
        <translation>The four cells round a dot never alternate inside and outside all the way round, or four lines would meet there. If two corner to corner share a side and a third differs, the fourth shares it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>切り離された辺</source>
        <translation>Cut off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>輪はひとつながり．引いた線と線の足りない数字がみな入る，どの点でも切れずにつながった部分の外の辺は，輪が通れない．</source>
        <translation>The loop is all one piece. An edge outside the part of the board, joined round every dot, that holds all the lines and every clue still short of lines can never be on it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>偶数回の出入り</source>
        <translation>Even crossings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の外は輪の外．縁から線を何回越えたかで，マスが輪の内か外かがわかる．輪はどの領域にも偶数回出入りする．</source>
        <translation>Outside the board is outside the loop. Counting the lines crossed from the frame tells whether a cell lies inside or outside: the loop enters and leaves any region an even number of times.</translation>
    </message>
</context>
<context>
    <name>quarvel::TAnswerPanel</name>
    <message>
        <location filename="../app/answer_panel.cpp" line="+63"/>
        <source>解：調査中…</source>
        <translation>Counting...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>解：なし</source>
        <translation>No answer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解：一意</source>
        <translation>One answer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>解：複数</source>
        <translation>Several answers</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>要探索</source>
        <translation>search</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>解：一意（%1）</source>
        <translation>One answer (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさの点数を計算中…</source>
        <translation>Working out the difficulty score…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>難しさの点数：%1（「%2」は %3〜%4 点．0〜499 点で，大きいほど難しい）</source>
        <translation>Difficulty score: %1 (“%2” is %3 to %4, of 0 to 499; the higher, the harder)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>難しさの点数を出せませんでした</source>
        <translation>The difficulty score could not be worked out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさの点数を出せませんでした：%1</source>
        <translation>The difficulty score could not be worked out: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>解：調査失敗</source>
        <translation>Count failed</translation>
    </message>
</context>
<context>
    <name>quarvel::TAssistPanel</name>
    <message>
        <location filename="../app/assist_panel.cpp" line="+36"/>
        <source>補助は答えを出せませんでした：%1</source>
        <translation>The assistant could not finish: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>外せる手掛かりは，レベルが決まってから探します…</source>
        <translation>Clues that can go are looked for once the level is known…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>推論だけでは解けない問題なので，外せる手掛かりは探しません．</source>
        <translation>Reasoning alone does not solve this puzzle, so no clues are proposed to go.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>解%1 に合わせて足す手掛かりを探しています…</source>
        <translation>Looking for clues to add that follow answer %1…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>両立しない手掛かりを探しています…</source>
        <translation>Looking for the clues that cannot all hold…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>外せる手掛かりを探しています…</source>
        <translation>Looking for clues that can go…</translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>解%1 に合わせて，盤の %n 個の数を足すと，解が一つになります．</source>
        <translation>
            <numerusform>Adding the %n number shown, from answer %1, leaves one answer.</numerusform>
            <numerusform>Adding the %n numbers shown, from answer %1, leaves one answer.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解%1 は，どの空きマスの数もほかの答えと同じなので，足しても一つになりません．</source>
        <translation>Answer %1 has the numbers of another answer in every empty cell: no clues added can leave it alone.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>枠の %n 個の手掛かりは，同時には成り立ちません．</source>
        <translation>
            <numerusform>The %n framed clue cannot hold.</numerusform>
            <numerusform>The %n framed clues cannot all hold together.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>印の %n 個の手掛かりは，外しても解は一つで，%1までの推論で解けます．</source>
        <translation>
            <numerusform>The %n marked clue can go: the answer stays one, and reasoning up to %1 still solves it.</numerusform>
            <numerusform>The %n marked clues can go: the answer stays one, and reasoning up to %1 still solves it.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>どの手掛かりも，外すと解が一つでなくなるか，%1までの推論では解けなくなります．</source>
        <translation>No clue can go: each is needed for one answer that reasoning up to %1 solves.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>手掛かりを足す</source>
        <translation>Add clues</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>手掛かりを外す</source>
        <translation>Remove clues</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>提案を反映</source>
        <translation>Apply proposal</translation>
    </message>
</context>
<context>
    <name>quarvel::TCodeDialog</name>
    <message>
        <location filename="../app/code_dialog.cpp" line="+27"/>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>パズルのコード</source>
        <translation>Puzzle code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>URL をクリップボードにコピーしました．
URL は Web のエディタで，ゲームID はほかのパズル集で開けます．</source>
        <translation>The URL is on the clipboard.
The URL opens in the web editor, the game ID in other puzzle collections.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ゲームID</source>
        <translation>Game ID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quarvel::TFileCommands</name>
    <message>
        <location filename="../app/file_commands.cpp" line="+35"/>
        <location line="+9"/>
        <source>クォーベルワ問題</source>
        <translation>Quarvel puzzles</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>クォーベルワ問題（中）</source>
        <translation>Quarvel puzzles, medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クォーベルワ問題（大）</source>
        <translation>Quarvel puzzles, large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クォーベルワ問題（特大）</source>
        <translation>Quarvel puzzles, huge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>すべての問題ファイル</source>
        <translation>All puzzle files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべてのファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>クォーベルワ問題(中)</source>
        <translation>Quarvel puzzles, medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クォーベルワ問題(大)</source>
        <translation>Quarvel puzzles, large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クォーベルワ問題(特大)</source>
        <translation>Quarvel puzzles, huge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>All files</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>保存してませんが，新しい問題を開きますか ? </source>
        <translation>There are unsaved changes. Open another puzzle anyway?</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>保存するゲームには仮定の手は入りません．仮定を確定して保存しますか，破棄して保存しますか？</source>
        <translation>A saved game holds no trial moves. Keep the trials and save, or throw them away and save?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>確定して保存</source>
        <translation>Keep and save</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>破棄して保存</source>
        <translation>Throw away and save</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 は記録のファイルなので，この名前では保存できません．別の名前を付けてください．</source>
        <translation>%1 is the records file and cannot be saved over. Please choose another name.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 は数字の集計のファイルなので，この名前では保存できません．別の名前を付けてください．</source>
        <translation>%1 is the clue report and cannot be saved over. Please choose another name.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 は解答のファイルの名前なので，問題はこの名前では保存できません．別の名前を付けてください．</source>
        <translation>%1 is the name of an answer file; a puzzle cannot be saved under it. Please choose another name.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>クリップボードにパズルのコードがありません．
URL（https://puzz.link/p?slither/…）かゲームID（10x10t0:…）をコピーしてから貼り付けてください．</source>
        <translation>The clipboard holds no puzzle code.
Copy a URL (https://puzz.link/p?slither/...) or a game ID (10x10t0:...), then paste.</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>数字の伏せられたマスが %n 個あり，数字のないマスとして読み込みました．</source>
        <translation>
            <numerusform>The code hides the number of %n clue; that cell came in without a clue.</numerusform>
            <numerusform>The code hides the numbers of %n clues; those cells came in without a clue.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quarvel::TFormMain</name>
    <message>
        <location filename="../app/form_commands.cpp" line="+15"/>
        <source>最初からやり直しますか ? </source>
        <translation>Start again from the beginning?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存してませんが，新しい問題を作りますか ? </source>
        <translation>There are unsaved changes. Make a new puzzle anyway?</translation>
    </message>
    <message>
        <location filename="../app/form_resume.cpp" line="+17"/>
        <source>保存してませんが，終了しますか</source>
        <translation>There are unsaved changes. Quit anyway?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>前回終了したときのゲームを続けますか ? </source>
        <translation>Continue the game you were playing when Quarvel last closed?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>次からは聞かずに続ける</source>
        <translation>Continue such games without asking</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>前回終了したときのゲームを続けられません．
%1

%2</source>
        <translation>The game you were playing when Quarvel last closed cannot be continued.
%1

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>そのゲームは“%1”に残しました．</source>
        <translation>It was set aside as “%1”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>そのゲームは“%1”のまま残っています．</source>
        <translation>It is still there as “%1”.</translation>
    </message>
    <message>
        <location filename="../app/form_mouse.cpp" line="+75"/>
        <source>続行で再開します</source>
        <translation>Press Continue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>開始で始めます</source>
        <translation>Press Start</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>輪が閉じました．仮定をすべて確定すると，解けたことになります．</source>
        <translation>The loop is closed. Keep every trial and the puzzle is solved.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&#x3000;&#x3000;お&#x3000;め&#x3000;で&#x3000;と&#x3000;う&#x3000;&#x3000;</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ヒントを使ったので，記録には残しません．</source>
        <translation>A hint was used, so no record is kept.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>記録と解答ファイルを書けませんでした．
フォルダー：%1
%2</source>
        <translation>The record and the answer file could not be written.
Folder: %1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>記録は書きましたが，解答ファイルを書けませんでした．
フォルダー：%1
%2</source>
        <translation>The record was written, but the answer file could not be.
Folder: %1
%2</translation>
    </message>
    <message>
        <location filename="../app/form_preferences.cpp" line="+16"/>
        <source>次に起動したときから，選んだ言語で表示します．</source>
        <translation>Quarvel will use the language chosen from its next start.</translation>
    </message>
    <message>
        <location filename="../app/form_main.cpp" line="-1"/>
        <source>元に戻す</source>
        <translation>Undo clue change</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やり直す</source>
        <translation>Redo clue change</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>この点にはもう線が2本あるので，3本目は引けません．</source>
        <translation>This dot already has two lines: a third would branch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この %1 はもう線がそろっているので，これ以上引けません．</source>
        <translation>This %1 already has all its lines.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>手順がいっぱい（%1 手）なので，これ以上打てません．</source>
        <translation>The history is full (%1 moves): no more moves can be made.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>続行してから保存できます．</source>
        <translation>Continue the game to save it.</translation>
    </message>
</context>
<context>
    <name>quarvel::TGenerateCommand</name>
    <message>
        <location filename="../app/generate_command.cpp" line="+57"/>
        <source>問題を作成しています…</source>
        <translation>Making a puzzle…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自動作成</source>
        <translation>Generate...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 × %2 の盤では，推論だけで解ける問題が作れません．</source>
        <translation>No puzzle on a board of %1 × %2 can be solved without guessing.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>この大きさでは「%1」の問題ができなかったので，「%2」の問題を作りました．</source>
        <translation>No %1 puzzle could be made at this size, so this one is %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>問題を作れませんでした：%1</source>
        <translation>The puzzle could not be made: %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TGenerateDialog</name>
    <message>
        <location filename="../app/generate_dialog.cpp" line="+32"/>
        <source>易しい</source>
        <translation>easy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>普通</source>
        <translation>normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>難しい</source>
        <translation>hard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>超難</source>
        <translation>expert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>点対称（半回転）</source>
        <translation>Half turn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90度回転対称</source>
        <translation>Quarter turn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>左右対称</source>
        <translation>Mirrored left to right</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上下対称</source>
        <translation>Mirrored top to bottom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>上下左右対称</source>
        <translation>Both mirrors</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>対角線対称</source>
        <translation>Across the diagonal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>自動作成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新規</source>
        <translation>New board</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>その他</source>
        <translation>other</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>数字を置くマスの並び方です．数字そのものは答えから決まります</source>
        <translation>Where the cells with numbers stand; the numbers themselves follow the answer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>作成</source>
        <translation>Make</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>縦（行）</source>
        <translation>Rows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>横（列）</source>
        <translation>Columns</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>難しさ</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>対称性</source>
        <translation>Symmetry</translation>
    </message>
</context>
<context>
    <name>quarvel::THelpWindow</name>
    <message>
        <location filename="../app/help_window.cpp" line="+20"/>
        <source>%1 の説明</source>
        <translation>%1 Help</translation>
    </message>
</context>
<context>
    <name>quarvel::THintPanel</name>
    <message>
        <location filename="../app/hint_panel.cpp" line="+29"/>
        <source>ヒントを探せませんでした：%1</source>
        <translation>No hint could be found: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>答えを調べられませんでした：%1</source>
        <translation>Could not check against the answer: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>答えと照らし合わせています…</source>
        <translation>Checking the moves against the answer…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>この問題は答えが一つではないので，戻せません．</source>
        <translation>This puzzle does not have exactly one answer, so there is no position to rewind to.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>答えと合わない手はありません．何も戻しませんでした．</source>
        <translation>No move disagrees with the answer. Nothing was taken back.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>答えと合わない最初の手から %1 手を戻しました（一手進むでやり直せます）．</source>
        <translation>Took back %1 moves, from the first that disagrees with the answer (Redo gives them back).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ヒントを探しています…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>線</source>
        <translation>a line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>線なし</source>
        <translation>empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>推論では決まりません．答えでは，この辺は%1です．もう一度押すと打ちます．</source>
        <translation>No rule decides the next edge. In the answer, this edge is %1. Press again to play it.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 か所が答えと合いません（どこが正しいかは言いません）．</source>
        <translation>%1 of your edges do not fit the answer (what is right is not said).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>線はもう全部引けています．</source>
        <translation>Every line is drawn already.</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+76"/>
        <source>この問題には答えがありません．</source>
        <translation>This puzzle has no answer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>この問題は答えが一つではないので，ヒントは出せません．</source>
        <translation>This puzzle has more than one answer, so there is no hint.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>図解</source>
        <translation>See how</translation>
    </message>
</context>
<context>
    <name>quarvel::TPrintCommands</name>
    <message>
        <location filename="../app/print_commands.cpp" line="+24"/>
        <source>PNG 画像</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG 画像</source>
        <translation>SVG image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF 文書</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>%1 には書き出せません．画像の名前は .png，.svg か .pdf で終えてください．</source>
        <translation>Cannot export to %1: an image&apos;s name ends in .png, .svg or .pdf.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>答えを探しています…</source>
        <translation>Looking for the answer…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>問題のレベルを調べています…</source>
        <translation>Finding the puzzle&apos;s level…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>画像に書き出す</source>
        <translation>Export image</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>「%1」を印刷しました．</source>
        <translation>Printed “%1”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 に書き出しました．</source>
        <translation>Exported to %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>印刷できませんでした：%1</source>
        <translation>Could not print: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>画像を書き出せませんでした：%1</source>
        <translation>Could not export the image: %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TSheetDialog</name>
    <message>
        <location filename="../app/sheet_dialog.cpp" line="+17"/>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>画像に書き出す</source>
        <translation>Export image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>答えも次のページに印刷する</source>
        <translation>Print the answer too, on the next page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>答えの線も描く</source>
        <translation>Draw the answer&apos;s loop too</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>答えがちょうど一つの問題だけ，答えを入れられます</source>
        <translation>Only a puzzle of exactly one answer can have its answer drawn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>見やすい色（白地に黒い線．紙に向きます）</source>
        <translation>High-contrast colours (black lines on white, for paper)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>盤の色（緑の地に青い線）</source>
        <translation>The board&apos;s colours (blue lines on green)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>印刷へ…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ファイルを選ぶ…</source>
        <translation>Choose the file…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quarvel::TTechniqueWindow</name>
    <message>
        <location filename="../app/technique_window.cpp" line="+46"/>
        <source>テクニック</source>
        <translation>Techniques</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>前</source>
        <translation>Before</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>後</source>
        <translation>After</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>枠は，テクニックが見る数字と点です．後の図では，ヒントの色の線と大きな×が，そこから決まる辺です．</source>
        <translation>Framed: the numbers and dots the technique looks at. After: the lines and large crosses in the hint&apos;s colour are the edges that follow from them.</translation>
    </message>
</context>
</TS>
