// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvo::app::preferences {

// The word for preferences in the desktop's language, for window titles and menu entries. It
// comes from a table of 39 languages: the language with the user's region ("pt-PT") is tried
// before the bare language ("pt"), and English answers for every other language.
class Localization {
public:
    enum class Text { preferences, preferencesEllipsis };

    // In the user's first preferred language and current region.
    static QString text(Text text);
    // For a preferred language tag ("de", "pt-BR", "zh-Hant-HK", "nb_NO") and a region code
    // ("PT", "419"; may be empty).
    static QString text(Text text, const QString& preferredLanguage, const QString& region);
};

} // namespace tarvo::app::preferences
