#include "ChessApp.h"

#include "AboutDlg.h"
#include "GameFileStore.h"
#include "MainFrame.h"
#include "ViewAids.h"
#include "engine/EngineLevels.h"
#include "platform/QtMessageBox.h"
#include "platform/TranslateString.h"
#include "platform/core/ResourceIds.h"
#include "resources/ResourcePaths.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <utility>

CChessApp::CChessApp(int nPort)
    : m_nPort(nPort)
{
}

CChessApp::~CChessApp()
{
    // The view goes with the frame; the document must not keep pointing at it meanwhile.
    if (m_pDocument)
        m_pDocument->SetView(nullptr);
    m_pViewAids.reset();
    m_pMainWnd.reset();
    m_pDocument.reset();
}

int CChessApp::InitInstance()
{
    // Boxes are Qt's from here on, unless a test has put its own presenter in front.
    SetDefaultMessageBoxPresenter(&GetQtMessageBoxPresenter());
    // Set before the New Game dialog, whose caption shows it: pixmaps over the pixels compiled
    // in, no picture to decode.
    QIcon icon;
    for (const res::IconPixels& pixels : res::ICON_PIXELS) {
        icon.addPixmap(QPixmap::fromImage(QImage(
            pixels.pPixels, pixels.nSize, pixels.nSize, QImage::Format_ARGB32_Premultiplied)));
    }
    QApplication::setWindowIcon(icon);
    OnFileNew();
    return 1;
}

void CChessApp::OnFileNew()
{
    const bool bStartUp = !m_pDocument;
    if (bStartUp)
        CreateDocumentFrame();
    m_pDocument->OnNewDocument();
    // The view's first update runs the New Game dialog; then the frame, which at start-up is
    // still hidden so that the dialog comes first, sizes and centres itself around the board.
    m_pView->OnInitialUpdate();
    m_pMainWnd->PlaceForBoard(m_pView->FrameGeometry());
    if (bStartUp) {
        // Showing builds the frame's menus and status bar, only now so that the dialog does not
        // wait for them.
        m_pMainWnd->show();
        m_pViewAids->OnFrameShown();
    } else
        m_pMainWnd->activateWindow();
    UpdateFrameTitle();
}

void CChessApp::OnPlayComputer()
{
    m_pDocument->OnPlayComputer();
    m_pMainWnd->activateWindow();
}

void CChessApp::UpdateFrameTitle()
{
    if (!m_pDocument->IsComputerGame()) {
        m_pMainWnd->OnUpdateFrameTitle(TranslateString(ids::AFX_IDS_UNTITLED));
        return;
    }
    const EngineLevel& level
        = kEngineLevels.at(static_cast<std::size_t>(m_pDocument->GetComputerLevel()));
    m_pMainWnd->OnUpdateFrameTitle(
        tr("Against the Computer (%1)")
            .arg(QCoreApplication::translate("EngineLevel", level.szName)));
}

void CChessApp::CreateDocumentFrame()
{
    m_pDocument = std::make_unique<CChessDoc>(m_nPort);
    if (m_startAtOnce)
        m_pDocument->StartAtOnce(*std::exchange(m_startAtOnce, std::nullopt));
    m_pMainWnd = std::make_unique<CMainFrame>();
    m_pView = new CChessView(m_pDocument.get(), &m_bBeep, m_pMainWnd.get());
    m_pMainWnd->setCentralWidget(m_pView);
    RegisterCommands();
    m_pViewAids = std::make_unique<CViewAids>(*m_pMainWnd, *m_pView, *m_pDocument);
    // Only once there is a frame whose caption can follow the opponent.
    m_pDocument->SetPartnerListener([this] { UpdateFrameTitle(); });
}

void CChessApp::RegisterCommands()
{
    CMainFrame& frame = *m_pMainWnd;
    CChessDoc& doc = *m_pDocument;
    CChessView& view = *m_pView;
    frame.SetCommandHandler(ids::ID_MOVE_PIECE, {[&view] { view.OnMovePiece(); }, {}});
    frame.SetCommandHandler(ids::ID_NETWORK_CONFIG,
        {[&doc] { doc.OnNetworkConfig(); },
            [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.OnUpdateNetworkConfig()); }});
    // The commands that start or replace a game wait while a box of the document is open; the
    // menus and keys are blocked then, but assistive technology can still trigger them.
    frame.SetCommandHandler(ids::ID_NETWORK_CONNECT,
        {[&doc] { doc.RunCommand([&doc] { doc.OnConnectTo(); }); },
            [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.OnUpdateConnectTo()); }});
    frame.SetCommandHandler(
        ids::ID_FILE_NEW, {[this, &doc] { doc.RunCommand([this] { OnFileNew(); }); }, {}});
    frame.SetCommandHandler(ids::ID_PLAY_COMPUTER,
        {[this, &doc] { doc.RunCommand([this] { OnPlayComputer(); }); }, {}});
    frame.SetCommandHandler(ids::ID_MOVE_NOW,
        {[&doc] { doc.OnMoveNow(); },
            [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.OnUpdateMoveNow()); }});
    frame.SetCommandHandler(ids::ID_HINT,
        {[&doc] { doc.OnHint(); }, [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.OnUpdateHint()); }});
    frame.SetCommandHandler(
        ids::ID_FILE_OPEN, {[this, &doc] { doc.RunCommand([this] { OnFileOpen(); }); }, {}});
    frame.SetCommandHandler(ids::ID_GAME_CONTINUE,
        {[&doc] { doc.ContinueFromHere(); },
            [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.CanContinueFromHere()); }});
    frame.SetCommandHandler(ids::ID_GAME_CONTINUE_COMPUTER,
        {[this, &doc] {
             doc.ContinueAgainstComputer();
             m_pMainWnd->activateWindow();
         },
            [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.CanContinueFromHere()); }});
    frame.SetCommandHandler(ids::ID_EDIT_UNDO,
        {[&doc] { doc.Undo(); }, [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.CanUndo()); }});
    frame.SetCommandHandler(ids::ID_EDIT_REDO,
        {[&doc] { doc.Redo(); }, [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.CanRedo()); }});
    frame.SetCommandHandler(ids::ID_APP_EXIT, {[this] { OnAppExit(); }, {}});
    frame.SetCommandHandler(ids::ID_APP_ABOUT, {[this] { OnAppAbout(); }, {}});
    frame.SetCommandHandler(ids::ID_OPTION_BEEP,
        {[this] { OnOptionBeep(); }, [this](CCmdUI& cmdUI) { OnUpdateOptionBeep(cmdUI); }});
}

void CChessApp::OnFileOpen()
{
    if (!m_pDocument->MayReplaceGame())
        return;
    const QString strPath = ChooseOpenPath(m_pMainWnd.get());
    if (strPath.isEmpty())
        return;
    std::optional<CGameRecord> record = LoadGameFile(strPath);
    if (!record)
        return;
    m_pDocument->OpenRecord(std::move(*record));
    m_pMainWnd->OnUpdateFrameTitle(QFileInfo(strPath).fileName());
}

void CChessApp::OnAppAbout()
{
    CAboutDlg dlg(m_pMainWnd.get());
    dlg.DoModal();
}

void CChessApp::OnAppExit()
{
    m_pMainWnd->close();
}

void CChessApp::OnOptionBeep()
{
    m_bBeep = m_bBeep ? 0 : 1;
}

void CChessApp::OnUpdateOptionBeep(CCmdUI& cmdUI) const
{
    cmdUI.SetCheck(m_bBeep != 0 ? 1 : 0);
}
