// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files as translators leave them, the catalogues built from them, and the
// choice of language from the desktop's settings.
#include "Tarvo/TaskList/Translations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>

namespace {

using tarvo::app::interfaceLocale;
using tarvo::app::translatedLanguages;

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString state; // the translation's type: empty when finished
    QStringList forms;
};

std::vector<Message> readMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back(
                {context, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}, {}});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().state = xml.attributes().value(QStringLiteral("type")).toString();
            if (!messages.back().numerus)
                messages.back().forms << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            messages.back().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders of `text` ("%1 %2 %n"), each once and in order.
std::string placeholders(const QString& text, bool withCount = false) {
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured();
    if (withCount)
        found << QStringLiteral("%n");
    found.removeDuplicates();
    found.sort();
    return found.join(u' ').toStdString();
}

std::string describe(const QString& language, const Message& message) {
    return (language + u' ' + message.context + QStringLiteral(": ") + message.source.left(60))
        .toStdString();
}

// Every message of every language is translated and current, with the source's placeholders and
// no others, in as many plural forms as the language has. The English file holds only the texts
// with plural forms.
TEST(TranslationFiles, AreFinishedAndKeepEveryPlaceholder) {
    const std::map<QString, int> pluralForms = {{"en", 2}, {"de", 2}, {"es", 2},
                                                {"fr", 2}, {"ja", 1}, {"zh_CN", 1}};
    const QDir folder(QStringLiteral(TARVO_TRANSLATIONS_DIR));
    QStringList languages;
    for (const QString& name : folder.entryList({QStringLiteral("tarvo_*.ts")}))
        languages << name.mid(6).chopped(3);
    languages.sort();
    QStringList expected = translatedLanguages();
    expected.sort();
    EXPECT_EQ(languages, expected);

    for (const QString& language : languages) {
        const auto messages =
            readMessages(folder.filePath(QStringLiteral("tarvo_%1.ts").arg(language)));
        EXPECT_FALSE(messages.empty()) << language.toStdString();
        for (const Message& message : messages) {
            EXPECT_EQ(message.state.toStdString(), "") << describe(language, message);
            if (language == u"en") {
                EXPECT_TRUE(message.numerus) << describe(language, message);
            }
            if (message.numerus) {
                EXPECT_EQ(message.forms.size(), pluralForms.at(language))
                    << describe(language, message);
            }
            const std::string wanted = placeholders(message.source, message.numerus);
            for (const QString& form : message.forms) {
                EXPECT_FALSE(form.isEmpty()) << describe(language, message);
                EXPECT_EQ(placeholders(form), wanted)
                    << describe(language, message) << " -> " << form.toStdString();
            }
        }
    }
}

// Each catalogue is built into the program and answers in its language.
TEST(TranslationFiles, AreBuiltIntoTheProgram) {
    const std::map<QString, QString> tomorrow = {
        {"de", "Morgen"}, {"es", "Mañana"}, {"fr", "Demain"}, {"ja", "明日"}, {"zh_CN", "明天"}};
    for (const auto& [language, word] : tomorrow) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/tarvo_%1.qm").arg(language)))
            << language.toStdString();
        EXPECT_EQ(translator.translate("TaskDueDate", "Tomorrow", "Due date"), word);
    }
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/tarvo_en.qm")));
    EXPECT_EQ(english.translate("List", "task_count", "Do not translate. Copy as is", 1),
              QStringLiteral("%n task"));
    EXPECT_EQ(english.translate("List", "task_count", "Do not translate. Copy as is", 2),
              QStringLiteral("%n tasks"));
}

// The language of the interface follows the desktop as other programs do: LANGUAGE first (unless
// the messages' locale is C), then LC_ALL over LC_MESSAGES over LANG; the first language with a
// catalogue, with its territory for dates; English when none has one.
TEST(InterfaceLocale, FollowsTheDesktopsSettings) {
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "", "de_DE.UTF-8", "de_DE"},
        {"", "", "", "de_AT.UTF-8", "de_AT"},
        {"", "", "", "zh_CN.UTF-8", "zh_CN"},
        {"", "", "", "en_GB.UTF-8", "en_GB"},
        {"", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "fr_FR"},
        {"", "", "es_MX.UTF-8", "de_DE.UTF-8", "es_MX"},
        {"ru:ja:de", "", "", "de_DE.UTF-8", "ja_JP"},
        {"de", "", "", "en_GB.UTF-8", "de_DE"},
        {"en", "", "", "de_DE.UTF-8", "en_US"},
        {"fr", "", "", "C.UTF-8", "en_US"},
        {"", "", "", "ru_RU.UTF-8", "en_US"},
        {"", "", "", "zh_TW.UTF-8", "en_US"},
        {"", "", "", "", "en_US"},
    };
    const char* variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QByteArray saved[4];
    for (int i = 0; i < 4; ++i)
        saved[i] = qgetenv(variables[i]);
    for (const Case& c : cases) {
        const char* values[] = {c.language, c.all, c.messages, c.lang};
        for (int i = 0; i < 4; ++i)
            qputenv(variables[i], values[i]);
        EXPECT_EQ(interfaceLocale().name(), QString::fromLatin1(c.expected))
            << c.language << " / " << c.all << " / " << c.messages << " / " << c.lang;
    }
    for (int i = 0; i < 4; ++i)
        qputenv(variables[i], saved[i]);
}

} // namespace
