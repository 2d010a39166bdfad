// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Regex.h"

#include "TarvoKit/Kairos/TextUtils.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace tarvo::kairos {

namespace {

// The contents of character classes that give ICU's meaning of the shorthand classes:
// \w is [\p{Alphabetic}\p{M}\p{Nd}\p{Pc}\u200c\u200d] (PCRE2's own \w, \p{L}\p{N}_, misses
// combining marks and counts "²" or "½"), \s is White_Space (PCRE2's also takes U+180E), \d is
// \p{Nd}. Characters newer than PCRE2's Unicode tables are listed from ICU's data.
struct ShorthandSets {
    std::u16string word;
    std::u16string space;
    std::u16string digit;
};

const ShorthandSets& shorthandSets() {
    static const ShorthandSets sets = [] {
        PCRE2_UCHAR version[32] = {};
        pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, version);
        std::string pcreVersion = toUtf8(reinterpret_cast<const char16_t*>(version));
        if (const auto dot = pcreVersion.find('.', pcreVersion.find('.') + 1);
            dot != std::string::npos)
            pcreVersion.resize(dot); // "14.0.0" -> "14.0"
        // The characters of the ICU set that PCRE2's Unicode version does not know yet.
        auto newerCharacters = [&](const std::string& icuSet) {
            UErrorCode status = U_ZERO_ERROR;
            const icu::UnicodeSet set(
                icu::UnicodeString::fromUTF8("[" + icuSet + "-[:Age=" + pcreVersion + ":]]"),
                status);
            std::u16string ranges;
            if (U_FAILURE(status))
                return ranges;
            for (int32_t i = 0; i < set.getRangeCount(); ++i) {
                char range[48];
                std::snprintf(range, sizeof range, "\\x{%X}-\\x{%X}",
                              static_cast<unsigned>(set.getRangeStart(i)),
                              static_cast<unsigned>(set.getRangeEnd(i)));
                ranges += toUtf16(range);
            }
            return ranges;
        };
        ShorthandSets built;
        built.word = u"\\p{Alphabetic}\\p{M}\\p{Nd}\\p{Pc}\\x{200c}\\x{200d}" +
                     newerCharacters("[[:Alphabetic:][:M:][:Nd:][:Pc:]]");
        built.space = u"\\t-\\r\\x{85}\\p{Z}" + newerCharacters("[:White_Space:]");
        built.digit = u"\\p{Nd}" + newerCharacters("[:Nd:]");
        return built;
    }();
    return sets;
}

// Rewrites the ICU pattern so that PCRE2 gives ICU's results for \w, \s, \d and their negations.
std::u16string toPcre2Pattern(std::u16string_view pattern) {
    const ShorthandSets& sets = shorthandSets();
    std::u16string out;
    out.reserve(pattern.size() + 64);
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            const char16_t next = pattern[++i];
            const std::u16string* set = nullptr;
            switch (next) {
            case u'w':
            case u'W':
                set = &sets.word;
                break;
            case u's':
            case u'S':
                set = &sets.space;
                break;
            case u'd':
            case u'D':
                set = &sets.digit;
                break;
            default:
                out += c;
                out += next;
                continue;
            }
            const bool negated = next == u'W' || next == u'S' || next == u'D';
            if (inClass) {
                if (negated)
                    throw std::logic_error("Kairos regex: \\W, \\S and \\D inside a character "
                                           "class are not supported");
                out += *set;
            } else {
                out += negated ? u"[^" : u"[";
                out += *set;
                out += u']';
            }
            continue;
        }
        if (!inClass && c == u'[') {
            inClass = true;
            out += c;
            if (i + 1 < pattern.size() && pattern[i + 1] == u'^')
                out += pattern[++i];
            continue;
        }
        if (inClass && c == u'[')
            throw std::logic_error("Kairos regex: nested character classes are not supported");
        if (inClass && c == u']')
            inClass = false;
        out += c;
    }
    return out;
}

