#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

class CChessGame;
class QAccessibleEvent;
class CChessPiece;

// What assistive technology is told about the board and the clocks. The board is named
// "Board" and describes the point the keyboard's cursor is on; the clocks name their side,
// their time and whether they run; every move is told through the board's news.

// "red general": the piece's colour and kind.
QString DescribePiece(const CChessPiece& piece);

// "file 4, rank 0: red general" (or ": empty") for point (x, y) of `pGame`'s frame, written in
// red's frame as typed moves are. Without a game the point is empty and `bNearSideRed` says
// which frame the point is in.
QString DescribePoint(const CChessGame* pGame, int bNearSideRed, int x, int y);

// The description of the cursor's point while Space or Enter has picked up `held`:
// "file 4, rank 2: empty, holding red cannon".
QString DescribeHolding(const QString& strPoint, const CChessPiece& held);

// "Red clock 00:01:23, running" / "Black clock 00:00:00, stopped".
QString DescribeClock(int bRed, const QString& strTime, int bRunning);

// The news of a move for assistive technology: the move as written in the move list, and for
// the move that took a general the winner's message after it.
QString DescribeMove(const QString& strMove, int bWinsForRed, int bWins);
// What assistive technology is told of moves taken back: "Taken back: 马8进7 炮二平五".
QString DescribeTakeBack(const QString& strMoves);

// A place on the board for news that assistive technology reads out when it comes, without
// taking the user's attention from the point they are on (a polite live region, as on a web
// page). Qt of this release has neither an announcement event nor a way to mark a live region
// for AT-SPI, and its events carry no text: a screen reader asks the object for its name when
// it gets round to the event. So each piece of news is a notification of its own, shown once
// with its text for good, and two moves told in quick succession are each read as they were.
class CBoardNews : public QObject
{
public:
    explicit CBoardNews(QObject* pParent)
        : QObject(pParent)
    {
    }
    // Makes `strText` the news and tells assistive technology, also when it repeats the last.
    void Tell(const QString& strText);
    // The last news told.
    const QString& Text() const { return m_strText; }
    // The latest pieces of news, oldest first; older ones are let go.
    const std::vector<QObject*>& Items() const { return m_items; }

    int m_nTold = 0; // the news told so far

private:
    // As many as a screen reader could still be about to read.
    static constexpr std::size_t kKeptItems = 16;

    QString m_strText;
    std::vector<QObject*> m_items; // owned as Qt children
};

// Tells assistive technology of `event` (Qt passes it on only while a screen reader listens).
// While a sink is set, every event goes to it instead: tests record the events with it.
void TellAssistiveTechnology(QAccessibleEvent& event);
// Installs `sink` (an empty function: assistive technology again) and returns the one it replaces.
std::function<void(QAccessibleEvent& event)> SetAccessibilityEventSink(
    std::function<void(QAccessibleEvent& event)> sink);

// Lets assistive technology see the board, its clocks and its news as described above; once
// for the program, before the first of them is asked about.
void InstallBoardAccessibility();
