// SPDX-License-Identifier: GPL-3.0-or-later
#include "Localization.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace tarvo::app::preferences {
namespace {

const QHash<QString, QString>& words() {
    // Keys are a lower-case language code, or a language and an upper-case region joined by a
    // hyphen. The table is built once, on first use.
    static const QHash<QString, QString> table = {
        {QStringLiteral("ar"), QStringLiteral("التفضيلات")},
        {QStringLiteral("ca"), QStringLiteral("Preferències")},
        {QStringLiteral("cs"), QStringLiteral("Předvolby")},
        {QStringLiteral("da"), QStringLiteral("Indstillinger")},
        {QStringLiteral("de"), QStringLiteral("Einstellungen")},
        {QStringLiteral("el"), QStringLiteral("Προτιμήσεις")},
        {QStringLiteral("en"), QStringLiteral("Preferences")},
        {QStringLiteral("en-AU"), QStringLiteral("Preferences")},
        {QStringLiteral("en-GB"), QStringLiteral("Preferences")},
        {QStringLiteral("es"), QStringLiteral("Preferencias")},
        {QStringLiteral("es-419"), QStringLiteral("Preferencias")},
        {QStringLiteral("fi"), QStringLiteral("Asetukset")},
        {QStringLiteral("fr"), QStringLiteral("Préférences")},
        {QStringLiteral("fr-CA"), QStringLiteral("Préférences")},
        {QStringLiteral("he"), QStringLiteral("העדפות")},
        {QStringLiteral("hi"), QStringLiteral("प्राथमिकताएँ")},
        {QStringLiteral("hr"), QStringLiteral("Postavke")},
        {QStringLiteral("hu"), QStringLiteral("Beállítások")},
        {QStringLiteral("id"), QStringLiteral("Preferensi")},
        {QStringLiteral("it"), QStringLiteral("Preferenze")},
        {QStringLiteral("ja"), QStringLiteral("環境設定")},
        {QStringLiteral("ko"), QStringLiteral("환경설정")},
        {QStringLiteral("ms"), QStringLiteral("Keutamaan")},
        {QStringLiteral("nl"), QStringLiteral("Voorkeuren")},
        {QStringLiteral("no"), QStringLiteral("Innstillinger")},
        {QStringLiteral("pl"), QStringLiteral("Preferencje")},
        {QStringLiteral("pt"), QStringLiteral("Preferências")},
        {QStringLiteral("pt-PT"), QStringLiteral("Preferências")},
        {QStringLiteral("ro"), QStringLiteral("Preferințe")},
        {QStringLiteral("ru"), QStringLiteral("Настройки")},
        {QStringLiteral("sk"), QStringLiteral("Nastavenia")},
        {QStringLiteral("sv"), QStringLiteral("Inställningar")},
        {QStringLiteral("th"), QStringLiteral("การตั้งค่า")},
        {QStringLiteral("tr"), QStringLiteral("Tercihler")},
        {QStringLiteral("uk"), QStringLiteral("Параметри")},
        {QStringLiteral("vi"), QStringLiteral("Tùy chọn")},
        {QStringLiteral("zh-CN"), QStringLiteral("偏好设置")},
        {QStringLiteral("zh-HK"), QStringLiteral("偏好設定")},
        {QStringLiteral("zh-TW"), QStringLiteral("偏好設定")},
    };
    return table;
}

QString lookUp(const QString& preferredLanguage, const QString& region) {
    const QStringList parts =
        preferredLanguage.split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
    QString language = parts.value(0).toLower();
    // Norwegian Bokmål and Nynorsk share the table's Norwegian.
    if (language == u"nb" || language == u"nn")
        language = QStringLiteral("no");
    const auto& table = words();
    // The region comes from the argument, not from the language tag. "es-MX" with region "419"
    // finds "es-419", and "fr" with region "ca" finds "fr-CA".
    if (!region.isEmpty()) {
        if (auto it = table.constFind(language + u'-' + region.toUpper()); it != table.cend())
            return *it;
    }
    // Without a regional entry the bare language is tried, so "pt" with region "BR" gives the "pt"
    // word.
    if (auto it = table.constFind(language); it != table.cend())
        return *it;
    // Chinese has no bare entry: the script decides between simplified and traditional.
    if (language == u"zh") {
        // A tag such as "zh-Hant" without a matching region gets the traditional word, while
        // "zh-SG" has no Hant part and gets the simplified one. "zh-HK" is reached only through
        // region HK.
        const bool traditional = parts.contains(QStringLiteral("Hant"), Qt::CaseInsensitive);
        return table.value(traditional ? QStringLiteral("zh-TW") : QStringLiteral("zh-CN"));
    }
    // Unknown languages, and an empty tag, fall back to English.
    return table.value(QStringLiteral("en"));
}

} // namespace

QString Localization::text(Text text) {
    // The interface's locale: the word matches the language of the texts around it.
    const QLocale locale;
    // uiLanguages lists the preferred tag first; an empty list falls back to "en".
    const QStringList languages = locale.uiLanguages();
    QString region;
    // The table keys Latin American Spanish by the numeric region "419", so that territory is
    // mapped here by hand. AnyTerritory leaves the region empty and skips the regional lookup.
    if (locale.territory() == QLocale::LatinAmerica)
        region = QStringLiteral("419");
    else if (locale.territory() != QLocale::AnyTerritory)
        region = QLocale::territoryToCode(locale.territory());
    return Localization::text(text, languages.value(0, QStringLiteral("en")), region);
}

QString Localization::text(Text text, const QString& preferredLanguage, const QString& region) {
    const QString word = lookUp(preferredLanguage, region);
    // The ellipsis variant differs only by a trailing "…", giving "Einstellungen…" for German.
    return text == Text::preferencesEllipsis ? word + u'…' : word;
}

} // namespace tarvo::app::preferences
