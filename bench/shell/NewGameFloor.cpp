// The fair yardstick for the program's start-up: a plain Qt Widgets program that shows what the
// program's first window shows, a "New Game" dialog with the same four radio buttons in two
// groups, the group box and OK, at the size the program gives it (--size WxH), timed and
// closed by the same probe. Built with the same release flags and linking Qt Widgets only.
#include "shell/StartupProbe.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CStartupProbe probe;
    int nWidth = 251;
    int nHeight = 199;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0)
            std::sscanf(argv[i + 1], "%dx%d", &nWidth, &nHeight);
    }

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("New Game"));
    auto* pLocal = new QRadioButton(QStringLiteral("Play Game Locally"), &dialog);
    auto* pNetwork = new QRadioButton(QStringLiteral("Play Game Through Network"), &dialog);
    auto* pGroupBox = new QGroupBox(QStringLiteral("Through Network"), &dialog);
    auto* pWait = new QRadioButton(QStringLiteral("Wait for Other Player's Connection"), &dialog);
    auto* pConnect = new QRadioButton(QStringLiteral("Connect to Other Player"), &dialog);
    auto* pOk = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* pPlayGroup = new QButtonGroup(&dialog);
    pPlayGroup->addButton(pLocal);
    pPlayGroup->addButton(pNetwork);
    auto* pRoleGroup = new QButtonGroup(&dialog);
    pRoleGroup->addButton(pWait);
    pRoleGroup->addButton(pConnect);
    pLocal->setChecked(true);
    pWait->setChecked(true);
    pGroupBox->setEnabled(false);
    pWait->setEnabled(false);
    pConnect->setEnabled(false);
    pOk->setDefault(true);

    // The same places, in proportion to the dialog, as the program's template gives them.
    const auto place = [&](QWidget* pWidget, int x, int y, int cx, int cy) {
        pWidget->setGeometry(
            x * nWidth / 167, y * nHeight / 122, cx * nWidth / 167, cy * nHeight / 122);
    };
    place(pLocal, 11, 7, 88, 10);
    place(pNetwork, 11, 22, 102, 10);
    place(pGroupBox, 16, 38, 136, 46);
    place(pWait, 28, 52, 116, 10);
    place(pConnect, 28, 67, 111, 10);
    place(pOk, 64, 97, 38, 14);
    pGroupBox->lower();
    dialog.setFixedSize(nWidth, nHeight);
    dialog.show();
    return QApplication::exec();
}
