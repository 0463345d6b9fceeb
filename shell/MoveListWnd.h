#pragma once

#include "rules/GameRecord.h"
#include "session/RecordListener.h"

#include <QCoreApplication>
#include <QWidget>
#include <functional>

class CWindowPlacer;
class IViewDocument;
class QComboBox;
class QListWidget;
class QPushButton;

// View > Move List: a window of its own beside the main frame that shows the document's record,
// the moves numbered in pairs with the newest in view, in the notation chosen in the window.
// "Copy" puts the list on the clipboard as text; "Save As..." writes the game file; "Copy
// Position" the position the board shows as a FEN. A click on a move, or Home, Left, Right and
// End while the list has the keys, shows the board as it stood after that move.
class CMoveListWnd : public QWidget, public IRecordListener
{
    Q_DECLARE_TR_FUNCTIONS(CMoveListWnd)

public:
    // `document` (not owned) outlives the window, which follows its record from here on;
    // `pFrame`, the main frame, owns it.
    CMoveListWnd(IViewDocument& document, QWidget* pFrame);
    ~CMoveListWnd() override;

    // Shows the record as it is now: after every change of it.
    void OnRecordChanged() override;
    // The line of the move the board shows is selected; none at the present.
    void OnShownMoveChanged() override;

    MoveNotation GetNotation() const { return m_nNotation; }
    // Shows the list in `notation` and selects it in the window's choice.
    void SetNotation(MoveNotation notation);

    // Opens the window beside the main frame, on its right where the screen has room, else on
    // its left, as tall as the frame; the frame keeps its size and place.
    void ShowBeside();

    // "Copy": the list as text, one numbered line each, the result last once the game is
    // decided.
    void OnCopy();
    // "Save As...": asks for a file and saves the game there in the notation shown.
    void OnSaveAs();
    // "Copy Position": the position the board shows (the present one, or the last of a game
    // that is over) as a standard xiangqi FEN.
    void OnCopyPosition();
    // A click at `point` of the list's viewport: the position after the move under it.
    void OnListClicked(QPoint point);
    // Home, Left, Right, End: the start, one move back, one on, the present (or the last
    // position). Returns whether the key was one of them.
    bool OnStepKey(int nKey);

    // Runs when the user changes the notation, and when the window is closed by its close box
    // while the frame stays open.
    std::function<void(MoveNotation)> m_onNotationChanged;
    std::function<void()> m_onClosed;

    QListWidget* m_wndList = nullptr;
    QComboBox* m_wndNotation = nullptr;
    QPushButton* m_wndCopy = nullptr;
    QPushButton* m_wndSaveAs = nullptr;
    QPushButton* m_wndCopyPosition = nullptr;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    // The list's clicks and step keys.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Sizes and moves the window beside the frame for the border it has now; false when the
    // border is not known yet.
    bool PlaceBesideFrame();

    // Line `nLine` of the list: a numbered pair of moves, or the result after the last pair.
    QString LineText(int nLine) const;
    // The first move of line `nLine` (from 0), and the line that holds move `nMove` (from 0).
    std::size_t FirstMoveOfLine(int nLine) const;
    int LineOfMove(std::size_t nMove) const;
    // The moves the board shows now: the record's whole when it shows the present.
    std::size_t ShownMoves() const;

    IViewDocument& m_document;
    const CGameRecord& m_record;
    MoveNotation m_nNotation = MoveNotation::Chinese;
    CWindowPlacer* m_pPlacer; // owned as a Qt child of the window
};

// The file "Save As..." asks the user for: given the window and a suggested name, the chosen
// path, or an empty text when the user cancels. Tests replace it; the program's own asks with
// the platform's save dialog. Returns the chooser it replaces; an empty one restores the
// program's own.
using SavePathChooser = std::function<QString(QWidget* pParent, const QString& strSuggested)>;
SavePathChooser SetSavePathChooser(SavePathChooser chooser);
