#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// `strText` in UTF-8, cut at a character's end to at most `nBytes` bytes.
inline QByteArray Utf8Prefix(const QString& strText, qsizetype nBytes)
{
    QByteArray text = strText.toUtf8();
    if (text.size() <= nBytes)
        return text;
    qsizetype nEnd = nBytes;
    // Back over the continuation bytes of a character the cut would split.
    while (nEnd > 0 && (static_cast<unsigned char>(text[nEnd]) & 0xC0) == 0x80)
        --nEnd;
    return text.left(nEnd);
}

// The name a player is announced under: a DNS label holds 63 bytes.
inline QString ServiceNameFor(const QString& strPlayer)
{
    return QString::fromUtf8(Utf8Prefix(strPlayer, 63));
}

inline constexpr char kPlayerKey[] = "name=";

// The announcement's text: its version, the version of the moves' protocol on the connection,
// and the player's name, each string at most 255 bytes.
inline QList<QByteArray> ServiceTextFor(const QString& strPlayer)
{
    const QByteArray key(kPlayerKey);
    return {QByteArrayLiteral("txtvers=1"), QByteArrayLiteral("proto=1"),
        key + Utf8Prefix(strPlayer, 255 - key.size())};
}

// The value of `key` (given with its `=`) in an announcement's text; null when it has none.
inline QByteArray ServiceTextValue(const QList<QByteArray>& text, const QByteArray& key)
{
    for (const QByteArray& entry : text) {
        if (entry.startsWith(key))
            return entry.mid(key.size());
    }
    return {};
}

// Whether a program that announced `text` speaks the connection's protocol.
inline bool SpeaksOurProtocol(const QList<QByteArray>& text)
{
    return ServiceTextValue(text, "txtvers=") == "1" && ServiceTextValue(text, "proto=") == "1";
}
