// The program in the user's language: the catalogs translate every text the code marks, the
// language follows the system's list, and what the windows show, read back from their widgets,
// is the catalog's text in each language, none of it cut off.
#include "shell/Translation.h"

#include "ShellFixture.h"
#include "platform/TranslateString.h"
#include "session/ComputerGameDlg.h"
#include "session/ConnectDlg.h"
#include "session/MoveStepDlg.h"
#include "session/NetConfigDlg.h"
#include "session/WaitReplyDlg.h"
#include "shell/AboutDlg.h"
#include "shell/MoveListWnd.h"
#include "shell/ViewAids.h"
#include "view/BoardAccessible.h"
#include "view/ChessView.h"
#include "view/Clock.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>

namespace {

TEST(Translation, FollowsTheFirstLanguageOfTheUsersListThatTheProgramSpeaks)
{
    const struct
    {
        QStringList languages;
        const char* szCatalog;
    } kCases[] = {
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hans-CN", "zh-CN"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh-SG"}, "zh_CN"},
        {{"zh-TW"}, "zh_TW"},
        {{"zh-Hant-TW"}, "zh_TW"},
        {{"zh-HK"}, "zh_TW"},
        {{"zh-MO"}, "zh_TW"},
        {{"zh-Hant"}, "zh_TW"},
        // English is the program's own language: it ends the search like a catalog would.
        {{"en-US", "zh-CN"}, ""},
        {{"en-GB"}, ""},
        {{"de-DE", "zh-TW", "zh-CN"}, "zh_TW"},
        {{"fr-FR"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.languages.join(u' ').toStdString());
        EXPECT_EQ(CatalogFor(c.languages).toStdString(), c.szCatalog);
    }
}

// One entry of a catalog.
struct CatalogEntry
{
    QString strContext;
    QString strSource;
    QString strTranslation;
    QString strType; // "unfinished", "vanished", "obsolete", or empty once translated
};

