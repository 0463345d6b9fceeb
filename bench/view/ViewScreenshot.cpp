// Writes the view with a game in progress to board-48.png and board-36.png in the folder given
// as the first argument (default: the current folder), for looking at; and the board's look
// items on at 1, 1.5 and 2 device pixels a pixel: board-labels-<scale>.png (flipped too),
// board-drag-<scale>.png (a piece in hand under the mouse) and board-fit-<scale>.png (the view
// twice as large as the fixed board's).
#include "platform/Screen.h"
#include "tests/support/ScopedSeam.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

struct Shot
{
    const char* name;
    BoardAids aids;
    QSize size; // of the view
    bool bDrag;
};

void PlayOpening(CStandInDocument& doc)
{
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
}

void Shoot(QSize screenSize, const QString& path, const Shot& shot = {}, qreal dScale = 1)
{
    const CScopedSeam<SetScreenSizeSource> screen([screenSize] { return screenSize; });
    CStandInDocument doc;
    doc.m_onNewGame = [&] { doc.StartGame(); };
    QWidget frame;
    CChessView view(&doc, nullptr, &frame);
    view.OnInitialUpdate();
    view.resize(shot.size.isValid() ? shot.size : frame.size());
    doc.SetView(&view);
    view.SetAids(shot.aids);
    PlayOpening(doc);
    view.FarClock()->SetTime(0, 1, 7);
    view.NearClock()->SetTime(0, 2, 45);
    view.SwitchClocks(doc.m_pGame->m_nSideToMove);
    if (shot.bDrag) {
        // Red's left chariot on its way up its file.
        view.OnLButtonDown({view.FileToX(0), view.RankToY(0)});
        view.OnMouseMove(QPoint(view.FileToX(0) + 9, view.RankToY(2) + 14));
    }
    QImage image((QSizeF(view.size()) * dScale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dScale);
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
    BoardAids labels;
    labels.bBoardLabels = 1;
    BoardAids flipped = labels;
    flipped.bFlipBoard = 1;
    BoardAids drag;
    drag.bDragThePiece = 1;
    drag.bHighlightLastMove = 1;
    BoardAids fit = labels;
    fit.bFitBoardToWindow = 1;
    const Shot shots[]
        = {{"labels", labels, {584, 500}, false}, {"labels-flipped", flipped, {584, 500}, false},
            {"drag", drag, {584, 500}, true}, {"fit", fit, {1000, 820}, false}};
    for (const qreal dScale : {1.0, 1.5, 2.0}) {
        for (const Shot& shot : shots) {
            Shoot({1280, 1024},
                folder.filePath(QStringLiteral("board-%1-%2.png")
                                    .arg(QString::fromLatin1(shot.name))
                                    .arg(dScale)),
                shot, dScale);
        }
    }
    return 0;
}
