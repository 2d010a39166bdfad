// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/LineLanguage.h"

#include <algorithm>
#include <array>
#include <string>

namespace tarvo::kairos {

namespace {

// The innermost LineContext alive on this thread. Each constructor pushes itself and each
// destructor restores the previous one, so nested contexts form a stack and one thread never sees
// another's line.
thread_local const LineContext* tCurrent = nullptr;

bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Besides ASCII letters, Latin-1 and Latin Extended letters count as word letters, except the
// multiplication and division signs (0xD7, 0xF7), so "für", "mañana" and "à" are read as single
// words.
bool isWordLetter(char16_t c) {
    return isAsciiLetter(c) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Only ASCII capitals and the Latin-1 capitals 0xC0 to 0xDE (except 0xD7) are lowered, each by
// adding 32; other characters come back unchanged.
char16_t lower(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<char16_t>(c + 32);
    return c;
}

template <std::size_t N>
bool isOneOf(std::u16string_view word, const std::array<std::u16string_view, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Words that belong to one language only among the four; words shared by two of them ("la",
// "de", "die") count for both where both are day-first, never for English.
constexpr std::array<std::u16string_view, 18> englishWords{
    u"the", u"on", u"at",   u"for", u"and",   u"by",     u"with", u"to",    u"of",
    u"my",  u"in", u"from", u"due", u"until", u"before", u"next", u"every", u"this"};
constexpr std::array<std::u16string_view, 22> germanWords{
    u"der",  u"die",   u"das",    u"den",   u"dem",      u"und", u"am",   u"um",
    u"mit",  u"für",   u"bis",    u"vom",   u"zum",      u"zur", u"beim", u"im",
    u"nach", u"heute", u"morgen", u"jeden", u"nächsten", u"ab"};
constexpr std::array<std::u16string_view, 18> spanishWords{
    u"el",  u"los",    u"las",  u"del",     u"para",  u"con", u"que", u"hasta", u"y",
    u"hoy", u"mañana", u"cada", u"próximo", u"antes", u"la",  u"de",  u"en",    u"al"};
constexpr std::array<std::u16string_view, 18> frenchWords{
    u"le",  u"les",  u"du",    u"des",    u"pour",    u"avec", u"et", u"à",        u"au",
    u"aux", u"chez", u"avant", u"demain", u"aujourd", u"la",   u"de", u"prochain", u"tous"};

} // namespace

// Words are runs of word letters; everything else only separates them. Each word is lowered and
// checked against all four lists, so one word can add to several counts.
LineLanguage LineLanguage::of(std::u16string_view text) {
    LineLanguage counts;
    std::u16string word;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWordLetter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        word.clear();
        // A word keeps at most its first 12 letters; the rest of a longer run is skipped by the
        // next loop. A 13-letter word cut to 12 still cannot equal a listed word, as none of them
        // is that long.
        while (i < text.size() && isWordLetter(text[i]) && word.size() < 12)
            word.push_back(lower(text[i++]));
        while (i < text.size() && isWordLetter(text[i]))
            ++i;
        // "9 am" is a clock time, not German.
        const bool afterNumber = start >= 2 && text[start - 1] == u' ' && text[start - 2] >= u'0' &&
                                 text[start - 2] <= u'9';
        if (isOneOf(word, englishWords))
            ++counts.english;
        if (isOneOf(word, germanWords) && !(afterNumber && word == u"am"))
            ++counts.german;
        // Shared words add to each list holding them: "la" and "de" raise both the Spanish and the
        // French count.
        if (isOneOf(word, spanishWords))
            ++counts.spanish;
        if (isOneOf(word, frenchWords))
            ++counts.french;
    }
    return counts;
}

// Ties go to English: one German word against one English word gives false. English, Japanese and
// Chinese always give false.
bool LineLanguage::readsAs(Language language) const {
    switch (language) {
    case Language::german:
        return german > english;
    case Language::spanish:
        return spanish > english;
    case Language::french:
        return french > english;
    default:
        return false;
    }
}

// Example: "am 4/7" gives german 1, english 0, so day first. With German preferred, a bare "4/7"
// holds no words and is day first, but "on 4/7" has english 1 and stays month first.
bool LineLanguage::dayFirst(std::optional<Language> preferred) const {
    if (readsAs(Language::german) || readsAs(Language::spanish) || readsAs(Language::french))
        return true;
    const bool dayFirstPreferred =
        preferred && (*preferred == Language::german || *preferred == Language::spanish ||
                      *preferred == Language::french);
    return dayFirstPreferred && english == 0;
}

// Only the view is kept, so the text must outlive the context; the scan is deferred to
// dayFirstNumericDates.
LineContext::LineContext(std::u16string_view text, std::optional<Language> preferred)
    : m_previous(tCurrent)
    , m_text(text)
    , m_preferred(preferred) {
    tCurrent = this;
}

LineContext::~LineContext() {
    tCurrent = m_previous;
}

// Without a context on this thread the answer is false (month first). The first call scans the
// line and caches the answer in the mutable m_dayFirst, so later calls under the same context
// reuse it without scanning again.
bool LineContext::dayFirstNumericDates() {
    if (!tCurrent)
        return false;
    if (!tCurrent->m_dayFirst)
        tCurrent->m_dayFirst = LineLanguage::of(tCurrent->m_text).dayFirst(tCurrent->m_preferred);
    return *tCurrent->m_dayFirst;
}

} // namespace tarvo::kairos