std::vector<CatalogEntry> ReadCatalog(const QString& strPath, QString& strLanguage)
{
    QFile file(strPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << strPath.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<CatalogEntry> entries;
    QString strContext;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            strLanguage = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == u"name") {
            strContext = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.push_back({strContext, {}, {}, {}});
        } else if (xml.name() == u"source") {
            entries.back().strSource = xml.readElementText();
        } else if (xml.name() == u"translation") {
            entries.back().strType = xml.attributes().value(QLatin1String("type")).toString();
            entries.back().strTranslation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// The marks a translation must keep: the %1 %2 ... it fills in, the line feed between a
// prompt and its tooltip, the key shown after a tab, and the menu mnemonic's letter.
QStringList MarksOf(const QString& strText)
{
    QStringList marks;
    static const QRegularExpression kArgument(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : kArgument.globalMatch(strText))
        marks.append(match.captured());
    marks.sort();
    marks.append(QString::number(strText.count(u'\n')) + QStringLiteral(" line feeds"));
    const qsizetype nTab = strText.indexOf(u'\t');
    marks.append(nTab < 0 ? QString() : strText.mid(nTab));
    static const QRegularExpression kMnemonic(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch mnemonic = kMnemonic.match(strText);
    marks.append(
        mnemonic.hasMatch() ? QStringLiteral("&") + mnemonic.captured(1).toUpper() : QString());
    return marks;
}

// The catalogs brought up to date with the code into a scratch folder, as a developer's run of
// tools/update-translations would leave them: a text new in the code comes in unfinished, one
// gone from it stays as vanished.
TEST(Catalogs, TranslateEveryTextTheProgramShowsAndNothingElse)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(CHESS_LUPDATE));
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral(CHESS_SOURCE_DIR "/tools/update-translations"), {scratch.path()});
    ASSERT_TRUE(update.waitForFinished(60000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();

    for (const char* szCatalog : {"zh_CN", "zh_TW"}) {
        SCOPED_TRACE(szCatalog);
        QString strLanguage;
        const std::vector<CatalogEntry> entries = ReadCatalog(
            QDir(scratch.path()).filePath(QStringLiteral("chess_%1.ts").arg(szCatalog)),
            strLanguage);
        EXPECT_EQ(strLanguage, QLatin1String(szCatalog));
        EXPECT_GT(entries.size(), 100u);
        for (const CatalogEntry& entry : entries) {
            SCOPED_TRACE((entry.strContext + u' ' + entry.strSource).toStdString());
            EXPECT_EQ(entry.strType.toStdString(), "");
            EXPECT_FALSE(entry.strTranslation.isEmpty());
            EXPECT_EQ(MarksOf(entry.strTranslation), MarksOf(entry.strSource));
        }
    }
}

// What of `window`'s texts would not be seen whole: a text wider or taller than its control, a
// control reaching beyond the window, a label's or radio button's text running into another
// control. Each finding names the text.
QStringList CutOffTexts(QWidget& window)
{
    QStringList findings;
    const QRect inside = window.rect();
    std::vector<std::pair<QWidget*, QRect>> drawn; // each control and where its text is drawn
    for (QWidget* pControl : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!pControl->isVisible())
            continue;
        const QFontMetrics metrics = pControl->fontMetrics();
        QString strText;
        int nNeeded = 0;
        QRect textRect = pControl->geometry();
        if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
            strText = pLabel->text();
            if (strText.isEmpty())
                continue;
            nNeeded = metrics.horizontalAdvance(strText);
            const QRect contents = pLabel->contentsRect().translated(pLabel->pos());
            if (nNeeded > contents.width() || metrics.height() > contents.height())
                findings.append(QStringLiteral("cut off: ") + strText);
            textRect = pLabel->alignment() & Qt::AlignRight
                ? QRect(contents.right() - nNeeded + 1, contents.top(), nNeeded, contents.height())
                : QRect(contents.left(), contents.top(), nNeeded, contents.height());
        } else if (auto* pRadio = qobject_cast<QRadioButton*>(pControl)) {
            strText = pRadio->text();
            if (pRadio->sizeHint().width() > pRadio->width())
                findings.append(QStringLiteral("cut off: ") + strText);
            textRect.setWidth(pRadio->sizeHint().width());
        } else if (auto* pButton = qobject_cast<QPushButton*>(pControl)) {
            strText = pButton->text();
            // The text, the button's bevel and a little air each side.
            const int nBevel = 2 * pButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            nNeeded = metrics.horizontalAdvance(QString(strText).remove(u'&')) + nBevel + 4;
            if (nNeeded > pButton->width())
                findings.append(QStringLiteral("cut off: ") + strText);
        } else if (auto* pGroup = qobject_cast<QGroupBox*>(pControl)) {
            strText = pGroup->title();
            if (metrics.horizontalAdvance(strText) + 16 > pGroup->width())
                findings.append(QStringLiteral("cut off: ") + strText);
            continue; // it frames the controls within it
        }
        if (!inside.contains(pControl->geometry()) || !inside.contains(textRect))
            findings.append(QStringLiteral("beyond the window: ") + strText);
        drawn.emplace_back(pControl, textRect);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            if (i != j && drawn[i].second.intersects(drawn[j].first->geometry()))
                findings.append(QStringLiteral("runs into another control: ")
                    + drawn[i].first->property("text").toString());
        }
    }
    return findings;
}

