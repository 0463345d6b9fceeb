// Room for longer texts: a dialog built from its template grows only where a text outgrows its
// control, and then holds every control within its margins.
#include "platform/DialogTemplate.h"

#include "platform/Dialog.h"
#include "platform/core/ResourceIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr int nEditId = 1001;

// A label right-aligned before its field and an OK button below them, with the label's and
// the button's texts as given.
struct CSmallDialog
{
    CSmallDialog(const QString& strLabel, const QString& strButton)
    {
        CDialogTemplate dlgTemplate(dlg, QStringLiteral("Small"), 120, 48);
        pLabel = dlgTemplate.AddLabel(strLabel, 8, 10, 34, 8, true);
        pEdit = dlgTemplate.AddEdit(nEditId, 46, 8, 64, 13);
        pButton = dlgTemplate.AddButton(ids::IDOK, strButton, 42, 28, 36, 14, true);
    }

    std::map<QString, QRect> Geometry() const
    {
        return {{QStringLiteral("dialog"), dlg.rect()},
            {QStringLiteral("label"), pLabel->geometry()},
            {QStringLiteral("edit"), pEdit->geometry()},
            {QStringLiteral("button"), pButton->geometry()}};
    }

    CDialog dlg;
    QLabel* pLabel;
    QLineEdit* pEdit;
    QPushButton* pButton;
};

TEST(GrowToFit, LeavesADialogWhoseTextsFitAsBuilt)
{
    CSmallDialog small(QStringLiteral("Name:"), QStringLiteral("OK"));
    const auto built = small.Geometry();
    GrowToFit(small.dlg);
    EXPECT_EQ(small.Geometry(), built);
}

TEST(GrowToFit, WidensTheControlsAndTheDialogForLongerTexts)
{
    const struct
    {
        const char* name;
        QString strLabel;
        QString strButton;
    } kCases[] = {
        {"long label", QStringLiteral("这是一个相当长的标签文字："), QStringLiteral("OK")},
        {"long button", QStringLiteral("Name:"), QStringLiteral("Accept and carry on playing")},
        {"both", QStringLiteral("A label much longer than its place:"),
            QStringLiteral("Accept and carry on playing")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CSmallDialog small(c.strLabel, c.strButton);
        const CSmallDialog reference(QStringLiteral("Name:"), QStringLiteral("OK"));
        GrowToFit(small.dlg);

        const QFontMetrics metrics(small.dlg.font());
        EXPECT_GE(small.pLabel->contentsRect().width(), metrics.horizontalAdvance(c.strLabel));
        EXPECT_GT(small.pButton->width(), metrics.horizontalAdvance(c.strButton));
        // The template's margins are kept and the label still ends just before its field.
        const QRect inside = small.dlg.rect();
        for (const QWidget* pControl : {static_cast<QWidget*>(small.pLabel),
                 static_cast<QWidget*>(small.pEdit), static_cast<QWidget*>(small.pButton)})
            EXPECT_TRUE(inside.contains(pControl->geometry()));
        EXPECT_GE(small.pLabel->x(), reference.pLabel->x());
        EXPECT_EQ(small.pEdit->x() - small.pLabel->geometry().right(),
            reference.pEdit->x() - reference.pLabel->geometry().right());
        EXPECT_GE(small.dlg.width(), reference.dlg.width());
        EXPECT_EQ(small.dlg.height(), reference.dlg.height());

        const auto grown = small.Geometry();
        GrowToFit(small.dlg);
        EXPECT_EQ(small.Geometry(), grown);
    }
}

} // namespace
