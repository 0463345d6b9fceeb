#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string_view>

// The program's language. Its texts are written in English; catalogs translate them into
// Simplified Chinese ("zh_CN") and Traditional Chinese ("zh_TW"), compiled into the program.

// The catalog for the first of `uiLanguages` (most wanted first, "zh-CN", "zh-Hant-HK",
// "en-US" ...) that the program speaks: "zh_CN" for Chinese in Simplified characters, "zh_TW"
// for Chinese in Traditional ones (Taiwan, Hong Kong, Macau), empty for English and for a list
// with neither.
QString CatalogFor(const QStringList& uiLanguages);

// Installs the program's catalog for `uiLanguages` and Qt's own for the same language (the
// standard buttons, the file dialog), replacing any installed before; for English, nothing.
// Widgets take their texts when they are made, so this comes before the first of them.
void InstallTranslations(const QStringList& uiLanguages = QLocale::system().uiLanguages());

// The catalog InstallTranslations installed last ("zh_CN", "zh_TW"); empty while the program
// speaks English.
QString InstalledCatalog();

// A text of the version information (the description, the copyright) in the user's language.
QString TranslateVersionText(std::string_view text);
