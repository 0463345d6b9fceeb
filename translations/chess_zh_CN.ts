<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About chess</source>
        <translation>关于 chess</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于%1</translation>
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
        <translation>正在等待对手：本网络上的其他人可以看到本机为“%1”。</translation>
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
        <translation>汉界</translation>
    </message>
</context>
<context>
    <name>CChessApp</name>
    <message>
        <source>Against the Computer (%1)</source>
        <translation>对战电脑（%1）</translation>
    </message>
</context>
<context>
    <name>CChessDoc</name>
    <message>
        <source>the network module could not be loaded</source>
        <translation>无法加载网络模块</translation>
    </message>
    <message>
        <source>the host name &quot;%1&quot; has no IPv4 address</source>
        <translation>主机名“%1”没有 IPv4 地址</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv4 address</source>
        <translation>“%1”不是 IPv4 地址</translation>
    </message>
</context>
<context>
    <name>CChessView</name>
    <message>
        <source>black general</source>
        <translation>黑将</translation>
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
        <translation>黑马</translation>
    </message>
    <message>
        <source>black chariot</source>
        <translation>黑车</translation>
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
        <translation>红帅</translation>
    </message>
    <message>
        <source>red advisor</source>
        <translation>红仕</translation>
    </message>
    <message>
        <source>red elephant</source>
        <translation>红相</translation>
    </message>
    <message>
        <source>red horse</source>
        <translation>红马</translation>
    </message>
    <message>
        <source>red chariot</source>
        <translation>红车</translation>
    </message>
    <message>
        <source>red cannon</source>
        <translation>红炮</translation>
    </message>
    <message>
        <source>red soldier</source>
        <translation>红兵</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>file %1, rank %2: %3</source>
        <extracomment>A point of the board in red&apos;s frame, and what stands on it.</extracomment>
        <translation>纵线 %1，横线 %2：%3</translation>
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
        <translation>红方棋钟 %1，计时中</translation>
    </message>
    <message>
        <source>Red clock %1, stopped</source>
        <translation>红方棋钟 %1，已停止</translation>
    </message>
    <message>
        <source>Black clock %1, running</source>
        <translation>黑方棋钟 %1，计时中</translation>
    </message>
    <message>
        <source>Black clock %1, stopped</source>
        <translation>黑方棋钟 %1，已停止</translation>
    </message>
