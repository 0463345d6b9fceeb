/*
 * Shows the game record as numbered lines and turns clicks and step keys into requests to the
 * document to show an earlier position. The window listens to the record from its constructor to
 * its destructor; the document's callbacks refresh the texts and the highlight, so the click and
 * key handlers just call ShowMove and leave the list alone. Lines and moves are counted from 0
 * here, while ShowMove takes the number of moves played, 0 being the start. Copying and saving
 * read the same record in the notation the window holds.
 */
#include "MoveListWnd.h"

#include "GameFileStore.h"
#include "platform/Screen.h"
#include "platform/TranslateString.h"
#include "platform/WindowRect.h"
#include "rules/Fen.h"
#include "rules/GameReplay.h"
#include "session/ViewDocument.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kWidth = 240;

// While this is empty, OnSaveAs asks through AskSavePath.
SavePathChooser g_savePathChooser;

QString AskSavePath(QWidget* pParent, const QString& strSuggested)
{
    QFileDialog dlg(pParent, QCoreApplication::translate("CMoveListWnd", "Save As"), strSuggested,
        QCoreApplication::translate("CMoveListWnd", "Game Files (*.pgn);;All Files (*)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("pgn"));
    // A cancelled dialog gives an empty path, which OnSaveAs takes as "do not save".
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

} // namespace

SavePathChooser SetSavePathChooser(SavePathChooser chooser)
{
    SavePathChooser previous = std::move(g_savePathChooser);
    g_savePathChooser = std::move(chooser);
    return previous;
}

// m_record refers to the document's own record and is no copy, so that object has to stay in place
// for the window's lifetime.
CMoveListWnd::CMoveListWnd(IViewDocument& document, QWidget* pFrame)
    : QWidget(pFrame, Qt::Window)
    , m_document(document)
    , m_record(document.GetRecord())
    , m_pPlacer(new CWindowPlacer(this, [this] { return PlaceBesideFrame(); }))
{
    setWindowTitle(tr("Move List"));
    // The board keeps the keyboard: the frame's keys go on working when the list opens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_wndList = new QListWidget(this);
    // The line of the move shown is selected by the window, never by the user.
    m_wndList->setSelectionMode(QAbstractItemView::NoSelection);
    // An item view gets its mouse events at the viewport and its keys at the view itself, so both
    // need the filter.
    m_wndList->viewport()->installEventFilter(this);
    m_wndList->installEventFilter(this);
    // Every line is one line of text: scrolling to a new move then lays out no other line.
    m_wndList->setUniformItemSizes(true);
    m_wndNotation = new QComboBox(this);
    m_wndNotation->addItem(tr("Chinese"));
    m_wndNotation->addItem(tr("Coordinate"));
    m_wndCopy = new QPushButton(tr("Copy"), this);
    m_wndSaveAs = new QPushButton(tr("Save As…"), this);
    m_wndCopyPosition = new QPushButton(tr("Copy Position"), this);

    // The notation above the list, the buttons below it: the window stays narrow.
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_wndCopy);
    pButtons->addWidget(m_wndSaveAs);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_wndNotation);
    pLayout->addWidget(m_wndList, 1);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_wndCopyPosition);

    // The signal comes from the user's choice alone; setCurrentIndex does not raise it, so
    // SetNotation can set the box without coming back here.
    connect(m_wndNotation, &QComboBox::activated, this, [this](int nIndex) {
        SetNotation(nIndex == 1 ? MoveNotation::Coordinate : MoveNotation::Chinese);
        if (m_onNotationChanged)
            m_onNotationChanged(m_nNotation);
    });
    connect(m_wndCopy, &QPushButton::clicked, this, &CMoveListWnd::OnCopy);
    connect(m_wndSaveAs, &QPushButton::clicked, this, &CMoveListWnd::OnSaveAs);
    connect(m_wndCopyPosition, &QPushButton::clicked, this, &CMoveListWnd::OnCopyPosition);
    resize(kWidth, sizeHint().height());
    // Comes last, when the widgets that the callbacks fill exist.
    m_document.AddRecordListener(this);
}

CMoveListWnd::~CMoveListWnd()
{
    m_document.RemoveRecordListener(this);
}

// The row after the record's last line is the result, given with its explicit length because a
// string_view need not end in a null.
QString CMoveListWnd::LineText(int nLine) const
{
    if (nLine < m_record.GetLineCount())
        return NotationInUsersScript(QString::fromStdString(m_record.GetLine(nLine, m_nNotation)));
    const std::string_view result = m_record.GetResultText();
    return QString::fromUtf8(result.data(), static_cast<qsizetype>(result.size()));
}

