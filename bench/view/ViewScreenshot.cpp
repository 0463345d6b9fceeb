// Writes the view with a game in progress to board-48.png and board-36.png in the folder given
// as the first argument (default: the current folder), for looking at.
#include "platform/Screen.h"
#include "tests/support/ScopedSeam.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

namespace {

void Shoot(QSize screenSize, const QString& path)
{
    const CScopedSeam<SetScreenSizeSource> screen([screenSize] { return screenSize; });
    CStandInDocument doc;
    doc.m_onNewGame = [&] { doc.StartGame(); };
    QWidget frame;
    CChessView view(&doc, nullptr, &frame);
    view.OnInitialUpdate();
    view.resize(frame.size());
    // Cannon to the centre, horses out, a soldier forward, a chariot along, and the black
    // cannon capturing the red horse over the red cannon.
    const int moves[][4]
        = {{7, 2, 4, 2}, {7, 9, 6, 7}, {7, 0, 6, 2}, {2, 6, 2, 5}, {8, 0, 7, 0}, {1, 7, 1, 0}};
    for (const auto& m : moves) {
        doc.PickAt(m[0], m[1]);
        doc.DropAt(m[2], m[3]);
        if (!doc.PieceAt(m[2], m[3]) || doc.m_pGame->m_pSelected)
            std::fprintf(stderr, "move (%d,%d)-(%d,%d) refused\n", m[0], m[1], m[2], m[3]);
    }
    view.FarClock()->SetTime(0, 1, 7);
    view.NearClock()->SetTime(0, 2, 45);
    view.SwitchClocks(doc.m_pGame->m_nSideToMove);
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    image.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    Shoot({1280, 1024}, folder.filePath("board-48.png"));
    Shoot({800, 600}, folder.filePath("board-36.png"));
    return 0;
}