// The words of English in what `window` shows (its title, its controls' texts, its menus),
// leaving out the program's name, "IP", the keys shown beside menu items and the mnemonic
// letters: under Chinese none should be left.
QStringList EnglishWordsIn(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QLabel* pLabel : window.findChildren<QLabel*>())
        texts.append(pLabel->text());
    for (const QAbstractButton* pButton : window.findChildren<QAbstractButton*>())
        texts.append(pButton->text());
    for (const QGroupBox* pGroup : window.findChildren<QGroupBox*>())
        texts.append(pGroup->title());
    for (const QComboBox* pCombo : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < pCombo->count(); ++i)
            texts.append(pCombo->itemText(i));
    }
    for (const QMenu* pMenu : window.findChildren<QMenu*>()) {
        texts.append(pMenu->title());
        for (const QAction* pAction : pMenu->actions())
            texts.append(pAction->text() + u' ' + pAction->statusTip());
    }
    static const QRegularExpression kAllowed(
        QStringLiteral("\\bchess\\b|\\bIP\\b|Ctrl\\+[A-Z]|\\(&[A-Z]\\)"));
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (QString strText : texts) {
        strText.remove(kAllowed);
        for (const QRegularExpressionMatch& match : kWord.globalMatch(strText))
            words.append(match.captured());
    }
    return words;
}

// The language chosen for a test, English again after it.
class CLanguage
{
public:
    explicit CLanguage(const QStringList& languages) { InstallTranslations(languages); }
    ~CLanguage() { InstallTranslations({QStringLiteral("en-US")}); }
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;
};

// Answers each real message box that opens with its last button, and keeps what it showed.
class CBoxReader final : public QObject
{
public:
    struct Shown
    {
        QString strText;
        QStringList buttons;
    };

    CBoxReader() { qApp->installEventFilter(this); }
    ~CBoxReader() override { qApp->removeEventFilter(this); }
    CBoxReader(const CBoxReader&) = delete;
    CBoxReader& operator=(const CBoxReader&) = delete;

    std::vector<Shown> m_shown;
    std::function<void(QMessageBox&)> m_onShow;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        auto* pBox = qobject_cast<QMessageBox*>(pWatched);
        if (pBox && pEvent->type() == QEvent::Show) {
            Shown shown{pBox->text(), {}};
            for (QAbstractButton* pButton : pBox->buttons())
                shown.buttons.append(pButton->text());
            m_shown.push_back(shown);
            if (m_onShow)
                m_onShow(*pBox);
            QAbstractButton* pAnswer = pBox->buttons().constLast();
            QMetaObject::invokeMethod(pAnswer, &QAbstractButton::click, Qt::QueuedConnection);
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    // The program's own boxes, whatever stands in for them elsewhere.
    CScopedSeam<SetMessageBoxPresenter> m_realBoxes{nullptr};
};

struct LanguageCase
{
    const char* name;
    QStringList languages;
    const char* szGameMenu;
    const char* szMoveListItem;
    const char* szNewGameCaption;
    const char* szReady;
    const char* szFrameTitle;
    const char* szQuitQuestion;
    QStringList questionButtons;
    const char* szPortRange;
    const char* szAboutCaption;
    const char* szCopyright;
    const char* szFirstMoves;
    QStringList notations;
    // What assistive technology is told: the board's name, the point under the cursor at the
    // start, the last move, and the near clock's words around its time.
    const char* szBoard;
    const char* szCursorAtStart;
    const char* szLastMoveTold;
    const char* szRedClockRunning;
};

void PrintTo(const LanguageCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class InLanguage : public ::testing::TestWithParam<LanguageCase>
{
protected:
    CLanguage m_language{GetParam().languages};
    CFreshSettings m_freshSettings;
    CFakeMessageBox m_messages;
    CModalScript m_script;
    CChessApp m_app{0};
};

TEST_P(InLanguage, TheWindowsShowTheCatalogsTexts)
{
    const LanguageCase& c = GetParam();
    QString strNewGameCaption;
    m_script.m_steps.push_back([&](CDialog& dlg) {
        strNewGameCaption = dlg.windowTitle();
        PlayLocally()(dlg);
    });
    m_app.InitInstance();
    CMainFrame& frame = *m_app.m_pMainWnd;
    EXPECT_EQ(strNewGameCaption.toStdString(), c.szNewGameCaption);
    EXPECT_EQ(frame.menuBar()->actions().constFirst()->text().toStdString(), c.szGameMenu);
    EXPECT_EQ(frame.MenuAction(ids::ID_VIEW_MOVE_LIST)->text().toStdString(), c.szMoveListItem);
    auto* pMessagePane = frame.statusBar()->findChild<QLabel*>(QString::number(ids::ID_SEPARATOR));
    ASSERT_TRUE(pMessagePane);
    EXPECT_EQ(pMessagePane->text().toStdString(), c.szReady);
    EXPECT_EQ(frame.windowTitle().toStdString(), c.szFrameTitle);
    CChessView& view = *m_app.m_pView;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Name).toStdString(),
        c.szBoard);
    EXPECT_EQ(view.CursorDescription().toStdString(), c.szCursorAtStart);

