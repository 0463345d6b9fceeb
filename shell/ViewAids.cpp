/*
 * Ties the View menu's commands to the board view and the move list window. The constructor reads
 * the saved choices, hands them to the view and registers the handlers with the frame; the
 * commands then change the view or the window and write the choices back. The view holds the aids
 * themselves, while this class keeps the list's open state and the notation. The move list window
 * is made on first need.
 */
#include "ViewAids.h"

#include "MainFrame.h"
#include "MoveListWnd.h"
#include "Translation.h"
#include "platform/core/ResourceIds.h"
#include "session/ChessDoc.h"
#include "view/ChessView.h"

#include <QSettings>
#include <array>

namespace {

struct AidItem
{
    int nId;
    // A pointer to the member, so that one pair of handlers serves every aid.
    int BoardAids::*pbAid;
    const char* szKey; // in the settings' group "View"
};

// Loading, command registration and saving all run over this table, so a further aid of this kind
// needs its entry here. Changing a key drops the choice users have stored under the old one.
constexpr std::array kAidItems{
    AidItem{ids::ID_VIEW_HIGHLIGHT_LAST_MOVE, &BoardAids::bHighlightLastMove, "HighlightLastMove"},
    AidItem{ids::ID_VIEW_SHOW_LEGAL_MOVES, &BoardAids::bShowLegalMoves, "ShowLegalMoves"},
    AidItem{ids::ID_VIEW_WARN_OF_ATTACK, &BoardAids::bWarnOfAttack, "WarnOfAttack"},
    AidItem{ids::ID_VIEW_FLIP_BOARD, &BoardAids::bFlipBoard, "FlipBoard"},
    AidItem{ids::ID_VIEW_CLICK_TO_MOVE, &BoardAids::bClickToMove, "ClickToMove"},
    AidItem{ids::ID_VIEW_BOARD_LABELS, &BoardAids::bBoardLabels, "BoardLabels"},
    AidItem{ids::ID_VIEW_DRAG_THE_PIECE, &BoardAids::bDragThePiece, "DragThePiece"},
    AidItem{ids::ID_VIEW_FIT_BOARD_TO_WINDOW, &BoardAids::bFitBoardToWindow, "FitBoardToWindow"},
};

constexpr const char* kGroup = "View";
constexpr const char* kMoveListKey = "MoveList";
constexpr const char* kNotationKey = "Notation";
constexpr const char* kCoordinate = "Coordinate";
constexpr const char* kChinese = "Chinese";

} // namespace

CViewAids::CViewAids(CMainFrame& frame, CChessView& view, CChessDoc& doc)
    : m_frame(frame)
    , m_view(view)
    , m_doc(doc)
{
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kGroup));
    BoardAids aids;
    // A key that is not stored yet reads as false, so its aid starts switched off.
    for (const AidItem& item : kAidItems)
        aids.*item.pbAid = settings.value(QString::fromLatin1(item.szKey), false).toBool() ? 1 : 0;
    m_bMoveList = settings.value(QString::fromLatin1(kMoveListKey), false).toBool() ? 1 : 0;
    // The player's choice of notation where there is one; else Chinese where the program speaks
    // it and coordinates under English, so that no Chinese font is loaded for the list there.
    const QString strNotation = settings.value(QString::fromLatin1(kNotationKey)).toString();
    if (strNotation == QLatin1String(kCoordinate))
        m_nNotation = MoveNotation::Coordinate;
    else if (strNotation == QLatin1String(kChinese) || !InstalledCatalog().isEmpty())
        m_nNotation = MoveNotation::Chinese;
    else
        m_nNotation = MoveNotation::Coordinate;

    m_view.SetAids(aids);
    // Moves are told to assistive technology as the move list writes them.
    m_view.SetMoveNotation(m_nNotation);

    // The handlers hold this object's pointer, so it must live as long as the frame can run or
    // update these commands.
    m_frame.SetCommandHandler(ids::ID_VIEW_MOVE_LIST,
        {[this] { OnViewMoveList(); }, [this](CCmdUI& cmdUI) { OnUpdateViewMoveList(cmdUI); }});
    for (const AidItem& item : kAidItems) {
        m_frame.SetCommandHandler(item.nId,
            {[this, pbAid = item.pbAid] { OnViewAid(pbAid); },
                [this, pbAid = item.pbAid](CCmdUI& cmdUI) { OnUpdateViewAid(cmdUI, pbAid); }});
    }
}

void CViewAids::OnFrameShown()
{
    // ShowBeside measures the frame, so the frame must have its place by now.
    if (m_bMoveList)
        MoveList().ShowBeside();
}

CMoveListWnd& CViewAids::MoveList()
{
    if (!m_pMoveList) {
        // The frame is the Qt parent and deletes the window.
        m_pMoveList = new CMoveListWnd(m_doc, &m_frame);
        m_frame.UseAcceleratorsIn(m_pMoveList);
        m_pMoveList->SetNotation(m_nNotation);
        m_pMoveList->m_onNotationChanged = [this](MoveNotation notation) {
            m_nNotation = notation;
            m_view.SetMoveNotation(notation);
            QSettings settings;
            settings.beginGroup(QString::fromLatin1(kGroup));
            // The notation is stored only here, on the user's choice. SaveSettings leaves it out,
            // so a default taken from the language is not frozen and can follow a later change of
            // language.
            settings.setValue(QString::fromLatin1(kNotationKey),
                QString::fromLatin1(notation == MoveNotation::Coordinate ? kCoordinate : kChinese));
        };
        m_pMoveList->m_onClosed = [this] {
            m_bMoveList = 0;
            SaveSettings();
        };
    }
    return *m_pMoveList;
}

// Goes by what is on the screen, not by m_bMoveList. hide() does not run m_onClosed, so the flag
// is set here in both branches before it is saved.
void CViewAids::OnViewMoveList()
{
    CMoveListWnd& list = MoveList();
    if (list.isVisible()) {
        m_bMoveList = 0;
        list.hide();
    } else {
        m_bMoveList = 1;
        list.ShowBeside();
    }
    SaveSettings();
}

void CViewAids::OnUpdateViewMoveList(CCmdUI& cmdUI) const
{
    cmdUI.SetCheck(m_pMoveList && m_pMoveList->isVisible() ? 1 : 0);
}

void CViewAids::OnViewAid(int BoardAids::*pbAid)
{
    // Changes a copy and hands the whole set back, so that the view learns of the change through
    // SetAids.
    BoardAids aids = m_view.GetAids();
    aids.*pbAid = aids.*pbAid ? 0 : 1;
    m_view.SetAids(aids);
    // The frame takes the fixed board's size again, or as much of it as the screen holds.
    if (pbAid == &BoardAids::bFitBoardToWindow)
        m_frame.PlaceForBoard(m_view.FrameGeometry());
    SaveSettings();
}

void CViewAids::OnUpdateViewAid(CCmdUI& cmdUI, int BoardAids::*pbAid) const
{
    cmdUI.SetCheck(m_view.GetAids().*pbAid ? 1 : 0);
}

// Reads the aids back from the view, so callers must have called SetAids before this.
void CViewAids::SaveSettings() const
{
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kGroup));
    const BoardAids& aids = m_view.GetAids();
    for (const AidItem& item : kAidItems)
        settings.setValue(QString::fromLatin1(item.szKey), aids.*item.pbAid != 0);
    settings.setValue(QString::fromLatin1(kMoveListKey), m_bMoveList != 0);
}
