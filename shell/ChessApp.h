#pragma once

#include "CmdUI.h"
#include "session/ChessDoc.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

class CChessView;
class CMainFrame;
class CViewAids;

// The application: the Beep option, the start-up that creates the one document, frame and
// board view, and the commands that belong to the application (New Game, Play Against the
// Computer, About, Beep, Exit) and those of the game against the computer (Move Now, Hint).
class CChessApp
{
    Q_DECLARE_TR_FUNCTIONS(CChessApp)

public:
    // `nPort` is where the document's acceptor listens.
    explicit CChessApp(int nPort = CChessDoc::kDefaultPort);
    ~CChessApp();
    CChessApp(const CChessApp&) = delete;
    CChessApp& operator=(const CChessApp&) = delete;

    // Start-up: the Qt message box made the default presenter, the document, the hidden frame with
    // the board view and the status bar, the document's new-document step, the view's first update
    // (which runs the New Game dialog before the frame appears), then the frame shown with its
    // caption. Returns 1 whatever the dialog's outcome: the program then runs until the frame is
    // closed.
    int InitInstance();
    // Before InitInstance: the first game is `start`, begun at once, instead of the New Game
    // dialog (which opens only when it cannot begin).
    void StartAtOnce(NetworkStart start) { m_startAtOnce = std::move(start); }

    // Game > New Game, Ctrl+N: at start-up creates the document, frame and view; later
    // reuses them (the quit question when a game runs, then the New Game dialog).
    void OnFileNew();
    // Game > Play Against the Computer, Ctrl+Shift+N: the quit question when a game runs, the
    // Play Against the Computer dialog, then the game.
    void OnPlayComputer();
    // The caption names the opponent: the computer and its level while it is the document's
    // partner, else the untitled document.
    void UpdateFrameTitle();
    // Game > Open, Ctrl+O: the quit question while a game runs, the file, then its game in the
    // move list at its last position; a file refused changes nothing.
    void OnFileOpen();
    // Help > About: the About box, modal over the frame.
    void OnAppAbout();
    // Game > Exit: closes the frame at once, asking nothing.
    void OnAppExit();
    // Action > Beep: flips the option; its update shows it as the check mark.
    void OnOptionBeep();
    void OnUpdateOptionBeep(CCmdUI& cmdUI) const;

    int m_bBeep = 1; // a tone when a side's clock starts; 1 at every start, never stored
    std::unique_ptr<CChessDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    CChessView* m_pView = nullptr; // owned by the frame
    std::unique_ptr<CViewAids> m_pViewAids; // the View menu's move list and aids

private:
    void CreateDocumentFrame();
    void RegisterCommands();

    const int m_nPort;
    std::optional<NetworkStart> m_startAtOnce;
};
