#include "BoardAccessible.h"

#include "ChessView.h"
#include "Clock.h"
#include "platform/TranslateString.h"
#include "platform/core/ResourceIds.h"
#include "rules/ChessGame.h"
#include "rules/ChessPiece.h"
#include "rules/MoveText.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace {

std::function<void(QAccessibleEvent&)> g_accessibilityEventSink;

// The pieces by picture index: black's general to soldier, then red's. Each is one text, so
// that a language can name a side's piece as its players do.
constexpr std::array<const char*, 14> kPieces{QT_TRANSLATE_NOOP("CChessView", "black general"),
    QT_TRANSLATE_NOOP("CChessView", "black advisor"),
    QT_TRANSLATE_NOOP("CChessView", "black elephant"),
    QT_TRANSLATE_NOOP("CChessView", "black horse"),
    QT_TRANSLATE_NOOP("CChessView", "black chariot"),
    QT_TRANSLATE_NOOP("CChessView", "black cannon"),
    QT_TRANSLATE_NOOP("CChessView", "black soldier"),
    QT_TRANSLATE_NOOP("CChessView", "red general"), QT_TRANSLATE_NOOP("CChessView", "red advisor"),
    QT_TRANSLATE_NOOP("CChessView", "red elephant"), QT_TRANSLATE_NOOP("CChessView", "red horse"),
    QT_TRANSLATE_NOOP("CChessView", "red chariot"), QT_TRANSLATE_NOOP("CChessView", "red cannon"),
    QT_TRANSLATE_NOOP("CChessView", "red soldier")};

class CBoardAccessible final : public QAccessibleWidget
{
public:
    explicit CBoardAccessible(CChessView* pView)
        : QAccessibleWidget(pView, QAccessible::Canvas)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QCoreApplication::translate("CChessView", "Board");
        case QAccessible::Description:
            return View()->CursorDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The clocks, then the news.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int nIndex) const override
    {
        if (nIndex == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(View()->News());
        return QAccessibleWidget::child(nIndex);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        if (pChild && pChild->object() == View()->News())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(pChild);
    }

private:
    const CChessView* View() const { return static_cast<const CChessView*>(widget()); }
};

// A label to assistive technology: the clock role of this Qt is unknown to AT-SPI.
class CClockAccessible final : public QAccessibleWidget
{
public:
    explicit CClockAccessible(CClock* pClock)
        : QAccessibleWidget(pClock, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const CClock*>(widget())->AccessibleText();
        return QAccessibleWidget::text(t);
    }
};

// One piece of the board's news: its text, which it keeps.
class CBoardNewsItem final : public QObject
{
public:
    CBoardNewsItem(QString strText, QObject* pParent)
        : QObject(pParent)
        , m_strText(std::move(strText))
    {
    }
    const QString m_strText;
};

