/*
 * Works controls through Qt Test mouse events, while text is set directly; a control the lookup
 * cannot find fails the test and is then skipped.
 */
#include "Controls.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

void ClickWithMouse(QWidget& control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}

void ClickButton(QWidget& parent, int nId)
{
    if (auto* pButton = Control<QAbstractButton>(parent, nId))
        ClickWithMouse(*pButton);
}

void SetFieldText(QWidget& parent, int nId, const QString& strText)
{
    if (auto* pField = Control<QLineEdit>(parent, nId))
        pField->setText(strText);
}

void DragWithMouse(QWidget& widget, QPoint from, QPoint to)
{
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    // Two moves come before the release: a drag from (0, 0) to (10, 20) passes (5, 10).
    QTest::mouseMove(&widget, (from + to) / 2);
    QTest::mouseMove(&widget, to);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
}
