#include "MainFrame.h"

#include "KeyLockState.h"
#include "platform/Dialog.h"
#include "platform/Screen.h"
#include "platform/TranslateString.h"
#include "platform/WindowRect.h"
#include "platform/core/ResourceIds.h"
#include "platform/core/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStatusBar>
#include <array>
#include <string_view>

namespace {

// Menu 128: the pop-ups in order with their items. A tab separates an item's text from the
// key shown beside it; id 0 is a separator. The texts are the English ones, translated as the
// menus are made.
struct MenuEntry
{
    // Rows of one pop-up must stand together: CreateMenus opens a new pop-up whenever this differs
    // from the row before. The views cover whole literals, so data() is null-terminated as tr()
    // needs.
    std::string_view menu;
    int nId;
    std::string_view text;
};

constexpr auto kMenu = std::to_array<MenuEntry>({
    {QT_TRANSLATE_NOOP("CMainFrame", "&Game"), ids::ID_FILE_NEW,
        QT_TRANSLATE_NOOP("CMainFrame", "&New Game\tCtrl+N")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Game"), ids::ID_PLAY_COMPUTER,
        QT_TRANSLATE_NOOP("CMainFrame", "&Play Against the Computer…\tCtrl+Shift+N")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Game"), ids::ID_FILE_OPEN,
        QT_TRANSLATE_NOOP("CMainFrame", "&Open…\tCtrl+O")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Game"), ids::ID_GAME_CONTINUE,
        QT_TRANSLATE_NOOP("CMainFrame", "&Continue From Here")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Game"), ids::ID_GAME_CONTINUE_COMPUTER,
        QT_TRANSLATE_NOOP("CMainFrame", "Continue &Against the Computer…")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Game"), ids::ID_APP_EXIT,
        QT_TRANSLATE_NOOP("CMainFrame", "E&xit")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Network"), ids::ID_NETWORK_CONFIG,
        QT_TRANSLATE_NOOP("CMainFrame", "Config")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Network"), ids::ID_NETWORK_CONNECT,
        QT_TRANSLATE_NOOP("CMainFrame", "Connect to")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Action"), ids::ID_EDIT_UNDO,
        QT_TRANSLATE_NOOP("CMainFrame", "&Undo\tCtrl+Z")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Action"), ids::ID_EDIT_REDO,
        QT_TRANSLATE_NOOP("CMainFrame", "Redo\tCtrl+Y")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Action"), ids::ID_SEPARATOR, ""},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Action"), ids::ID_MOVE_PIECE,
        QT_TRANSLATE_NOOP("CMainFrame", "Move Piece")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Action"), ids::ID_OPTION_BEEP,
        QT_TRANSLATE_NOOP("CMainFrame", "Beep")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Action"), ids::ID_SEPARATOR, ""},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Action"), ids::ID_MOVE_NOW,
        QT_TRANSLATE_NOOP("CMainFrame", "Move &Now")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Action"), ids::ID_HINT,
        QT_TRANSLATE_NOOP("CMainFrame", "&Hint")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_STATUS_BAR,
        QT_TRANSLATE_NOOP("CMainFrame", "&Status Bar")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_SEPARATOR, ""},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_MOVE_LIST,
        QT_TRANSLATE_NOOP("CMainFrame", "&Move List")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_HIGHLIGHT_LAST_MOVE,
        QT_TRANSLATE_NOOP("CMainFrame", "&Highlight Last Move")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_SHOW_LEGAL_MOVES,
        QT_TRANSLATE_NOOP("CMainFrame", "Show &Legal Moves")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_WARN_OF_ATTACK,
        QT_TRANSLATE_NOOP("CMainFrame", "&Warn of Attack")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_FLIP_BOARD,
        QT_TRANSLATE_NOOP("CMainFrame", "&Flip Board")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_CLICK_TO_MOVE,
        QT_TRANSLATE_NOOP("CMainFrame", "&Click to Move")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_SEPARATOR, ""},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_BOARD_LABELS,
        QT_TRANSLATE_NOOP("CMainFrame", "&Board Labels")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_DRAG_THE_PIECE,
        QT_TRANSLATE_NOOP("CMainFrame", "&Drag the Piece")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"), ids::ID_VIEW_FIT_BOARD_TO_WINDOW,
        QT_TRANSLATE_NOOP("CMainFrame", "Fit Board to Wi&ndow")},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), ids::ID_APP_ABOUT,
        QT_TRANSLATE_NOOP("CMainFrame", "&About chess...")},
});

// Accelerators 128, in their order, and Ctrl+Y, which the Redo item shows.
struct AccelEntry
{
    QKeyCombination key;
    int nId;
};

