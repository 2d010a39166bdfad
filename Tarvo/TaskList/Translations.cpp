// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarvo::app {
namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");

// The catalogue for a locale name such as "de_AT.UTF-8@euro" or "zh_CN": the language with its
// territory, else the language alone ("de" for "de_AT"; "zh" means simplified Chinese). Empty
// when there is none.
QString catalogueFor(const QString& name) {
    QString bare = name.section(u'@', 0, 0).section(u'.', 0, 0);
    bare.replace(u'-', u'_');
    if (bare.isEmpty())
        return {};
    const QStringList languages = translatedLanguages();
    if (languages.contains(bare))
        return bare;
    const QString language = bare.section(u'_', 0, 0);
    if (languages.contains(language))
        return language;
    if (language == u"zh" && !bare.contains(u'_'))
        return QStringLiteral("zh_CN");
    return {};
}

// The locale for dates next to `catalogue`'s words: `name`'s own when it is of that language,
// else the catalogue's.
QLocale localeFor(const QString& catalogue, const QString& name) {
    const QString bare = name.section(u'@', 0, 0).section(u'.', 0, 0);
    const QLocale named(bare);
    const QLocale language(catalogue);
    if (bare.contains(u'_') && named.language() == language.language())
        return named;
    return language;
}

} // namespace

QStringList translatedLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
            QStringLiteral("fr"), QStringLiteral("ja"), QStringLiteral("zh_CN")};
}

QLocale interfaceLocale() {
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    const QString bareMessages = messages.section(u'.', 0, 0).section(u'@', 0, 0);
    if (messages.isEmpty() || bareMessages == u"C" || bareMessages == u"POSIX")
        return QLocale(QLocale::English, QLocale::UnitedStates);
    QStringList preferred = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    preferred << messages;
    for (const QString& name : preferred) {
        const QString catalogue = catalogueFor(name);
        if (catalogue.isEmpty())
            continue;
        // English from LANGUAGE keeps the territory of the messages' locale when that is
        // English too (en_GB writes its dates its own way).
        if (catalogue == u"en" && !name.contains(u'_'))
            return localeFor(catalogue, messages);
        return localeFor(catalogue, name);
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

bool installTranslations(const QLocale& locale) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("tarvo"), QStringLiteral("_"), kCatalogueFolder) &&
        !translator->load(QStringLiteral("tarvo_en"), kCatalogueFolder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    const QString loaded = translator->filePath().section(u'/', -1).section(u'.', 0, 0);
    if (loaded == u"tarvo_en") {
        // English words come with English dates: a locale without a catalogue of its own does
        // not lend its dates to them.
        if (locale.language() != QLocale::English)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        else
            QLocale::setDefault(locale);
        return true;
    }
    QLocale::setDefault(locale);
    // Qt's own texts (the buttons of standard dialogs, the editing menu of text fields) in the
    // same language, where the system has Qt's catalogues (Debian's qt6-translations-l10n).
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    return true;
}

QString translateBeforeStart(const char* context, const char* source) {
    QTranslator translator;
    if (translator.load(interfaceLocale(), QStringLiteral("tarvo"), QStringLiteral("_"),
                        kCatalogueFolder)) {
        const QString text = translator.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

} // namespace tarvo::app