// Per-thread match buffers: match data for every group and a JIT stack.
struct ThreadMatchState {
    ThreadMatchState() {
        data = pcre2_match_data_create(Regex::maxGroups + 1, nullptr);
        context = pcre2_match_context_create(nullptr);
        jitStack = pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr);
        if (!data || !context || !jitStack)
            throw std::bad_alloc();
        pcre2_jit_stack_assign(context, nullptr, jitStack);
    }
    ~ThreadMatchState() {
        pcre2_jit_stack_free(jitStack);
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
    }
    ThreadMatchState(const ThreadMatchState&) = delete;
    ThreadMatchState& operator=(const ThreadMatchState&) = delete;

    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* jitStack = nullptr;
};

ThreadMatchState& matchState() {
    thread_local ThreadMatchState state;
    return state;
}

// Step budget of one search, in PCRE2's (JIT) units. Real lines need under a hundred; the budget
// grows with the subject so that long texts scanned from far away still match, and it stops the
// polynomial backtracking that runs of thousands of blanks cause in patterns with chained "\s*"
// (a 100,000-blank line then costs about a tenth of a second instead of many seconds).
uint32_t matchLimit(std::size_t subjectLength) {
    return static_cast<uint32_t>(std::min<std::size_t>(10000 + 10 * subjectLength, 400000000));
}

// The same for ICU's engine, in its time-limit units (roughly milliseconds of matching).
int32_t icuTimeLimit(std::size_t subjectLength) {
    return static_cast<int32_t>(std::min<std::size_t>(10 + subjectLength / 500, 100000));
}

thread_local bool fullCaseFoldingActive = false;

// The BMP characters whose full case folding is longer than their simple one (no supplementary
// character has one).
const std::bitset<0x10000>& multiCharFoldingSet() {
    static const std::bitset<0x10000> set = [] {
        std::bitset<0x10000> bits;
        for (UChar32 c = 0x80; c < 0x10000; ++c) {
            if (U_IS_SURROGATE(c))
                continue;
            const UChar source = static_cast<UChar>(c);
            UChar folded[8];
            UErrorCode status = U_ZERO_ERROR;
            const int32_t length =
                u_strFoldCase(folded, 8, &source, 1, U_FOLD_CASE_DEFAULT, &status);
            if (U_SUCCESS(status) && length > 1)
                bits.set(static_cast<std::size_t>(c));
        }
        return bits;
    }();
    return set;
}

} // namespace

Regex::Regex(std::u16string_view pattern) {
    m_pattern = std::u16string(pattern);
    m_alwaysIcu = needsFullCaseFolding(pattern);
    const std::u16string translated = toPcre2Pattern(pattern);
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(context, PCRE2_NEWLINE_ANY);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(),
                      PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS | PCRE2_MATCH_INVALID_UTF, &error,
                      &errorOffset, context);
    pcre2_compile_context_free(context);
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, 256);
        throw std::logic_error(
            "Kairos regex does not compile: " + toUtf8(reinterpret_cast<const char16_t*>(message)) +
            " in " + toUtf8(pattern));
    }
    uint32_t captures = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
    if (captures > maxGroups) {
        pcre2_code_free(code);
        throw std::logic_error("Kairos regex has too many groups: " + toUtf8(pattern));
    }
    m_code = code;
    m_groupCount = captures;
}

Regex::~Regex() {
    pcre2_code_free(static_cast<pcre2_code*>(m_code));
    delete static_cast<icu::RegexPattern*>(m_icuPattern);
}

bool Regex::needsFullCaseFolding(std::u16string_view text) {
    // Every such character is at or above U+00DF; most texts never build the set.
    if (std::none_of(text.begin(), text.end(), [](char16_t c) { return c >= 0xDF; }))
        return false;
    const auto& set = multiCharFoldingSet();
    return std::any_of(text.begin(), text.end(),
                       [&](char16_t c) { return c >= 0xDF && set.test(c); });
}

Regex::FullCaseFoldingScope::FullCaseFoldingScope(std::u16string_view text)
    : m_previous(fullCaseFoldingActive) {
    if (!m_previous && needsFullCaseFolding(text))
        fullCaseFoldingActive = true;
}