constexpr auto kAccelerators = std::to_array<AccelEntry>({
    {Qt::CTRL | Qt::Key_N, ids::ID_FILE_NEW},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_N, ids::ID_PLAY_COMPUTER},
    {Qt::CTRL | Qt::Key_O, ids::ID_FILE_OPEN},
    {Qt::CTRL | Qt::Key_S, ids::ID_FILE_SAVE},
    {Qt::CTRL | Qt::Key_P, ids::ID_FILE_PRINT},
    {Qt::CTRL | Qt::Key_Z, ids::ID_EDIT_UNDO},
    {Qt::CTRL | Qt::Key_X, ids::ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_C, ids::ID_EDIT_COPY},
    {Qt::CTRL | Qt::Key_V, ids::ID_EDIT_PASTE},
    {Qt::ALT | Qt::Key_Backspace, ids::ID_EDIT_UNDO},
    {Qt::SHIFT | Qt::Key_Delete, ids::ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_Insert, ids::ID_EDIT_COPY},
    {Qt::SHIFT | Qt::Key_Insert, ids::ID_EDIT_PASTE},
    {QKeyCombination(Qt::Key_F6), ids::ID_NEXT_PANE},
    {Qt::SHIFT | Qt::Key_F6, ids::ID_PREV_PANE},
    {Qt::CTRL | Qt::Key_Y, ids::ID_EDIT_REDO},
});

constexpr std::array kIndicators
    = {ids::ID_INDICATOR_CAPS, ids::ID_INDICATOR_NUM, ids::ID_INDICATOR_SCRL};

// The status-bar prompt of a command: its string up to the line feed (the rest is a tooltip).
QString PromptOf(int nId)
{
    const QString strText = TranslateString(nId);
    // For "abc\ndef" the index is 3 and the result "abc". Without a line feed the index is -1, for
    // which left() returns the whole string.
    return strText.left(strText.indexOf(u'\n'));
}

// Greyed items can be highlighted too, so that their prompts show while they are.
class CMenuStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
        QStyleHintReturn* pReturn) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
    }
};

// The events after which the commands' states and the key indicators are brought up to date:
// a key about to be matched against the accelerators, a key let go, the window activated.
bool IsKeyEvent(QEvent::Type type)
{
    return type == QEvent::ShortcutOverride || type == QEvent::KeyRelease
        || type == QEvent::WindowActivate;
}

} // namespace

CMainFrame::CMainFrame()
{
    setWindowTitle(QString::fromUtf8(LoadString(ids::AFX_IDS_APP_TITLE)));
    // Comes before the first SetCommandHandler, whose refresh then already greys the keys that
    // have no handler.
    CreateAccelerators();
    SetCommandHandler(ids::ID_VIEW_STATUS_BAR,
        {[this] { OnViewStatusBar(); }, [this](CCmdUI& cmdUI) { OnUpdateViewStatusBar(cmdUI); }});
    SetMainWindow(this);
}

CMainFrame::~CMainFrame()
{
    // Another frame may have become the main window since; its registration must stay.
    if (AfxGetMainWnd() == this)
        SetMainWindow(nullptr);
}

void CMainFrame::PlaceForBoard(const CBoardGeometry& board)
{
    m_board = board;
    if (!m_pPlacer)
        m_pPlacer = new CWindowPlacer(this, [this] { return PlaceFrame(); });
    m_pPlacer->Place();
}

bool CMainFrame::PlaceFrame()
{
    // The frame's window is made (still hidden) no earlier than this, after the New Game dialog
    // that comes first, so that the size of its border is known where the window system tells
    // it before the window is first shown.
    winId();
    const QRect screen = GetScreenGeometry(this);
    // A board fitted to the frame keeps the whole frame on the screen's work area, status bar
    // and all; the fixed board's frame is as large as its board, whatever the screen.
    const QSize outer = m_board.m_bFitted ? FrameSizeFor(m_board).boundedTo(screen.size())
                                          : FrameSizeFor(m_board);
    // Centred on the screen the frame stands on, from that screen's own corner.
    const int nLeft = CentredEdge(
        screen.x() + screen.width() / 2, outer.width(), screen.x(), screen.x() + screen.width());
    const int nTop = CentredEdge(
        screen.y() + screen.height() / 2, outer.height(), screen.y(), screen.y() + screen.height());
    return MoveWindow(this, QRect(QPoint(nLeft, nTop), outer));
}

void CMainFrame::OnCreate()
{
    // The status bar pointer doubles as the mark that the frame is built, here and in MenuAction.
    if (m_wndStatusBar)
        return;
    CreateMenus();
    CreateStatusBar();
    // New actions start enabled; this brings them in line with the handlers registered before the
    // menus existed.
    UpdateCommandUI();
    OnEnterIdle(); // a message set before the status bar was there
}

