#pragma once

#include "CmdUI.h"
#include "rules/Notation.h"
#include "view/BoardAids.h"

class CChessDoc;
class CChessView;
class CMainFrame;
class CMoveListWnd;

// The View menu's items after Status Bar: Move List, the five playing aids and the three items
// of the board's look (Board Labels, Drag the Piece, Fit Board to Window). Each is a
// checkable item, off until the user turns it on, and kept between runs in the user's
// settings (with the notation the user chose for the move list, which until then is Chinese
// where the program speaks Chinese and coordinates under English); they are read when the
// program starts.
class CViewAids
{
public:
    // Reads the settings, hands the aids to `view` and binds the items' commands on `frame`.
    // All three (not owned) outlive this object.
    CViewAids(CMainFrame& frame, CChessView& view, CChessDoc& doc);
    CViewAids(const CViewAids&) = delete;
    CViewAids& operator=(const CViewAids&) = delete;

    // The frame has been shown for the first time: a move list kept open opens beside it.
    void OnFrameShown();

    // The move list window, made when first asked for (it is not part of the first screen).
    CMoveListWnd& MoveList();

    // View > Move List: opens the window beside the frame or closes it.
    void OnViewMoveList();
    void OnUpdateViewMoveList(CCmdUI& cmdUI) const;
    // The aid `pbAid` of BoardAids turned on or off.
    void OnViewAid(int BoardAids::*pbAid);
    void OnUpdateViewAid(CCmdUI& cmdUI, int BoardAids::*pbAid) const;

private:
    void SaveSettings() const;

    CMainFrame& m_frame;
    CChessView& m_view;
    CChessDoc& m_doc;
    CMoveListWnd* m_pMoveList = nullptr; // owned by the frame; null until first asked for
    int m_bMoveList = 0; // the user keeps the move list open
    MoveNotation m_nNotation = MoveNotation::Coordinate; // the move list's
};
