// SPDX-License-Identifier: GPL-3.0-or-later
#include "StringSearch.h"

#include <BraxCore/Log.h>

#include <QLocale>

#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <mutex>

namespace tarvo {

struct StringSearch::Private {
    QString pattern;
    UCollator* collator = nullptr;
    UStringSearch* search = nullptr;
    std::mutex mutex;
};

namespace {

const UChar* utf16(const QString& text) {
    return reinterpret_cast<const UChar*>(text.utf16());
}

} // namespace

StringSearch::StringSearch(const QString& pattern)
    : d(std::make_unique<Private>()) {
    d->pattern = pattern;
    // An empty pattern leaves the collator and the searcher null, so isFoundIn() always returns
    // false.
    if (pattern.isEmpty())
        return;
    const QString locale = QLocale().name();
    // Qt's "C" locale is passed to ICU as an empty locale name.
    const QByteArray icuLocale = locale == QLatin1String("C") ? QByteArray() : locale.toUtf8();
    UErrorCode status = U_ZERO_ERROR;
    d->collator = ucol_open(icuLocale.constData(), &status);
    // Primary strength compares base letters only, so case and accents are ignored.
    if (U_SUCCESS(status))
        ucol_setStrength(d->collator, UCOL_PRIMARY);
    // The searcher needs some text to start with; every search sets its own.
    static const UChar placeholder[] = {u' '};
    // The searcher gets d->pattern's buffer, which lives as long as this object.
    if (U_SUCCESS(status))
        d->search =
            usearch_openFromCollator(utf16(d->pattern), static_cast<int32_t>(pattern.size()),
                                     placeholder, 1, d->collator, nullptr, &status);
    // On failure the searcher is closed and left null, so every search returns false. A collator
    // that did open is still closed by the destructor.
    if (U_FAILURE(status)) {
        BRAX_LOG_ERROR(brax::logCategory("Mirror"))
            << "Could not prepare a search for" << pattern << u_errorName(status);
        if (d->search)
            usearch_close(d->search);
        d->search = nullptr;
    }
}

StringSearch::~StringSearch() {
    if (d->search)
        usearch_close(d->search);
    if (d->collator)
        ucol_close(d->collator);
}

bool StringSearch::isFoundIn(const QString& text) const {
    if (!d->search || text.isEmpty())
        return false;
    // Every caller shares one searcher, so setting its text and searching both happen under the
    // lock.
    std::lock_guard lock(d->mutex);
    UErrorCode status = U_ZERO_ERROR;
    usearch_setText(d->search, utf16(text), static_cast<int32_t>(text.size()), &status);
    const int32_t position = usearch_first(d->search, &status);
    // The searcher keeps a pointer to the text: point it back at something that lives.
    UErrorCode ignored = U_ZERO_ERROR;
    static const UChar placeholder[] = {u' '};
    usearch_setText(d->search, placeholder, 1, &ignored);
    // position is the offset of the first match, or USEARCH_DONE when there is none.
    return U_SUCCESS(status) && position != USEARCH_DONE;
}

} // namespace tarvo