void CMainFrame::CreateMenus()
{
    auto* pStyle = new CMenuStyle;
    // setStyle does not take ownership, so the frame owns the one style that the pop-ups share.
    pStyle->setParent(this);
    QMenu* pMenu = nullptr;
    std::string_view current;
    for (const MenuEntry& entry : kMenu) {
        // The first "&Game" row opens a pop-up, the second reuses it, and the first "&Network" row
        // opens the next.
        if (!pMenu || entry.menu != current) {
            current = entry.menu;
            pMenu = menuBar()->addMenu(tr(entry.menu.data()));
            pMenu->setStyle(pStyle);
            // Lets eventFilter see mouse movements for which the menu sends no hovered signal.
            pMenu->installEventFilter(this);
            connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
            connect(pMenu, &QMenu::hovered, this, &CMainFrame::OnMenuSelect);
            connect(pMenu, &QMenu::aboutToHide, this, &CMainFrame::OnEnterIdle);
        }
        // A separator gets no entry in m_commandActions, so UpdateCommandUI never touches it.
        if (entry.nId == ids::ID_SEPARATOR) {
            pMenu->addSeparator();
            continue;
        }
        QAction* pAction = pMenu->addAction(tr(entry.text.data()));
        pAction->setData(entry.nId);
        // OnMenuSelect reads the prompt back from here when the item is highlighted.
        pAction->setStatusTip(PromptOf(entry.nId));
        connect(pAction, &QAction::triggered, this, [this, nId = entry.nId] { OnCommand(nId); });
        m_commandActions.emplace_back(entry.nId, pAction);
    }
}

void CMainFrame::CreateAccelerators()
{
    for (const AccelEntry& entry : kAccelerators) {
        auto* pAction = new QAction(this);
        pAction->setShortcut(QKeySequence(entry.key));
        pAction->setShortcutContext(Qt::WindowShortcut);
        pAction->setData(entry.nId);
        connect(pAction, &QAction::triggered, this, [this, nId = entry.nId] { OnCommand(nId); });
        // A shortcut is live only once its action has been added to a widget.
        addAction(pAction);
        // A list of pairs rather than a map, because ids repeat: undo has two keys and a menu
        // item.
        m_commandActions.emplace_back(entry.nId, pAction);
        m_accelerators.push_back(pAction);
    }
}

void CMainFrame::UseAcceleratorsIn(QWidget* pWindow)
{
    pWindow->addActions(QList<QAction*>(m_accelerators.begin(), m_accelerators.end()));
    pWindow->installEventFilter(this);
}

void CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setObjectName(QString::number(ids::ID_VIEW_STATUS_BAR));
    m_wndMessagePane = new QLabel(TranslateString(ids::AFX_IDS_IDLEMESSAGE), m_wndStatusBar);
    m_wndMessagePane->setObjectName(QString::number(ids::ID_SEPARATOR));
    // A long prompt is cut off at the pane's edge; it must not widen the frame beyond the board.
    m_wndMessagePane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The stretch of 1 gives this pane the width that the indicators leave over.
    m_wndStatusBar->addWidget(m_wndMessagePane, 1);
    for (int nId : kIndicators) {
        auto* pPane = new QLabel(m_wndStatusBar);
        pPane->setObjectName(QString::number(nId));
        pPane->setAlignment(Qt::AlignCenter);
        // An indicator keeps its width while its key is off, so the panes never shift.
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(TranslateString(nId)) + 8);
        m_wndStatusBar->addPermanentWidget(pPane);
        m_indicatorPanes[nId] = pPane;
    }
    setStatusBar(m_wndStatusBar);
    // The panes were made empty; this fills in the keys that are already on.
    OnUpdateKeyIndicators();
}

void CMainFrame::SetCommandHandler(int nId, CCommandHandler handler)
{
    m_handlers[nId] = std::move(handler);
    // The refresh can call this handler's update function at once, so whatever it captures must be
    // usable before it is registered.
    UpdateCommandUI();
}