void CMoveListWnd::OnRecordChanged()
{
    // A decided game has one row more than the record has lines: 30 lines and a result make 31
    // rows. Surplus rows go from the end, and takeItem hands over ownership, hence the delete.
    const bool bDecided = m_record.GetResult() != GameResult::Unfinished;
    const int nLines = m_record.GetLineCount() + (bDecided ? 1 : 0);
    while (m_wndList->count() > nLines)
        delete m_wndList->takeItem(m_wndList->count() - 1);
    // A move changes only the last line or adds one; the earlier ones are left alone.
    for (int nLine = 0; nLine < nLines; ++nLine) {
        const QString strText = LineText(nLine);
        if (nLine >= m_wndList->count())
            m_wndList->addItem(strText);
        else if (QListWidgetItem* pItem = m_wndList->item(nLine); pItem->text() != strText)
            pItem->setText(strText);
    }
    OnShownMoveChanged();
    // While an earlier position is shown, a change of the record does not pull the view down to
    // the newest line.
    if (!m_document.GetShownMove())
        m_wndList->scrollToBottom();
}

void CMoveListWnd::OnShownMoveChanged()
{
    const std::optional<std::size_t> shown = m_document.GetShownMove();
    for (int nLine = 0; nLine < m_wndList->count(); ++nLine) {
        QListWidgetItem* pItem = m_wndList->item(nLine);
        const bool bShown = shown && *shown > 0 && nLine == LineOfMove(*shown - 1);
        // A font change would lay the line out anew; the background alone marks it.
        pItem->setBackground(bShown ? palette().highlight() : QBrush());
        pItem->setForeground(bShown ? palette().highlightedText() : QBrush());
        if (bShown)
            m_wndList->scrollToItem(pItem);
    }
}

std::size_t CMoveListWnd::FirstMoveOfLine(int nLine) const
{
    const std::optional<BoardLayout>& start = m_record.GetStart();
    const std::size_t nBlackFirst = start && !start->bRedToMove ? 1 : 0;
    return nLine == 0 ? 0 : static_cast<std::size_t>(nLine) * 2 - nBlackFirst;
}

int CMoveListWnd::LineOfMove(std::size_t nMove) const
{
    const std::optional<BoardLayout>& start = m_record.GetStart();
    const std::size_t nBlackFirst = start && !start->bRedToMove ? 1 : 0;
    return static_cast<int>((nMove + nBlackFirst) / 2);
}

std::size_t CMoveListWnd::ShownMoves() const
{
    return m_document.GetShownMove().value_or(m_record.GetMoves().size());
}

void CMoveListWnd::OnListClicked(QPoint point)
{
    const QListWidgetItem* pItem = m_wndList->itemAt(point);
    if (!pItem)
        return;
    const int nLine = m_wndList->row(pItem);
    const std::size_t nMoves = m_record.GetMoves().size();
    if (nLine >= m_record.GetLineCount()) {
        m_document.ShowMove(nMoves); // the result: the last position
        return;
    }
    // The line's second move starts after its number and its first move.
    std::size_t nMove = FirstMoveOfLine(nLine);
    // A first line with "..." is taken to hold Black's move alone. Otherwise a click on its right
    // part would pick move 1, which stands on the next line.
    const bool bBlackAlone = nLine == 0 && nMove == 0 && LineText(0).contains(u"...");
    if (!bBlackAlone && nMove + 1 < nMoves) {
        const QString strText = pItem->text();
        // The second move is what follows the last space, which relies on a move's text holding no
        // space itself. A click at or beyond the width of the text before that space picks the
        // second move.
        const qsizetype nSecond = strText.lastIndexOf(u' ');
        const QRect rect = m_wndList->visualItemRect(pItem);
        const int nTextLeft
            = rect.left() + m_wndList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        if (nSecond > 0
            && point.x()
                >= nTextLeft + m_wndList->fontMetrics().horizontalAdvance(strText.left(nSecond)))
            ++nMove;
    }
    m_document.ShowMove(nMove + 1);
}

// A step key counts as handled even when there is nothing to step to, so the list does not use it
// for its own navigation.
bool CMoveListWnd::OnStepKey(int nKey)
{
    const std::size_t nMoves = m_record.GetMoves().size();
    const std::size_t nShown = ShownMoves();
    switch (nKey) {
    case Qt::Key_Home:
        m_document.ShowMove(0);
        return true;
    case Qt::Key_Left:
        if (nShown > 0)
            m_document.ShowMove(nShown - 1);
        return true;
    // Without a shown move the board is at the present, and there is nothing to go on to.
    case Qt::Key_Right:
        if (m_document.GetShownMove())
            m_document.ShowMove(nShown + 1);
        return true;
    case Qt::Key_End:
        m_document.ShowMove(nMoves);
        return true;
    default:
        return false;
    }
}

