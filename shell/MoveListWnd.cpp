#include "MoveListWnd.h"

#include "GameFileStore.h"
#include "platform/Screen.h"
#include "platform/TranslateString.h"
#include "platform/WindowRect.h"
#include "session/ViewDocument.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kWidth = 240;

SavePathChooser g_savePathChooser;

QString AskSavePath(QWidget* pParent, const QString& strSuggested)
{
    QFileDialog dlg(pParent, QCoreApplication::translate("CMoveListWnd", "Save As"), strSuggested,
        QCoreApplication::translate("CMoveListWnd", "Game Files (*.pgn);;All Files (*)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("pgn"));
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
    m_wndList->setSelectionMode(QAbstractItemView::NoSelection);
    // Every line is one line of text: scrolling to a new move then lays out no other line.
    m_wndList->setUniformItemSizes(true);
    m_wndNotation = new QComboBox(this);
    m_wndNotation->addItem(tr("Chinese"));
    m_wndNotation->addItem(tr("Coordinate"));
    m_wndCopy = new QPushButton(tr("Copy"), this);
    m_wndSaveAs = new QPushButton(tr("Save As…"), this);

    // The notation above the list, the buttons below it: the window stays narrow.
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_wndCopy);
    pButtons->addWidget(m_wndSaveAs);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_wndNotation);
    pLayout->addWidget(m_wndList, 1);
    pLayout->addLayout(pButtons);

    connect(m_wndNotation, &QComboBox::activated, this, [this](int nIndex) {
        SetNotation(nIndex == 1 ? MoveNotation::Coordinate : MoveNotation::Chinese);
        if (m_onNotationChanged)
            m_onNotationChanged(m_nNotation);
    });
    connect(m_wndCopy, &QPushButton::clicked, this, &CMoveListWnd::OnCopy);
    connect(m_wndSaveAs, &QPushButton::clicked, this, &CMoveListWnd::OnSaveAs);
    resize(kWidth, sizeHint().height());
    m_document.AddRecordListener(this);
}

CMoveListWnd::~CMoveListWnd()
{
    m_document.RemoveRecordListener(this);
}

QString CMoveListWnd::LineText(int nLine) const
{
    if (nLine < m_record.GetLineCount())
        return NotationInUsersScript(QString::fromStdString(m_record.GetLine(nLine, m_nNotation)));
    const std::string_view result = m_record.GetResultText();
    return QString::fromUtf8(result.data(), static_cast<qsizetype>(result.size()));
}

void CMoveListWnd::OnRecordChanged()
{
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
    m_wndList->scrollToBottom();
}

void CMoveListWnd::SetNotation(MoveNotation notation)
{
    m_nNotation = notation;
    m_wndNotation->setCurrentIndex(notation == MoveNotation::Coordinate ? 1 : 0);
    OnRecordChanged();
}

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
    const QSize border = GetWindowRect(this).size() - size();
    // The right side is first choice, the left the second; where neither has room for the
    // usual width the window narrows on the roomier side, down to its least width.
    const int nLeast = minimumSizeHint().width();
    const int nWanted = std::max(kWidth, nLeast);
    const int nRoomRight = screen.x() + screen.width() - (outer.right() + 1) - border.width();
    const int nRoomLeft = outer.left() - screen.x() - border.width();
    const bool bRight = nRoomRight >= nWanted || (nRoomLeft < nWanted && nRoomRight >= nRoomLeft);
    const int nWidth = std::max(nLeast, std::min(nWanted, bRight ? nRoomRight : nRoomLeft));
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

void CMoveListWnd::closeEvent(QCloseEvent* pEvent)
{
    QWidget::closeEvent(pEvent);
    // The program ends by closing every window still open, the frame first: the list closed
    // then is still the user's choice for the next run.
    const QWidget* pFrame = parentWidget();
    if (m_onClosed && (!pFrame || pFrame->isVisible()))
        m_onClosed();
}
