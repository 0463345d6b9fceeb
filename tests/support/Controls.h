#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The controls of a dialog or window, found by the id each carries as its object name, and
// worked with real mouse events, as a user works them.

// The child of `parent` with id `nId`, or null and a failure of the running test.
template <class TControl = QWidget> TControl* Control(QWidget& parent, int nId)
{
    auto* pControl = parent.findChild<TControl*>(QString::number(nId));
    if (!pControl)
        ADD_FAILURE() << "no control " << nId;
    return pControl;
}

// A click of the left button in the middle of `control`.
void ClickWithMouse(QWidget& control);
// The same on the control `nId` of `parent`.
void ClickButton(QWidget& parent, int nId);
// Replaces the text of the edit field `nId` of `parent`, as a paste would.
void SetFieldText(QWidget& parent, int nId, const QString& strText);
// The left button pressed at `from`, the mouse moved halfway and on to `to`, and let go there:
// a drag on `widget`.
void DragWithMouse(QWidget& widget, QPoint from, QPoint to);
