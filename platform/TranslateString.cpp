/*
 * Puts string-table texts and move notation into the user's language through Qt's installed
 * translators. Messages are translated before their arguments go in, so a translation may reorder
 * %1 and %2, and the arguments themselves stay untranslated.
 */
#include "TranslateString.h"

#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"

#include <QCoreApplication>
#include <array>

QString TranslateString(int nId)
{
    // Only the pointer is passed on to Qt below, so the table's text must be null-terminated.
    const std::string_view text = LoadString(nId);
    if (text.empty())
        return {};
    // The context the table marks its texts with.
    return QCoreApplication::translate("StringTable", text.data());
}

std::string TranslateMessage(int nId, std::span<const std::string_view> args)
{
    return FillArguments(TranslateString(nId).toStdString(), args);
}

std::string TranslateMessage(int nId, std::initializer_list<std::string_view> args)
{
    return TranslateMessage(nId, std::span(args.begin(), args.size()));
}

QString NotationInUsersScript(QString strNotation)
{
    // The characters of the notation that Traditional writes otherwise, each translated alone.
    static constexpr std::array kCharacters
        = {QT_TRANSLATE_NOOP("Notation", "帅"), QT_TRANSLATE_NOOP("Notation", "将"),
            QT_TRANSLATE_NOOP("Notation", "马"), QT_TRANSLATE_NOOP("Notation", "车"),
            QT_TRANSLATE_NOOP("Notation", "进"), QT_TRANSLATE_NOOP("Notation", "后")};
    // Without a matching translation Qt returns the source text, which leaves that character
    // alone. Each replacement covers every occurrence in the notation.
    for (const char* szCharacter : kCharacters) {
        const QString strTranslated = QCoreApplication::translate("Notation", szCharacter);
        const QString strCharacter = QString::fromUtf8(szCharacter);
        if (strTranslated != strCharacter)
            strNotation.replace(strCharacter, strTranslated);
    }
    return strNotation;
}
