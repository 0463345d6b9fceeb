<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About chess</source>
        <translation>關於 chess</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於%1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>CAcceptor</name>
    <message>
        <source>Waiting for a partner: others on this network can see this machine as &quot;%1&quot;.</source>
        <translation>正在等待對手：本網路上的其他人可以看到本機為「%1」。</translation>
    </message>
</context>
<context>
    <name>CBoardPainter</name>
    <message>
        <source>楚河</source>
        <translation>楚河</translation>
    </message>
    <message>
        <source>汉界</source>
        <translation>漢界</translation>
    </message>
</context>
<context>
    <name>CChessApp</name>
    <message>
        <source>Against the Computer (%1)</source>
        <translation>對戰電腦（%1）</translation>
    </message>
</context>
<context>
    <name>CChessDoc</name>
    <message>
        <source>the network module could not be loaded</source>
        <translation>無法載入網路模組</translation>
    </message>
    <message>
        <source>the host name &quot;%1&quot; has no IPv4 address</source>
        <translation>主機名稱「%1」沒有 IPv4 位址</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv4 address</source>
        <translation>「%1」不是 IPv4 位址</translation>
    </message>
</context>
<context>
    <name>CChessView</name>
    <message>
        <source>black general</source>
        <translation>黑將</translation>
    </message>
    <message>
        <source>black advisor</source>
        <translation>黑士</translation>
    </message>
    <message>
        <source>black elephant</source>
        <translation>黑象</translation>
    </message>
    <message>
        <source>black horse</source>
        <translation>黑馬</translation>
    </message>
    <message>
        <source>black chariot</source>
        <translation>黑車</translation>
    </message>
    <message>
        <source>black cannon</source>
        <translation>黑炮</translation>
    </message>
    <message>
        <source>black soldier</source>
        <translation>黑卒</translation>
    </message>
    <message>
        <source>red general</source>
        <translation>紅帥</translation>
    </message>
    <message>
        <source>red advisor</source>
        <translation>紅仕</translation>
    </message>
    <message>
        <source>red elephant</source>
        <translation>紅相</translation>
    </message>
    <message>
        <source>red horse</source>
        <translation>紅馬</translation>
    </message>
    <message>
        <source>red chariot</source>
        <translation>紅車</translation>
    </message>
    <message>
        <source>red cannon</source>
        <translation>紅炮</translation>
    </message>
    <message>
        <source>red soldier</source>
        <translation>紅兵</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盤</translation>
    </message>
    <message>
        <source>file %1, rank %2: %3</source>
        <extracomment>A point of the board in red&apos;s frame, and what stands on it.</extracomment>
        <translation>縱線 %1，橫線 %2：%3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1, holding %2</source>
        <extracomment>The cursor&apos;s point while the keys hold a piece picked up elsewhere.</extracomment>
        <translation>%1，已拿起%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A move that took a general, then the words that name the winner.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <extracomment>The moves just taken back, as the move list writes them, the last one first.</extracomment>
        <translation>悔棋：%1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
</context>
<context>
    <name>CClock</name>
    <message>
        <source>Red clock %1, running</source>
        <translation>紅方棋鐘 %1，計時中</translation>
    </message>
    <message>
        <source>Red clock %1, stopped</source>
        <translation>紅方棋鐘 %1，已停止</translation>
    </message>
    <message>
        <source>Black clock %1, running</source>
        <translation>黑方棋鐘 %1，計時中</translation>
    </message>
    <message>
        <source>Black clock %1, stopped</source>
        <translation>黑方棋鐘 %1，已停止</translation>
    </message>