bool CMoveListWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_wndList->viewport() && pEvent->type() == QEvent::MouseButtonPress) {
        const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pMouse->button() == Qt::LeftButton)
            OnListClicked(pMouse->position().toPoint());
    }
    if (pWatched == m_wndList && pEvent->type() == QEvent::KeyPress) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        // With Shift, Ctrl or Alt held the key is not a step. The keypad flag is let through, so
        // that the keypad's arrows, Home and End work too.
        if (!(pKey->modifiers() & ~Qt::KeypadModifier) && OnStepKey(pKey->key()))
            return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CMoveListWnd::OnCopyPosition()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(WriteFen(PositionAfter(m_record, ShownMoves()))));
}

// The notation is stored before the refresh because LineText reads it. m_onNotationChanged is not
// run here, so a notation set by the program is not reported as the user's choice.
void CMoveListWnd::SetNotation(MoveNotation notation)
{
    m_nNotation = notation;
    m_wndNotation->setCurrentIndex(notation == MoveNotation::Coordinate ? 1 : 0);
    OnRecordChanged();
}

// Placing before show() lets the window appear where it belongs.
void CMoveListWnd::ShowBeside()
{
    m_pPlacer->Place();
    show();
    raise();
    // Some window systems tell the border as the window is shown.
    m_pPlacer->PlaceIfBorderTold();
}

bool CMoveListWnd::PlaceBesideFrame()
{
    QWidget* pFrame = parentWidget();
    if (!pFrame)
        return true;
    const QRect outer = GetWindowRect(pFrame);
    const QRect screen = GetScreenGeometry(pFrame);
    // What the window's outer rectangle adds to its client size.
    const QSize border = GetWindowRect(this).size() - size();
    // The right side is first choice, the left the second; where neither has room for the
    // usual width the window narrows on the roomier side, down to its least width.
    const int nLeast = minimumSizeHint().width();
    // With a screen 1920 wide from 0, a border of 2 and a least width below 240: a frame at 500 to
    // 1499 leaves 418 on the right, so the list opens at 1500, 240 wide. A frame at 800 to 1799
    // leaves 118 there and 798 on the left, so it opens at 800 - 240 - 2 = 558.
    const int nWanted = std::max(kWidth, nLeast);
    const int nRoomRight = screen.x() + screen.width() - (outer.right() + 1) - border.width();
    const int nRoomLeft = outer.left() - screen.x() - border.width();
    const bool bRight = nRoomRight >= nWanted || (nRoomLeft < nWanted && nRoomRight >= nRoomLeft);
    const int nWidth = std::max(nLeast, std::min(nWanted, bRight ? nRoomRight : nRoomLeft));
    // The list never starts left of the screen; if even its least width does not fit there, it
    // overlaps the frame instead.
    const int nLeft
        = bRight ? outer.right() + 1 : std::max(screen.x(), outer.left() - nWidth - border.width());
    return MoveWindow(this, QRect(nLeft, outer.top(), nWidth + border.width(), outer.height()));
}

void CMoveListWnd::OnCopy()
{
    QGuiApplication::clipboard()->setText(
        NotationInUsersScript(QString::fromStdString(m_record.ToText(m_nNotation))));
}

void CMoveListWnd::OnSaveAs()
{
    // In the user's documents folder, not wherever the program was started from.
    QString strFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (strFolder.isEmpty())
        strFolder = QDir::homePath();
    const QString strSuggested = QDir(strFolder).filePath(QStringLiteral("game.pgn"));
    const QString strPath = g_savePathChooser ? g_savePathChooser(this, strSuggested)
                                              : AskSavePath(this, strSuggested);
    if (!strPath.isEmpty())
        SaveGameFile(m_record, m_nNotation, strPath);
}

// Hiding the window from the menu sends no close event, so m_onClosed does not run for that.
void CMoveListWnd::closeEvent(QCloseEvent* pEvent)
{
    QWidget::closeEvent(pEvent);
    // The program ends by closing every window still open, the frame first: the list closed
    // then is still the user's choice for the next run.
    const QWidget* pFrame = parentWidget();
    if (m_onClosed && (!pFrame || pFrame->isVisible()))
        m_onClosed();
}
