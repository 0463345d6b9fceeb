// Compiled as a source of rules/ is: no header of Qt's modules may be found from there, and
// no Qt module may have been linked.
#if __has_include(<QtGlobal>) || __has_include(<QtCore/QtGlobal>) || __has_include(<QObject>)
#error "Qt Core is reachable from rules/"
#endif
#if __has_include(<QGuiApplication>) || __has_include(<QWidget>)
#error "Qt Gui or Widgets is reachable from rules/"
#endif
#if __has_include(<QTcpSocket>) || __has_include(<QAudioSink>) || __has_include(<QTest>)
#error "Qt Network, Multimedia or Test is reachable from rules/"
#endif
#if defined(QT_CORE_LIB) || defined(QT_GUI_LIB) || defined(QT_WIDGETS_LIB)
#error "a Qt module is linked to rules/"
#endif

#include "rules/ChessGame.h"