</context>
<context>
    <name>CComputerGameDlg</name>
    <message>
        <source>Play Against the Computer</source>
        <translation>人機對弈</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>紅方(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>黑方(&amp;B)</translation>
    </message>
    <message>
        <source>Your Side</source>
        <translation>執子方</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>難度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CConnectDlg</name>
    <message>
        <source>Connect To Other Program</source>
        <translation>連線到對方程式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>主機名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Players on this network:</source>
        <translation>本網路上的玩家：</translation>
    </message>
    <message>
        <source>Automatic search is unavailable; type the address.</source>
        <translation>無法自動搜尋，請輸入位址。</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Game</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game	Ctrl+N</source>
        <translation>新遊戲(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>網路(&amp;N)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Connect to</source>
        <translation>連線到</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>動作(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>悔棋(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Y</source>
        <translation>重做	Ctrl+Y</translation>
    </message>
    <message>
        <source>Move Piece</source>
        <translation>走棋</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>嗶聲</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>狀態列(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Move List</source>
        <translation>棋譜(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Highlight Last Move</source>
        <translation>標示上一步(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>顯示可走位置(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Warn of Attack</source>
        <translation>將軍提示(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Flip Board</source>
        <translation>翻轉棋盤(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Click to Move</source>
        <translation>點選走棋(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About chess...</source>
        <translation>關於 chess(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Board Labels</source>
        <translation>棋盤標注(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Drag the Piece</source>
        <translation>拖動棋子(&amp;D)</translation>
    </message>
    <message>
        <source>Fit Board to Wi&amp;ndow</source>
        <translation>棋盤隨視窗縮放(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…	Ctrl+O</source>
        <translation>開啟(&amp;O)…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Continue From Here</source>
        <translation>從此處繼續(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Play Against the Computer…	Ctrl+Shift+N</source>
        <translation>人機對弈(&amp;P)…	Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Move &amp;Now</source>
        <translation>立即走棋(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Continue &amp;Against the Computer…</source>
        <translation>從此處人機對弈(&amp;A)…</translation>
    </message>
</context>
<context>
    <name>CMoveListWnd</name>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Game Files (*.pgn);;All Files (*)</source>
        <translation>棋譜檔案 (*.pgn);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>棋譜</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文記譜</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>座標記譜</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存新檔…</translation>
    </message>
    <message>
        <source>Copy Position</source>
        <translation>複製局面</translation>
    </message>
</context>
<context>
    <name>CMoveStepDlg</name>
    <message>
        <source>Move Step</source>
        <translation>走棋</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter step:</source>
        <translation>輸入棋步：</translation>
    </message>
</context>
<context>
    <name>CNetConfigDlg</name>
    <message>
        <source>Network Config</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Host Name:</source>
        <translation>主機名稱：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 位址：</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>連接埠：</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>New Game</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Play Game Locally</source>
        <translation>本機對弈</translation>
    </message>
    <message>
        <source>Play Game Through Network</source>
        <translation>網路對弈</translation>
    </message>
    <message>
        <source>Wait for Other Player&apos;s Connection</source>
        <translation>等待對方連線</translation>
    </message>
    <message>
        <source>Connect to Other Player</source>
        <translation>連線到對方</translation>
    </message>
    <message>
        <source>Through Network</source>
        <translation>網路對弈方式</translation>
    </message>
</context>
<context>
    <name>CWaitReplyDlg</name>
    <message>
        <source>Waiting for the other player to choose a side…</source>
        <translation>正在等待對方選擇紅方或黑方…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Looking up this machine&apos;s address…</source>
        <translation>正在查詢本機的位址…</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>The computer player is not installed: install the package fairy-stockfish.</source>
        <translation>電腦棋手未安裝：請安裝套件 fairy-stockfish。</translation>
    </message>
    <message>
        <source>The computer player does not know these rules.</source>
        <translation>電腦棋手不懂這套規則。</translation>
    </message>
    <message>
        <source>The computer player does not answer.</source>
        <translation>電腦棋手沒有回應。</translation>
    </message>
    <message>
        <source>The computer player has stopped.</source>
        <translation>電腦棋手已停止執行。</translation>
    </message>
    <message>
        <source>The computer player offered a move the rules do not allow.</source>
        <translation>電腦棋手走了一步規則不允許的棋。</translation>
    </message>
    <message>
        <source>The computer player gave an answer that cannot be read.</source>
        <translation>電腦棋手的回答無法讀懂。</translation>
    </message>
    <message>
        <source>The game goes on between two players at this board.</source>
        <translation>棋局繼續，改由兩人在本機對弈。</translation>
    </message>
</context>
<context>
    <name>EngineLevel</name>
    <message>
        <source>Beginner</source>
        <translation>入門</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>休閒</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>業餘</translation>
    </message>
    <message>
        <source>Club Player</source>
        <translation>棋社棋手</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>高手</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大師</translation>
    </message>
</context>
<context>
    <name>EngineStatus</name>
    <message>
        <source>The computer is thinking…</source>
        <translation>電腦正在思考…</translation>
    </message>
    <message>
        <source>The computer is thinking… (depth %1)</source>
        <translation>電腦正在思考…（深度 %1）</translation>
    </message>
</context>
<context>
    <name>GameFileStore</name>
    <message>
        <source>Move %1 of the game file could not be read: %2</source>
        <translation>無法讀取棋譜檔案的第 %1 步：%2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, too large for a game file.</source>
        <translation>檔案大於 1 MiB，作為棋譜檔案太大。</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>該檔案不是 UTF-8 文字。</translation>
    </message>
    <message>
        <source>The file is not a game file.</source>
        <translation>該檔案不是棋譜檔案。</translation>
    </message>
    <message>
        <source>Line %1 of the game file could not be read: %2</source>
        <translation>無法讀取棋譜檔案的第 %1 行：%2</translation>
    </message>
    <message>
        <source>The start position of the game file could not be read: %1</source>
        <translation>無法讀取棋譜檔案的起始局面：%1</translation>
    </message>
    <message>
        <source>The game file ends before its game does.</source>
        <translation>棋譜檔案在對局結束之前就結束了。</translation>
    </message>
    <message>
        <source>The result of the game file does not match its moves: %1</source>
        <translation>棋譜檔案的結果與其著法不符：%1</translation>
    </message>
    <message>
        <source>The board of the position could not be read.</source>
        <translation>無法讀取局面的棋盤。</translation>
    </message>
    <message>
        <source>The side to move of the position could not be read.</source>
        <translation>無法讀取局面的走棋方。</translation>
    </message>
    <message>
        <source>The fields after the side to move could not be read.</source>
        <translation>無法讀取走棋方之後的欄位。</translation>
    </message>
    <message>
        <source>A piece stands off the board.</source>
        <translation>有棋子在棋盤之外。</translation>
    </message>
    <message>
        <source>Two pieces stand on one point.</source>
        <translation>兩個棋子在同一點上。</translation>
    </message>
    <message>
        <source>Each side must have one general.</source>
        <translation>每方必須有一個將帥。</translation>
    </message>
    <message>
        <source>A side has more pieces of one kind than it starts with.</source>
        <translation>一方某種棋子多於開局時的數目。</translation>
    </message>
    <message>
        <source>A piece stands on a point its moves can never reach.</source>
        <translation>有棋子位於其走法永遠到不了的點上。</translation>
    </message>
    <message>
        <source>The generals face each other on an open file.</source>
        <translation>將帥在同一直線上對面，中間無子。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Game Files (*.pgn);;All Files (*)</source>
        <translation>棋譜檔案 (*.pgn);;所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>帅</source>
        <translation>帥</translation>
    </message>
    <message>
        <source>将</source>
        <translation>將</translation>
    </message>
    <message>
        <source>马</source>
        <translation>馬</translation>
    </message>
    <message>
        <source>车</source>
        <translation>車</translation>
    </message>
    <message>
        <source>进</source>
        <translation>進</translation>
    </message>
    <message>
        <source>后</source>
        <translation>後</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Move Chess Piece</source>
        <translation>輸入棋步走一步棋</translation>
    </message>
    <message>
        <source>Show or hide the moves of the game
Move List</source>
        <translation>顯示或隱藏本局的棋譜
棋譜</translation>
    </message>
    <message>
        <source>Mark where the last move came from and went to
Highlight Last Move</source>
        <translation>標示上一步棋的起點和終點
標示上一步</translation>
    </message>
    <message>
        <source>Mark the piece picked up and every point it may go to
Show Legal Moves</source>
        <translation>標示拿起的棋子和它能走到的每個位置
顯示可走位置</translation>
    </message>
    <message>
        <source>Tell when the general of the side to move may be captured
Warn of Attack</source>
        <translation>輪到走棋一方的將帥可能被吃時提示
將軍提示</translation>
    </message>
    <message>
        <source>Turn the board half a turn
Flip Board</source>
        <translation>把棋盤掉轉過來
翻轉棋盤</translation>
    </message>
    <message>
        <source>Move a picked-up piece with a click on where it goes
Click to Move</source>
        <translation>拿起棋子後點選目標位置即可走棋
點選走棋</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>開始新的一局
新遊戲</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>收回上一步棋
悔棋</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>重走上次悔掉的棋
重做</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>顯示程式資訊、版本編號和版權
關於</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>結束程式
結束</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>大寫</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>數字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>捲動</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>顯示或隱藏狀態列
切換狀態列</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Do you want to quit this game?</source>
        <translation>要結束這局棋嗎？</translation>
    </message>
    <message>
        <source>You can only play game locally.</source>
        <translation>只能在本機對弈。</translation>
    </message>
    <message>
        <source>Could not load Windows Sockets DLL.</source>
        <translation>無法載入網路通訊端程式庫。</translation>
    </message>
    <message>
        <source>Could not wait for a connection on port %1: %2</source>
        <translation>無法在連接埠 %1 上等待連線：%2</translation>
    </message>
    <message>
        <source>You are black side player.</source>
        <translation>您執黑方。</translation>
    </message>
    <message>
        <source>You are red side player.</source>
        <translation>您執紅方。</translation>
    </message>
    <message>
        <source>Socket Connection Error</source>
        <translation>網路連線錯誤</translation>
    </message>
    <message>
        <source>Your opponent closed the game.</source>
        <translation>對手已關閉棋局。</translation>
    </message>
    <message>
        <source>Invalid socket.</source>
        <translation>無效的通訊端。</translation>
    </message>
    <message>
        <source>Do you want to be red side player?</source>
        <translation>您要執紅方嗎？</translation>
    </message>
    <message>
        <source>Red side player wins!</source>
        <translation>紅方勝！</translation>
    </message>
    <message>
        <source>Black side player wins!</source>
        <translation>黑方勝！</translation>
    </message>
    <message>
        <source>The other player&apos;s move %1 was refused: %2</source>
        <translation>對方的棋步 %1 被拒絕：%2</translation>
    </message>
    <message>
        <source>not a move.</source>
        <translation>不是棋步。</translation>
    </message>
    <message>
        <source>off the board.</source>
        <translation>超出棋盤。</translation>
    </message>
    <message>
        <source>not their turn.</source>
        <translation>沒輪到對方走棋。</translation>
    </message>
    <message>
        <source>no piece there.</source>
        <translation>那裡沒有棋子。</translation>
    </message>
    <message>
        <source>not their piece.</source>
        <translation>不是對方的棋子。</translation>
    </message>
    <message>
        <source>against the rules.</source>
        <translation>不合規則。</translation>
    </message>
    <message>
        <source>Red&apos;s general is under attack.</source>
        <translation>紅帥被將軍。</translation>
    </message>
    <message>
        <source>Black&apos;s general is under attack.</source>
        <translation>黑將被將軍。</translation>
    </message>
    <message>
        <source>Could not save the game to %1: %2</source>
        <translation>無法把棋局儲存到 %1：%2</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>無法建立空白棋局。</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>請輸入整數。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>請輸入 %1 到 %2 之間的整數。</translation>
    </message>
    <message>
        <source>Number the files along each side&apos;s edge and name the river
Board Labels</source>
        <translation>在雙方底線外標出縱線數字，並在河界寫上楚河漢界
棋盤標注</translation>
    </message>
    <message>
        <source>Let the dragged piece follow the mouse
Drag the Piece</source>
        <translation>拖動時棋子跟隨滑鼠移動
拖動棋子</translation>
    </message>
    <message>
        <source>Scale the board to the window, which can then be resized
Fit Board to Window</source>
        <translation>視窗可調整大小，棋盤隨視窗縮放
棋盤隨視窗縮放</translation>
    </message>
    <message>
        <source>Play on from the position shown
Continue From Here</source>
        <translation>從所顯示的局面繼續對局
從此處繼續</translation>
    </message>
    <message>
        <source>Open a saved game
Open</source>
        <translation>開啟儲存的棋譜
開啟</translation>
    </message>
    <message>
        <source>Showing move %1 of %2</source>
        <translation>正在顯示第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Could not open %1.
%2</source>
        <translation>無法開啟 %1。
%2</translation>
    </message>
    <message>
        <source>Play a game against the computer
Play Against the Computer</source>
        <translation>與電腦下一局棋
人機對弈</translation>
    </message>
    <message>
        <source>Make the computer play its move at once
Move Now</source>
        <translation>讓電腦立即走棋
立即走棋</translation>
    </message>
    <message>
        <source>Suggest a move for the side to move
Hint</source>
        <translation>為輪到走棋的一方提示一步棋
提示</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Play on from the position shown against the computer
Continue Against the Computer</source>
        <translation>從所顯示的局面與電腦繼續對局
從此處與電腦對弈</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Chinese Chess Game</source>
        <translation>中國象棋</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>版權所有 (C) 2026</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Wait for a partner at once, on this machine&apos;s address or on the ADDRESS given after the options.</source>
        <translation>立即等待對手連線，使用本機位址或選項後給出的 ADDRESS。</translation>
    </message>
    <message>
        <source>Connect to the partner waiting on HOST (a name or an address) at once.</source>
        <translation>立即連線到在 HOST（主機名稱或位址）上等待的對手。</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HOST</translation>
    </message>
    <message>
        <source>The port to wait on or to connect to, with --wait or --connect (4000).</source>
        <translation>與 --wait 或 --connect 一起使用：等待或連線的連接埠（4000）。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>--wait and --connect cannot be used together.</source>
        <translation>--wait 和 --connect 不能同時使用。</translation>
    </message>
    <message>
        <source>--port goes with --wait or --connect.</source>
        <translation>--port 須與 --wait 或 --connect 一起使用。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的參數「%1」。</translation>
    </message>
</context>
</TS>
