#pragma once

#include <QString>

// What the board view asks of the frame window it sits in.
class IViewFrame
{
public:
    // Shows `strText` in the status bar's message pane whenever no menu item's prompt is shown
    // there, until the next call; an empty text gives the pane back its idle prompt "Ready".
    virtual void SetMessageText(const QString& strText) = 0;

protected:
    ~IViewFrame() = default;
};