void CMainFrame::OnCommand(int nId)
{
    auto it = m_handlers.find(nId);
    if (it == m_handlers.end() || !it->second.onCommand)
        return;
    // Enabling is asked afresh, since the state may have changed after the last refresh of the
    // actions.
    CCmdUI cmdUI;
    if (it->second.onUpdate)
        it->second.onUpdate(cmdUI);
    if (!cmdUI.m_bEnabled)
        return;
    // A copy: the command may replace its own handler while it runs.
    const std::function<void()> onCommand = it->second.onCommand;
    onCommand();
    // The command may have changed what other commands' enabling or check marks depend on.
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI()
{
    for (auto& [nId, pAction] : m_commandActions) {
        // Starts enabled and with check -1 for each action, so nothing carries over from the
        // previous one.
        CCmdUI cmdUI;
        auto it = m_handlers.find(nId);
        if (it == m_handlers.end() || !it->second.onCommand)
            cmdUI.Enable(false);
        else if (it->second.onUpdate)
            it->second.onUpdate(cmdUI);
        pAction->setEnabled(cmdUI.m_bEnabled);
        // With -1 the action stays uncheckable. Qt flips a checkable action by itself when it is
        // triggered; setting the mark from the handler's state makes that state the one that
        // counts.
        if (cmdUI.m_nCheck >= 0) {
            pAction->setCheckable(true);
            pAction->setChecked(cmdUI.m_nCheck != 0);
        }
    }
}

void CMainFrame::OnUpdateFrameTitle(const QString& strDocTitle)
{
    setWindowTitle(QString::fromUtf8(LoadString(ids::AFX_IDS_APP_TITLE)) + QStringLiteral(" - ")
        + strDocTitle);
}

void CMainFrame::OnUpdateKeyIndicators()
{
    for (auto& [nId, pPane] : m_indicatorPanes) {
        // An unknown state is shown like an off one, as an empty pane.
        const bool bOn = IsLockOn(nId).value_or(false);
        pPane->setText(bOn ? TranslateString(nId) : QString());
    }
}

void CMainFrame::OnViewStatusBar()
{
    // isHidden() tells whether the bar itself was hidden; isVisible() would also be false while
    // the frame is not shown.
    if (m_wndStatusBar)
        m_wndStatusBar->setVisible(m_wndStatusBar->isHidden());
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI& cmdUI) const
{
    // Before the status bar exists the item counts as checked, since the bar will appear with the
    // frame.
    cmdUI.SetCheck(m_wndStatusBar && m_wndStatusBar->isHidden() ? 0 : 1);
}

QAction* CMainFrame::MenuAction(int nId) const
{
    // menuBar() would make an empty bar of its own before OnCreate.
    if (!m_wndStatusBar)
        return nullptr;
    // The actions of the bar are the pop-ups themselves. Separators are skipped because they carry
    // no id, and their empty data would read as 0.
    for (QAction* pMenu : menuBar()->actions()) {
        for (QAction* pAction : pMenu->menu()->actions()) {
            if (!pAction->isSeparator() && pAction->data().toInt() == nId)
                return pAction;
        }
    }
    return nullptr;
}

void CMainFrame::OnMenuSelect(const QAction* pAction)
{
    // Reached only from the pop-ups, which can be opened only after OnCreate has made the pane.
    m_wndMessagePane->setText(pAction->statusTip());
}

void CMainFrame::OnEnterIdle()
{
    // Before OnCreate the text waits for the pane.
    if (!m_wndMessagePane)
        return;
    m_wndMessagePane->setText(
        m_strIdleText.isEmpty() ? TranslateString(ids::AFX_IDS_IDLEMESSAGE) : m_strIdleText);
}

void CMainFrame::SetMessageText(const QString& strText)
{
    // Stored even when it cannot be shown yet: OnEnterIdle picks it up when the menu hides or
    // OnCreate finishes.
    m_strIdleText = strText;
    // An open menu keeps its item's prompt; the text shows once the menu closes.
    if (!QApplication::activePopupWidget())
        OnEnterIdle();
}

void CMainFrame::OnIdleUpdateCmdUI()
{
    UpdateCommandUI();
    OnUpdateKeyIndicators();
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pMenu = qobject_cast<QMenu*>(pWatched);
    if (!pMenu) {
        if (IsKeyEvent(pEvent->type()))
            OnIdleUpdateCmdUI();
        return QMainWindow::eventFilter(pWatched, pEvent);
    }
    // The mouse leaving a pop-up takes the highlight off its item, and so does the mouse on a
    // separator, which is never highlighted.
    if (pEvent->type() == QEvent::Leave)
        OnEnterIdle();
    if (pEvent->type() == QEvent::MouseMove) {
        const QAction* pAction
            = pMenu->actionAt(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
        if (pAction && pAction->isSeparator())
            OnEnterIdle();
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

void CMainFrame::setVisible(bool bVisible)
{
    // Built before the base class shows the window, so that the first layout already includes both
    // bars.
    if (bVisible)
        OnCreate();
    QMainWindow::setVisible(bVisible);
}

bool CMainFrame::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::StatusTip)
        return true; // the message pane follows the highlighted item itself
    if (IsKeyEvent(pEvent->type()))
        OnIdleUpdateCmdUI();
    return QMainWindow::event(pEvent);
}