    // The opening in the move list, in the user's script.
    CChessDoc& doc = *m_app.m_pDocument;
    for (auto [x0, y0, x, y] : {std::array{7, 2, 4, 2}, {7, 9, 6, 7}}) {
        doc.PickAt(x0, y0);
        doc.DropAt(x, y);
    }
    CMoveListWnd& list = m_app.m_pViewAids->MoveList();
    ASSERT_EQ(list.m_wndList->count(), 1);
    EXPECT_EQ(list.m_wndList->item(0)->text().toStdString(), c.szFirstMoves);
    QStringList notations;
    for (int i = 0; i < list.m_wndNotation->count(); ++i)
        notations.append(list.m_wndNotation->itemText(i));
    EXPECT_EQ(notations, c.notations);
    EXPECT_EQ(view.News()->Text().toStdString(), c.szLastMoveTold);
    const CClock& nearClock = *view.NearClock();
    EXPECT_EQ(
        nearClock.AccessibleText(), QString::fromUtf8(c.szRedClockRunning).arg(nearClock.Text()));

    // Real message boxes: their text from the program's catalog, their buttons from Qt's.
    CBoxReader boxes;
    frame.OnCommand(ids::ID_FILE_NEW); // a game runs: the quit question, answered No
    m_script.m_steps.push_back([](CDialog& dlg) {
        SetFieldText(dlg, ids::IDC_PORT, QStringLiteral("0"));
        ClickButton(dlg, ids::IDOK);
    });
    CConnectDlg().DoModal();
    ASSERT_EQ(boxes.m_shown.size(), 2u);
    EXPECT_EQ(boxes.m_shown[0].strText.toStdString(), c.szQuitQuestion);
    EXPECT_EQ(boxes.m_shown[0].buttons, c.questionButtons);
    EXPECT_EQ(boxes.m_shown[1].strText.toStdString(), c.szPortRange);

    QString strAboutCaption;
    QString strCopyright;
    m_script.m_steps.push_back([&](CDialog& dlg) {
        strAboutCaption = dlg.windowTitle();
        strCopyright = dynamic_cast<CAboutDlg&>(dlg).m_wndCopyright->text();
    });
    frame.OnCommand(ids::ID_APP_ABOUT);
    EXPECT_EQ(strAboutCaption.toStdString(), c.szAboutCaption);
    EXPECT_EQ(strCopyright.toStdString(), c.szCopyright);
}