Regex::FullCaseFoldingScope::~FullCaseFoldingScope() {
    fullCaseFoldingActive = m_previous;
}

const void* Regex::icuPattern() const {
    std::call_once(m_icuOnce, [this] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        const icu::UnicodeString source(m_pattern.data(), static_cast<int32_t>(m_pattern.size()));
        icu::RegexPattern* compiled =
            icu::RegexPattern::compile(source, UREGEX_CASE_INSENSITIVE, parseError, status);
        if (U_SUCCESS(status))
            m_icuPattern = compiled;
        else
            delete compiled;
    });
    return m_icuPattern;
}

std::optional<RegexMatch> Regex::icuFirstMatch(std::u16string_view text, std::size_t from) const {
    const auto* pattern = static_cast<const icu::RegexPattern*>(icuPattern());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(status));
    if (U_FAILURE(status))
        return std::nullopt;
    // A read-only alias: the matcher reads the caller's text in place.
    const icu::UnicodeString input(false, text.data(), static_cast<int32_t>(text.size()));
    matcher->reset(input);
    matcher->region(static_cast<int64_t>(from), static_cast<int64_t>(text.size()), status);
    matcher->setTimeLimit(icuTimeLimit(text.size() - from), status);
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    RegexMatch match;
    match.m_text = text;
    match.m_groupCount = m_groupCount;
    for (std::size_t group = 0; group <= m_groupCount; ++group) {
        const auto index = static_cast<int32_t>(group);
        const int32_t begin = matcher->start(index, status);
        const int32_t end = matcher->end(index, status);
        if (U_FAILURE(status) || begin < 0)
            match.m_ranges[group] = {-1, -1};
        else
            match.m_ranges[group] = {begin, end};
    }
    return match;
}

std::optional<RegexMatch> Regex::firstMatch(std::u16string_view text, std::size_t from) const {
    if (from > text.size())
        return std::nullopt;
    if ((m_alwaysIcu || fullCaseFoldingActive) && icuPattern())
        return icuFirstMatch(text, from);
    // Compiled to machine code on first use, not with the pattern: most patterns of a
    // configuration never search a given session's lines, and the JIT compile costs more than
    // the pattern's compile. Without JIT support the interpreter matches; results are the same.
    std::call_once(m_jitOnce, [this] {
        pcre2_jit_compile(static_cast<pcre2_code*>(m_code), PCRE2_JIT_COMPLETE);
    });
    ThreadMatchState& state = matchState();
    const std::u16string_view subject = text.substr(from);
    pcre2_set_match_limit(state.context, matchLimit(subject.size()));
    const int rc = pcre2_match(static_cast<const pcre2_code*>(m_code),
                               reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0,
                               state.data, state.context);
    if (rc < 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(state.data);
    RegexMatch match;
    match.m_text = text;
    match.m_groupCount = m_groupCount;
    for (std::size_t group = 0; group <= m_groupCount; ++group) {
        const PCRE2_SIZE begin = ovector[2 * group];
        const PCRE2_SIZE end = ovector[2 * group + 1];
        if (begin == PCRE2_UNSET || static_cast<int>(group) >= rc)
            match.m_ranges[group] = {-1, -1};
        else
            match.m_ranges[group] = {static_cast<int>(begin + from), static_cast<int>(end + from)};
    }
    return match;
}

const Regex& Regex::shared(std::u16string_view pattern) {
    // Lives for the whole process: results of parsers may be computed during exit.
    static auto* mutex = new std::mutex;
    static auto* cache = new std::unordered_map<std::u16string, std::unique_ptr<Regex>>;
    std::lock_guard lock(*mutex);
    auto it = cache->find(std::u16string(pattern));
    if (it == cache->end())
        it = cache->emplace(std::u16string(pattern), std::make_unique<Regex>(pattern)).first;
    return *it->second;
}

std::u16string_view RegexMatch::group(std::size_t group) const {
    if (!matched(group))
        return {};
    const auto [begin, end] = m_ranges[group];
    return m_text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

} // namespace tarvo::kairos
