#include "TranslateString.h"

#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"

#include <QCoreApplication>

QString TranslateString(int nId)
{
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
