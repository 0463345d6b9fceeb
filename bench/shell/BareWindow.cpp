// The yardstick for the program's start-up: an empty Qt Widgets window, timed and closed by
// the same probe as the program's first window. With --text it shows one line of text
// instead, so that it also loads the fonts, as any first screen with words on it must.
#include "shell/StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CStartupProbe probe;
    const bool bText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QLabel window(bText ? QStringLiteral("Play Game Locally") : QString());
    window.resize(300, 200);
    if (bText)
        window.adjustSize();
    window.show();
    return QApplication::exec();
}
