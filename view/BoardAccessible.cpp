#include "BoardAccessible.h"

#include "ChessView.h"
#include "Clock.h"
#include "platform/core/ResourceIds.h"
#include "platform/core/StringTable.h"
#include "rules/ChessGame.h"
#include "rules/ChessPiece.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <array>

namespace {

// The piece kinds by picture index within a colour: general first, soldier last.
constexpr std::array<const char*, 7> kKinds{QT_TRANSLATE_NOOP("CChessView", "general"),
    QT_TRANSLATE_NOOP("CChessView", "advisor"), QT_TRANSLATE_NOOP("CChessView", "elephant"),
    QT_TRANSLATE_NOOP("CChessView", "horse"), QT_TRANSLATE_NOOP("CChessView", "chariot"),
    QT_TRANSLATE_NOOP("CChessView", "cannon"), QT_TRANSLATE_NOOP("CChessView", "soldier")};

QString Tr(const char* szText)
{
    return QCoreApplication::translate("CChessView", szText);
}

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
            return Tr("Board");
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
            return QAccessible::queryAccessibleInterface(View()->m_pNews);
        return QAccessibleWidget::child(nIndex);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        if (pChild && pChild->object() == View()->m_pNews)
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

// The news is a status of the board with no children, seen where the board is.
class CBoardNewsAccessible final : public QAccessibleObject
{
public:
    explicit CBoardNewsAccessible(CBoardNews* pNews)
        : QAccessibleObject(pNews)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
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
        return t == QAccessible::Name ? static_cast<const CBoardNews*>(object())->Text()
                                      : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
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
        if (auto* pNews = dynamic_cast<CBoardNews*>(pObject))
            return new CBoardNewsAccessible(pNews);
    }
    return nullptr;
}

} // namespace

QString DescribePiece(const CChessPiece& piece)
{
    const int nIndex = piece.GetImageIndex();
    const bool bRed = nIndex >= 7;
    return Tr("%1 %2").arg(
        bRed ? Tr("red") : Tr("black"), Tr(kKinds[static_cast<std::size_t>(nIndex % 7)]));
}

QString DescribePoint(const CChessGame* pGame, int bNearSideRed, int x, int y)
{
    const CChessPiece* pPiece = pGame ? pGame->m_pBoard->GetPiece(x, y) : nullptr;
    const bool bRedFrame = pGame ? pGame->m_bNearSideRed : bNearSideRed;
    return Tr("file %1, rank %2: %3")
        .arg(bRedFrame ? x : 8 - x)
        .arg(bRedFrame ? y : 9 - y)
        .arg(pPiece ? DescribePiece(*pPiece) : Tr("empty"));
}

QString DescribeHolding(const QString& strPoint, const CChessPiece& held)
{
    return Tr("%1, holding %2").arg(strPoint, DescribePiece(held));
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
    return Tr("%1, %2").arg(strMove,
        QString::fromUtf8(LoadString(bWinsForRed ? ids::IDP_RED_WINS : ids::IDP_BLACK_WINS)));
}

void CBoardNews::Tell(const QString& strText)
{
    m_strText = strText;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void InstallBoardAccessibility()
{
    static const bool bInstalled = [] {
        QAccessible::installFactory(&BoardAccessibleFactory);
        return true;
    }();
    static_cast<void>(bInstalled);
}
