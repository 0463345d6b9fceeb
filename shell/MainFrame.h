#pragma once

#include "CmdUI.h"
#include "view/BoardGeometry.h"
#include "view/ViewFrame.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <map>
#include <vector>

class CWindowPlacer;
class QLabel;
class QMenu;
class QStatusBar;

// The main frame: the menu bar, the keys, the status bar with its message pane and the three
// key indicators, and the caption "chess - <document title>". It runs every command through
// the handler registered for its id; a command without one is greyed and its key does nothing.
class CMainFrame : public QMainWindow, public IViewFrame
{
    Q_DECLARE_TR_FUNCTIONS(CMainFrame)

public:
    // The frame becomes the program's main window, owner of its boxes and dialogs. It has its
    // caption and keys; the menu bar and the status bar come with OnCreate.
    CMainFrame();
    ~CMainFrame() override;

    // Builds the menu bar and the status bar, once: the application does so after the New Game
    // dialog that comes before the frame, and a frame that is shown without gets them then.
    void OnCreate();

    // Binds command `nId` to `handler`, replacing any earlier one.
    void SetCommandHandler(int nId, CCommandHandler handler);
    // Runs command `nId` when a handler takes it and its update handler leaves it enabled.
    void OnCommand(int nId);
    // Asks every command's update handler for its enabling and check mark and shows them on
    // the menu items and keys.
    void UpdateCommandUI();

    // Caption: the application title, " - " and `strDocTitle`.
    void OnUpdateFrameTitle(const QString& strDocTitle);
    // Shows the key indicators that are on, empties those that are off or unknown.
    void OnUpdateKeyIndicators();
    // The message pane's text while no menu item is highlighted ("Ready" when empty).
    void SetMessageText(const QString& strText) override;

    // Gives the frame the outer size a board of `board`'s spacing calls for, border included,
    // and centres it on the screen it stands on; where the window system has not told the
    // border yet, once more when it does (after the frame is first shown).
    void PlaceForBoard(const CBoardGeometry& board);
    // The frame's outer size, border included, around a board of `board`'s spacing.
    static QSize FrameSizeFor(const CBoardGeometry& board)
    {
        return {9 * board.m_nSpacingX + 152, 10 * board.m_nSpacingY + 152};
    }

    // View > Status Bar.
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI& cmdUI) const;

    // The menu item of command `nId` (null when the menu has none, or before OnCreate).
    QAction* MenuAction(int nId) const;
    // The frame's keys work in `pWindow` too, a window of the frame's own (the move list), as
    // they do in the frame: with the commands' states of the moment, and the key indicators
    // following the keys pressed there.
    void UseAcceleratorsIn(QWidget* pWindow);
    // The key actions (one per accelerator entry, in the table's order).
    const std::vector<QAction*>& Accelerators() const { return m_accelerators; }

    QStatusBar* m_wndStatusBar = nullptr;
    QLabel* m_wndMessagePane = nullptr;
    std::map<int, QLabel*> m_indicatorPanes; // by indicator id

    void setVisible(bool bVisible) override; // OnCreate first, where it has not run

protected:
    bool event(QEvent* pEvent) override;
    // The mouse in the menus, the keys in the windows of UseAcceleratorsIn.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateMenus();
    void CreateAccelerators();
    void CreateStatusBar();
    void OnMenuSelect(const QAction* pAction);
    void OnEnterIdle();
    void OnIdleUpdateCmdUI();
    // Places the frame for m_board; false while its border is not known.
    bool PlaceFrame();

    std::map<int, CCommandHandler> m_handlers;
    std::vector<std::pair<int, QAction*>> m_commandActions; // menu items and keys, by id
    std::vector<QAction*> m_accelerators;
    QString m_strIdleText; // set by SetMessageText; empty: "Ready"
    CBoardGeometry m_board; // the board the frame was last placed for
    CWindowPlacer* m_pPlacer = nullptr; // owned as a Qt child of the frame; made when first placed
};