</context>
<context>
    <name>CComputerGameDlg</name>
    <message>
        <source>Play Against the Computer</source>
        <translation>人机对弈</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>红方(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>黑方(&amp;B)</translation>
    </message>
    <message>
        <source>Your Side</source>
        <translation>执子方</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>连接到对方程序</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>端口号：</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Players on this network:</source>
        <translation>本网络上的玩家：</translation>
    </message>
    <message>
        <source>Automatic search is unavailable; type the address.</source>
        <translation>无法自动搜索，请输入地址。</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game	Ctrl+N</source>
        <translation>新游戏(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>网络(&amp;N)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Connect to</source>
        <translation>连接到</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>操作(&amp;A)</translation>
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
        <translation>提示音</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Move List</source>
        <translation>棋谱(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Highlight Last Move</source>
        <translation>标出上一步(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>显示可走位置(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Warn of Attack</source>
        <translation>将军提示(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Flip Board</source>
        <translation>翻转棋盘(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Click to Move</source>
        <translation>点击走棋(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About chess...</source>
        <translation>关于 chess(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Board Labels</source>
        <translation>棋盘标注(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Drag the Piece</source>
        <translation>拖动棋子(&amp;D)</translation>
    </message>
    <message>
        <source>Fit Board to Wi&amp;ndow</source>
        <translation>棋盘随窗口缩放(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…	Ctrl+O</source>
        <translation>打开(&amp;O)…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Continue From Here</source>
        <translation>从此处继续(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Play Against the Computer…	Ctrl+Shift+N</source>
        <translation>人机对弈(&amp;P)…	Ctrl+Shift+N</translation>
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
        <translation>从此处人机对弈(&amp;A)…</translation>
    </message>
</context>
<context>
    <name>CMoveListWnd</name>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Game Files (*.pgn);;All Files (*)</source>
        <translation>棋谱文件 (*.pgn);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>棋谱</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文记谱</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>坐标记谱</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Copy Position</source>
        <translation>复制局面</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter step:</source>
        <translation>输入着法：</translation>
    </message>
</context>
<context>
    <name>CNetConfigDlg</name>
    <message>
        <source>Network Config</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Host Name:</source>
        <translation>主机名：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>端口号：</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Play Game Locally</source>
        <translation>本机对弈</translation>
    </message>
    <message>
        <source>Play Game Through Network</source>
        <translation>网络对弈</translation>
    </message>
    <message>
        <source>Wait for Other Player&apos;s Connection</source>
        <translation>等待对方连接</translation>
    </message>
    <message>
        <source>Connect to Other Player</source>
        <translation>连接对方</translation>
    </message>
    <message>
        <source>Through Network</source>
        <translation>网络对弈方式</translation>
    </message>
</context>
<context>
    <name>CWaitReplyDlg</name>
    <message>
        <source>Waiting for the other player to choose a side…</source>
        <translation>正在等待对方选择红方或黑方…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Looking up this machine&apos;s address…</source>
        <translation>正在查找本机的地址…</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>The computer player is not installed: install the package fairy-stockfish.</source>
        <translation>电脑棋手未安装：请安装软件包 fairy-stockfish。</translation>
    </message>
    <message>
        <source>The computer player does not know these rules.</source>
        <translation>电脑棋手不懂这套规则。</translation>
    </message>
    <message>
        <source>The computer player does not answer.</source>
        <translation>电脑棋手没有应答。</translation>
    </message>
    <message>
        <source>The computer player has stopped.</source>
        <translation>电脑棋手已停止运行。</translation>
    </message>
    <message>
        <source>The computer player offered a move the rules do not allow.</source>
        <translation>电脑棋手走了一步规则不允许的棋。</translation>
    </message>
    <message>
        <source>The computer player gave an answer that cannot be read.</source>
        <translation>电脑棋手的回答无法读懂。</translation>
    </message>
    <message>
        <source>The game goes on between two players at this board.</source>
        <translation>棋局继续，改由两人在本机对弈。</translation>
    </message>
</context>
<context>
    <name>EngineLevel</name>
    <message>
        <source>Beginner</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>休闲</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>业余</translation>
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
        <translation>大师</translation>
    </message>
</context>
<context>
    <name>EngineStatus</name>
    <message>
        <source>The computer is thinking…</source>
        <translation>电脑正在思考…</translation>
    </message>
    <message>
        <source>The computer is thinking… (depth %1)</source>
        <translation>电脑正在思考…（深度 %1）</translation>
    </message>
</context>
<context>
    <name>GameFileStore</name>
    <message>
        <source>Move %1 of the game file could not be read: %2</source>
        <translation>无法读取棋谱文件的第 %1 步：%2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, too large for a game file.</source>
        <translation>文件大于 1 MiB，作为棋谱文件太大。</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>该文件不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The file is not a game file.</source>
        <translation>该文件不是棋谱文件。</translation>
    </message>
    <message>
        <source>Line %1 of the game file could not be read: %2</source>
        <translation>无法读取棋谱文件的第 %1 行：%2</translation>
    </message>
    <message>
        <source>The start position of the game file could not be read: %1</source>
        <translation>无法读取棋谱文件的起始局面：%1</translation>
    </message>
    <message>
        <source>The game file ends before its game does.</source>
        <translation>棋谱文件在对局结束之前就结束了。</translation>
    </message>
    <message>
        <source>The result of the game file does not match its moves: %1</source>
        <translation>棋谱文件的结果与其着法不符：%1</translation>
    </message>
    <message>
        <source>The board of the position could not be read.</source>
        <translation>无法读取局面的棋盘。</translation>
    </message>
    <message>
        <source>The side to move of the position could not be read.</source>
        <translation>无法读取局面的走棋方。</translation>
    </message>
    <message>
        <source>The fields after the side to move could not be read.</source>
        <translation>无法读取走棋方之后的字段。</translation>
    </message>
    <message>
        <source>A piece stands off the board.</source>
        <translation>有棋子在棋盘之外。</translation>
    </message>
    <message>
        <source>Two pieces stand on one point.</source>
        <translation>两个棋子在同一点上。</translation>
    </message>
    <message>
        <source>Each side must have one general.</source>
        <translation>每方必须有一个将帅。</translation>
    </message>
    <message>
        <source>A side has more pieces of one kind than it starts with.</source>
        <translation>一方某种棋子多于开局时的数目。</translation>
    </message>
    <message>
        <source>A piece stands on a point its moves can never reach.</source>
        <translation>有棋子位于其走法永远到不了的点上。</translation>
    </message>
    <message>
        <source>The generals face each other on an open file.</source>
        <translation>将帅在同一直线上对面，中间无子。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Game Files (*.pgn);;All Files (*)</source>
        <translation>棋谱文件 (*.pgn);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>帅</source>
        <translation>帅</translation>
    </message>
    <message>
        <source>将</source>
        <translation>将</translation>
    </message>
    <message>
        <source>马</source>
        <translation>马</translation>
    </message>
    <message>
        <source>车</source>
        <translation>车</translation>
    </message>
    <message>
        <source>进</source>
        <translation>进</translation>
    </message>
    <message>
        <source>后</source>
        <translation>后</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Move Chess Piece</source>
        <translation>输入着法走一步棋</translation>
    </message>
    <message>
        <source>Show or hide the moves of the game
Move List</source>
        <translation>显示或隐藏本局的棋谱
棋谱</translation>
    </message>
    <message>
        <source>Mark where the last move came from and went to
Highlight Last Move</source>
        <translation>标出上一步棋的起点和终点
标出上一步</translation>
    </message>
    <message>
        <source>Mark the piece picked up and every point it may go to
Show Legal Moves</source>
        <translation>标出拿起的棋子和它能走到的每个位置
显示可走位置</translation>
    </message>
    <message>
        <source>Tell when the general of the side to move may be captured
Warn of Attack</source>
        <translation>轮到走棋一方的将帅可能被吃时提示
将军提示</translation>
    </message>
    <message>
        <source>Turn the board half a turn
Flip Board</source>
        <translation>把棋盘掉转过来
翻转棋盘</translation>
    </message>
    <message>
        <source>Move a picked-up piece with a click on where it goes
Click to Move</source>
        <translation>拿起棋子后点击目标位置即可走棋
点击走棋</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>开始新的一局
新游戏</translation>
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
        <translation>显示程序信息、版本号和版权
关于</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>退出程序
退出</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>显示或隐藏状态栏
切换状态栏</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Do you want to quit this game?</source>
        <translation>要退出这局棋吗？</translation>
    </message>
    <message>
        <source>You can only play game locally.</source>
        <translation>只能在本机对弈。</translation>
    </message>
    <message>
        <source>Could not load Windows Sockets DLL.</source>
        <translation>无法加载网络套接字库。</translation>
    </message>
    <message>
        <source>Could not wait for a connection on port %1: %2</source>
        <translation>无法在端口 %1 上等待连接：%2</translation>
    </message>
    <message>
        <source>You are black side player.</source>
        <translation>您执黑方。</translation>
    </message>
    <message>
        <source>You are red side player.</source>
        <translation>您执红方。</translation>
    </message>
    <message>
        <source>Socket Connection Error</source>
        <translation>网络连接错误</translation>
    </message>
    <message>
        <source>Your opponent closed the game.</source>
        <translation>对手已关闭棋局。</translation>
    </message>
    <message>
        <source>Invalid socket.</source>
        <translation>无效的套接字。</translation>
    </message>
    <message>
        <source>Do you want to be red side player?</source>
        <translation>您要执红方吗？</translation>
    </message>
    <message>
        <source>Red side player wins!</source>
        <translation>红方胜！</translation>
    </message>
    <message>
        <source>Black side player wins!</source>
        <translation>黑方胜！</translation>
    </message>
    <message>
        <source>The other player&apos;s move %1 was refused: %2</source>
        <translation>对方的着法 %1 被拒绝：%2</translation>
    </message>
    <message>
        <source>not a move.</source>
        <translation>不是着法。</translation>
    </message>
    <message>
        <source>off the board.</source>
        <translation>超出棋盘。</translation>
    </message>
    <message>
        <source>not their turn.</source>
        <translation>没轮到对方走棋。</translation>
    </message>
    <message>
        <source>no piece there.</source>
        <translation>那里没有棋子。</translation>
    </message>
    <message>
        <source>not their piece.</source>
        <translation>不是对方的棋子。</translation>
    </message>
    <message>
        <source>against the rules.</source>
        <translation>不合规则。</translation>
    </message>
    <message>
        <source>Red&apos;s general is under attack.</source>
        <translation>红帅被将军。</translation>
    </message>
    <message>
        <source>Black&apos;s general is under attack.</source>
        <translation>黑将被将军。</translation>
    </message>
    <message>
        <source>Could not save the game to %1: %2</source>
        <translation>无法把棋局保存到 %1：%2</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>无法创建空棋局。</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入一个整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Number the files along each side&apos;s edge and name the river
Board Labels</source>
        <translation>在双方底线外标出纵线数字，并在河界写上楚河汉界
棋盘标注</translation>
    </message>
    <message>
        <source>Let the dragged piece follow the mouse
Drag the Piece</source>
        <translation>拖动时棋子跟随鼠标移动
拖动棋子</translation>
    </message>
    <message>
        <source>Scale the board to the window, which can then be resized
Fit Board to Window</source>
        <translation>窗口可调整大小，棋盘随窗口缩放
棋盘随窗口缩放</translation>
    </message>
    <message>
        <source>Play on from the position shown
Continue From Here</source>
        <translation>从所显示的局面继续对局
从此处继续</translation>
    </message>
    <message>
        <source>Open a saved game
Open</source>
        <translation>打开保存的棋谱
打开</translation>
    </message>
    <message>
        <source>Showing move %1 of %2</source>
        <translation>正在显示第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Could not open %1.
%2</source>
        <translation>无法打开 %1。
%2</translation>
    </message>
    <message>
        <source>Play a game against the computer
Play Against the Computer</source>
        <translation>与电脑下一局棋
人机对弈</translation>
    </message>
    <message>
        <source>Make the computer play its move at once
Move Now</source>
        <translation>让电脑立即走棋
立即走棋</translation>
    </message>
    <message>
        <source>Suggest a move for the side to move
Hint</source>
        <translation>为轮到走棋的一方提示一步棋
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
        <translation>从所显示的局面与电脑继续对局
从此处与电脑对弈</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Chinese Chess Game</source>
        <translation>中国象棋</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>版权所有 (C) 2026</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Wait for a partner at once, on this machine&apos;s address or on the ADDRESS given after the options.</source>
        <translation>立即等待对手连接，使用本机地址或选项后给出的 ADDRESS。</translation>
    </message>
    <message>
        <source>Connect to the partner waiting on HOST (a name or an address) at once.</source>
        <translation>立即连接到在 HOST（主机名或地址）上等待的对手。</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HOST</translation>
    </message>
    <message>
        <source>The port to wait on or to connect to, with --wait or --connect (4000).</source>
        <translation>与 --wait 或 --connect 一起使用：等待或连接的端口（4000）。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>--wait and --connect cannot be used together.</source>
        <translation>--wait 和 --connect 不能同时使用。</translation>
    </message>
    <message>
        <source>--port goes with --wait or --connect.</source>
        <translation>--port 须与 --wait 或 --connect 一起使用。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
</context>
</TS>