// A notification seen where the board is: the news itself, named with the last news and with
// its latest pieces as children, or one piece of it.
class CNotificationAccessible final : public QAccessibleObject
{
public:
    explicit CNotificationAccessible(QObject* pObject)
        : QAccessibleObject(pObject)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return static_cast<int>(Items().size()); }
    QAccessibleInterface* child(int nIndex) const override
    {
        if (nIndex < 0 || nIndex >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(Items()[static_cast<std::size_t>(nIndex)]);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        const std::vector<QObject*>& items = Items();
        const auto found = std::ranges::find(items, pChild ? pChild->object() : nullptr);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    QWindow* window() const override
    {
        const QAccessibleInterface* pParent = parent();
        return pParent ? pParent->window() : nullptr;
    }
    QRect rect() const override
    {
        const QAccessibleInterface* pParent = parent();
        return pParent ? pParent->rect() : QRect();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        if (const auto* pNews = dynamic_cast<const CBoardNews*>(object()))
            return pNews->Text();
        return static_cast<const CBoardNewsItem*>(object())->m_strText;
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    const std::vector<QObject*>& Items() const
    {
        static const std::vector<QObject*> kNone;
        const auto* pNews = dynamic_cast<const CBoardNews*>(object());
        return pNews ? pNews->Items() : kNone;
    }
};

QAccessibleInterface* BoardAccessibleFactory(const QString& strClass, QObject* pObject)
{
    // The board and the clocks declare no class of their own to Qt: they are asked about as
    // plain widgets, the news as a plain object.
    if (strClass == QLatin1String("QWidget")) {
        if (auto* pView = dynamic_cast<CChessView*>(pObject))
            return new CBoardAccessible(pView);
        if (auto* pClock = dynamic_cast<CClock*>(pObject))
            return new CClockAccessible(pClock);
    } else if (strClass == QLatin1String("QObject")) {
        if (dynamic_cast<CBoardNews*>(pObject) || dynamic_cast<CBoardNewsItem*>(pObject))
            return new CNotificationAccessible(pObject);
    }
    return nullptr;
}

} // namespace

QString DescribePiece(const CChessPiece& piece)
{
    const int nIndex = piece.GetImageIndex();
    if (nIndex < 0 || nIndex >= static_cast<int>(kPieces.size()))
        return {};
    return QCoreApplication::translate("CChessView", kPieces[static_cast<std::size_t>(nIndex)]);
}

QString DescribePoint(const CChessGame* pGame, int bNearSideRed, int x, int y)
{
    const CChessPiece* pPiece = pGame ? pGame->m_pBoard->GetPiece(x, y) : nullptr;
    const bool bRedFrame = pGame ? pGame->m_bNearSideRed : bNearSideRed;
    //: A point of the board in red's frame, and what stands on it.
    return QCoreApplication::translate("CChessView", "file %1, rank %2: %3")
        .arg(bRedFrame ? x : MirrorX(x))
        .arg(bRedFrame ? y : MirrorY(y))
        .arg(pPiece ? DescribePiece(*pPiece) : QCoreApplication::translate("CChessView", "empty"));
}

QString DescribeHolding(const QString& strPoint, const CChessPiece& held)
{
    //: The cursor's point while the keys hold a piece picked up elsewhere.
    return QCoreApplication::translate("CChessView", "%1, holding %2")
        .arg(strPoint, DescribePiece(held));
}

QString DescribeClock(int bRed, const QString& strTime, int bRunning)
{
    const char* szText = nullptr;
    if (bRed)
        szText = bRunning ? QT_TRANSLATE_NOOP("CClock", "Red clock %1, running")
                          : QT_TRANSLATE_NOOP("CClock", "Red clock %1, stopped");
    else
        szText = bRunning ? QT_TRANSLATE_NOOP("CClock", "Black clock %1, running")
                          : QT_TRANSLATE_NOOP("CClock", "Black clock %1, stopped");
    return QCoreApplication::translate("CClock", szText).arg(strTime);
}

QString DescribeMove(const QString& strMove, int bWinsForRed, int bWins)
{
    if (!bWins)
        return strMove;
    // The winner's words as the message box shows them.
    //: A move that took a general, then the words that name the winner.
    return QCoreApplication::translate("CChessView", "%1, %2")
        .arg(strMove, TranslateString(bWinsForRed ? ids::IDP_RED_WINS : ids::IDP_BLACK_WINS));
}

QString DescribeTakeBack(const QString& strMoves)
{
    //: The moves just taken back, as the move list writes them, the last one first.
    return QCoreApplication::translate("CChessView", "Taken back: %1").arg(strMoves);
}

void CBoardNews::Tell(const QString& strText)
{
    m_strText = strText;
    ++m_nTold;
    if (m_items.size() == kKeptItems) {
        m_items.front()->deleteLater();
        m_items.erase(m_items.begin());
    }
    QObject* pItem = new CBoardNewsItem(strText, this);
    m_items.push_back(pItem);
    QAccessibleEvent nameChanged(pItem, QAccessible::NameChanged);
    TellAssistiveTechnology(nameChanged);
    // Screen readers speak a notification as it shows, without moving from the focused point.
    QAccessibleEvent shown(pItem, QAccessible::ObjectShow);
    TellAssistiveTechnology(shown);
}

void TellAssistiveTechnology(QAccessibleEvent& event)
{
    if (g_accessibilityEventSink)
        g_accessibilityEventSink(event);
    else
        QAccessible::updateAccessibility(&event);
}

std::function<void(QAccessibleEvent&)> SetAccessibilityEventSink(
    std::function<void(QAccessibleEvent&)> sink)
{
    std::swap(g_accessibilityEventSink, sink);
    return sink;
}

void InstallBoardAccessibility()
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(&BoardAccessibleFactory);
        return true;
    }();
    static_cast<void>(bInstalled);
}
