#include "shell/AboutDlg.h"

#include "ShellFixture.h"
#include "platform/WindowRect.h"
#include "shell/VersionInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {

// Version 1.0.0.4 of the project, as the About box and --version show it.
TEST(VersionInfo, HoldsTheBuildsDescriptionVersionAndCopyright)
{
    EXPECT_EQ(kFileDescription, "Chinese Chess Game");
    EXPECT_EQ(kProductVersion, "1.00.004");
    EXPECT_EQ(kLegalCopyright, "Copyright (C) 2026");
}

class AboutBox : public CShellTest
{
protected:
    void SetUp() override { Start(); }

    // Help > About, with `step` working the open box; returns what it showed.
    struct Shown
    {
        QString strCaption, strDescription, strVersion, strCopyright;
        QRect frame;
        QRect inside;
    };
    Shown OpenAbout(const std::function<void(CAboutDlg&)>& step)
    {
        Shown shown;
        m_script.m_steps.push_back([&](CDialog& dlg) {
            auto& about = dynamic_cast<CAboutDlg&>(dlg);
            shown
                = {about.windowTitle(), about.m_wndDescription->text(), about.m_wndVersion->text(),
                    about.m_wndCopyright->text(), about.frameGeometry(), about.geometry()};
            step(about);
        });
        Frame().OnCommand(ids::ID_APP_ABOUT);
        return shown;
    }
};

TEST_F(AboutBox, ShowsTheVersionInformationEveryTimeItOpens)
{
    const std::vector<std::pair<const char*, std::function<void(CAboutDlg&)>>> kCloses = {
        {"OK", [](CAboutDlg& dlg) { ClickButton(dlg, ids::IDOK); }},
        {"Enter", [](CAboutDlg& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); }},
        {"Esc", [](CAboutDlg& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }},
        {"close box", [](CAboutDlg& dlg) { dlg.close(); }},
    };
    for (const auto& [name, close] : kCloses) {
        SCOPED_TRACE(name);
        bool bClosed = false;
        const Shown shown = OpenAbout([&](CAboutDlg& dlg) {
            close(dlg);
            bClosed = !dlg.isVisible();
        });
        EXPECT_EQ(shown.strCaption, QStringLiteral("About Chinese Chess Game"));
        EXPECT_EQ(shown.strDescription, shown.strCaption);
        EXPECT_EQ(shown.strVersion, QStringLiteral("Version 1.00.004"));
        EXPECT_EQ(shown.strCopyright, QStringLiteral("Copyright (C) 2026"));
        EXPECT_TRUE(bClosed);
    }
    EXPECT_EQ(m_script.m_shown.back().nTemplate, ids::IDD_ABOUTBOX);
    EXPECT_TRUE(m_messages.m_shown.empty());
}

TEST_F(AboutBox, HasTheTemplatesControlsAndStandsCentredOverTheFrame)
{
    Frame().move(100, 100); // where the box fits on the screen when centred over the frame
    const Shown shown = OpenAbout([](CAboutDlg& dlg) {
        for (int nId :
            {ids::IDC_ABOUT_DESCRIPTION, ids::IDC_ABOUT_VERSION, ids::IDC_ABOUT_COPYRIGHT})
            EXPECT_TRUE(Control<QLabel>(dlg, nId));
        auto* pOk = Control<QPushButton>(dlg, ids::IDOK);
        ASSERT_TRUE(pOk);
        EXPECT_TRUE(pOk->isDefault());
        // The template centres OK: 84 + 32 / 2 of 200 units; it stands below the texts.
        EXPECT_NEAR(pOk->geometry().center().x() * 2, dlg.width(), 3);
        EXPECT_GT(pOk->y(), dlg.m_wndCopyright->geometry().bottom());
        // The texts stand one above the other, in the order description, version, copyright.
        EXPECT_LT(dlg.m_wndDescription->y(), dlg.m_wndVersion->y());
        EXPECT_LT(dlg.m_wndVersion->y(), dlg.m_wndCopyright->y());
        // The program's icon, left of the texts.
        const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
        EXPECT_TRUE(std::ranges::any_of(labels, [&](const QLabel* pLabel) {
            return !pLabel->pixmap().isNull()
                && pLabel->geometry().right() < dlg.m_wndDescription->x();
        }));
    });
    const QRect frame = Frame().frameGeometry();
    EXPECT_EQ(shown.frame.topLeft(),
        QPoint((frame.left() + frame.left() + frame.width()) / 2 - shown.frame.width() / 2,
            (frame.top() + frame.top() + frame.height()) / 2 - shown.frame.height() / 2));
}

TEST_F(AboutBox, IsCentredByItsWindowRectangleBorderIncluded)
{
    // The window manager's border, told before the box is first shown: 1 pixel at the sides,
    // a 20-pixel title bar, 5 pixels below.
    const CScopedSeam<SetWindowBorderSource> border(
        [](QWidget*) { return std::optional<QMargins>(QMargins(1, 20, 1, 5)); });
    Frame().move(100, 100);
    const Shown shown = OpenAbout([](CAboutDlg&) {});
    const QRect frame = GetWindowRect(&Frame());
    const QSize outer = shown.inside.size() + QSize(2, 25);
    const QPoint centre((frame.left() + frame.left() + frame.width()) / 2,
        (frame.top() + frame.top() + frame.height()) / 2);
    EXPECT_EQ(shown.inside.topLeft(),
        centre - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(1, 20));
}

struct CentreCase
{
    const char* name;
    QRect owner;
    QPoint expected; // for a 300 x 133 box on a 1280 x 1024 screen
};

class CentreOver : public ::testing::TestWithParam<CentreCase>
{
};

TEST_P(CentreOver, FollowsTheOwnerAndStaysOnTheScreen)
{
    const CentreCase& c = GetParam();
    EXPECT_EQ(CenterOver(c.owner, QSize(300, 133), QRect(0, 0, 1280, 1024)), c.expected);
    // The same on a screen elsewhere on the desktop, by that screen's own edges.
    const QPoint offset(1280, 300);
    EXPECT_EQ(
        CenterOver(c.owner.translated(offset), QSize(300, 133), QRect(offset, QSize(1280, 1024))),
        c.expected + offset);
}

INSTANTIATE_TEST_SUITE_P(Owners, CentreOver,
    ::testing::Values(CentreCase{"Centred", QRect(348, 196, 584, 632), QPoint(490, 446)},
        // (101 + 202) / 2 = 151, not 151.5 rounded up.
        CentreCase{"HalvesRoundTowardZero", QRect(101, 101, 101, 101), QPoint(1, 85)},
        CentreCase{"LeftAndTopPastTheScreen", QRect(-500, -400, 584, 632), QPoint(0, 0)},
        // A negative sum halves toward zero too: (-601 + -300) / 2 = -450.
        CentreCase{"FarOffTheScreenLeft", QRect(-601, 10, 301, 40), QPoint(0, 0)},
        CentreCase{"RightAndBottomPastTheScreen", QRect(1100, 950, 584, 632), QPoint(980, 891)}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