// Every window of the program in the language, its texts measured in the font it draws them
// with, and under Chinese no word of English left. CHESS_WINDOW_SHOTS=<folder> keeps a picture
// of each window there, for a look.
TEST_P(InLanguage, EveryWindowShowsItsTextsWholeAndInTheLanguage)
{
    const QString strShots = qEnvironmentVariable("CHESS_WINDOW_SHOTS");
    const bool bEnglish = GetParam().languages.constFirst().startsWith(u"en");
    auto check = [&](QWidget& window, const QString& strName) {
        SCOPED_TRACE(strName.toStdString());
        QApplication::processEvents();
        EXPECT_EQ(CutOffTexts(window).join(u'\n').toStdString(), "");
        if (!bEnglish) {
            EXPECT_EQ(EnglishWordsIn(window).join(u' ').toStdString(), "");
        }
        if (!strShots.isEmpty())
            window.grab().save(QStringLiteral("%1/%2-%3.png")
                                   .arg(strShots, QLatin1String(GetParam().name), strName));
    };
    m_script.m_onShow = [&](CDialog& dlg) {
        // The template's id names a dialog; the wait window has none.
        check(dlg,
            TemplateOf(dlg) ? QStringLiteral("dialog%1").arg(TemplateOf(dlg))
                            : QStringLiteral("WaitReply"));
    };
    m_script.m_onWait = Dismiss;
    m_script.m_steps.push_back(PlayLocally());
    m_app.InitInstance();
    CMainFrame& frame = *m_app.m_pMainWnd;
    CConnectDlg(&frame).DoModal();
    CNetConfigDlg(QStringLiteral("xiangqi-host"), QStringLiteral("192.168.100.200"), 4000, &frame)
        .DoModal();
    CMoveStepDlg(&frame).DoModal();
    CWaitReplyDlg(&frame).DoModal();
    CComputerGameDlg(&frame).DoModal();
    frame.OnCommand(ids::ID_APP_ABOUT);
    EXPECT_EQ(m_script.m_shown.size(), 7u);

    CMoveListWnd& list = m_app.m_pViewAids->MoveList();
    list.show();
    check(list, QStringLiteral("MoveList"));
    // The status bar with every key indicator on, in the width the board gives the frame.
    for (int nId : {ids::ID_INDICATOR_CAPS, ids::ID_INDICATOR_NUM, ids::ID_INDICATOR_SCRL}) {
        auto* pPane = frame.statusBar()->findChild<QLabel*>(QString::number(nId));
        ASSERT_TRUE(pPane);
        pPane->setText(TranslateString(nId));
    }
    check(*frame.statusBar(), QStringLiteral("StatusBar"));
    if (!bEnglish) {
        EXPECT_EQ(EnglishWordsIn(frame).join(u' ').toStdString(), "");
    }
    if (!strShots.isEmpty())
        frame.grab().save(
            QStringLiteral("%1/%2-MainFrame.png").arg(strShots, QLatin1String(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage,
    ::testing::Values(
        LanguageCase{"English", {"en-US"}, "&Game", "&Move List", "New Game", "Ready",
            "chess - Untitled", "Do you want to quit this game?", {"&Yes", "&No"},
            "Please enter an integer between 1 and 65535.", "About Chinese Chess Game",
            "Copyright (C) 2026", "1. h2e2 h9g7", {"Chinese", "Coordinate"}, "Board",
            "file 4, rank 0: red general", "h9g7", "Red clock %1, running"},
        LanguageCase{"SimplifiedChinese", {"zh-CN"}, "游戏(&G)", "棋谱(&M)", "新游戏", "就绪",
            "chess - 无标题", "要退出这局棋吗？", {"是(&Y)", "否(&N)"},
            "请输入 1 到 65535 之间的整数。", "关于中国象棋", "版权所有 (C) 2026",
            "1. 炮二平五 马8进7", {"中文记谱", "坐标记谱"}, "棋盘", "纵线 4，横线 0：红帅",
            "马8进7", "红方棋钟 %1，计时中"},
        LanguageCase{"TraditionalChinese", {"zh-TW"}, "遊戲(&G)", "棋譜(&M)", "新遊戲", "就緒",
            "chess - 未命名", "要結束這局棋嗎？", {"是(&Y)", "否(&N)"},
            "請輸入 1 到 65535 之間的整數。", "關於中國象棋", "版權所有 (C) 2026",
            "1. 炮二平五 馬8進7", {"中文記譜", "座標記譜"}, "棋盤", "縱線 4，橫線 0：紅帥",
            "馬8進7", "紅方棋鐘 %1，計時中"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
