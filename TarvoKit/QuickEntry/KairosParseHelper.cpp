// SPDX-License-Identifier: GPL-3.0-or-later
#include "KairosParseHelper.h"

#include "TextRange.h"

#include <TarvoKit/Kairos/ModeOption.h>
#include <TarvoKit/Kairos/OptionType.h>

namespace tarvo {

KairosParseHelper::KairosParseHelper()
    : m_kairos(kairos::Kairos::casual()) {
    kairos::Kairos::preferredLanguage = kairos::Language::english;
}

std::optional<KairosParseItem> KairosParseHelper::parse(const QString& string,
                                                        const QDateTime& now) const {
    const kairos::Date refDate =
        now.isValid() ? kairos::Date::fromUnixMilliseconds(double(now.toMSecsSinceEpoch()))
                      : kairos::Date::now();
    // A task is due ahead of the moment it is written down: "Mon" typed on a Wednesday is next
    // Monday, "Dec 6" typed in March is this December.
    static const kairos::Options options{{kairos::OptionType::forwardDate, 1}};
    const std::u16string_view text(reinterpret_cast<const char16_t*>(string.utf16()),
                                   static_cast<std::size_t>(string.size()));
    const std::vector<kairos::ParsedResult> results = m_kairos.parse(text, refDate, options);
    if (results.empty())
        return std::nullopt;

    const kairos::ParsedResult& result = results.back();
    const qsizetype start = std::clamp<qsizetype>(result.index, 0, string.size());
    const qsizetype end = std::clamp<qsizetype>(result.endIndex(), start, string.size());
    const QString prefix = trimmedBlanks(QStringView(string).left(start));
    const QString suffix = trimmedBlanks(QStringView(string).mid(end));
    const QString title = trimmedBlanks(prefix + u' ' + suffix);
    const QDateTime dueDate =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(result.start.date().unixMilliseconds()));
    return KairosParseItem(title, dueDate, string.mid(start, end - start));
}

} // namespace tarvo
