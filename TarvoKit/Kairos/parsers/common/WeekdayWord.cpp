#include "TarvoKit/Kairos/parsers/common/WeekdayWord.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

bool weekdayWordStands(std::u16string_view text, const RegexMatch& match, std::size_t weekdayGroup,
                       bool introduced) {
    // Every full weekday name of these languages has five letters or more.
    if (ENText::fold(match.group(weekdayGroup)).size() > 4 || introduced)
        return true;
    std::size_t next = static_cast<std::size_t>(match.end(weekdayGroup));
    if (next < text.size() && (text[next] == u'.' || text[next] == u','))
        return true;
    while (next < text.size() && (text[next] == u' ' || text[next] == u'\t'))
        ++next;
    return next < text.size() && ENText::hasDecimalDigit(text.substr(next, 1));
}

} // namespace tarvo::kairos
