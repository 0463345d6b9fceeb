// Renders the main window a few moves into a local game, as the README shows it:
// shell_screenshot <file.png>. The New Game dialog is answered through the dialog seam.
#include "platform/Dialog.h"
#include "platform/Tone.h"
#include "platform/core/ResourceIds.h"
#include "shell/ChessApp.h"
#include "shell/MainFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: shell_screenshot <file.png>\n");
        return 2;
    }
    // The board as it first looks: no settings of the user's turn an aid on.
    const QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    SetToneSink([](unsigned, unsigned) {});
    SetModalHandler([](CDialog& dlg) {
        if (auto* pOk = dlg.findChild<QAbstractButton*>(QString::number(ids::IDOK)))
            pOk->click();
    });
    CChessApp theApp(0);
    theApp.InitInstance();
    // A cannon to the centre file, answered by a horse, then a red horse out.
    CChessDoc& doc = *theApp.m_pDocument;
    for (auto [x0, y0, x, y] : {std::array{7, 2, 4, 2}, {7, 9, 6, 7}, {1, 0, 2, 2}}) {
        doc.PickAt(x0, y0);
        doc.DropAt(x, y);
    }
    QApplication::processEvents();
    const QPixmap shot = theApp.m_pMainWnd->grab();
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
