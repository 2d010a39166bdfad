// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvo::local {

// The text of the properties a to-do may carry several times and other programs spell in
// their own ways: CATEGORIES (several lines, comma lists, escaped commas) and RELATED-TO (a
// parent beside siblings and children). A change rewrites only the lines whose values change;
// the other lines, and the spelling of every value that stays, are kept byte for byte.
namespace RepeatedProperties {

// The values of a comma list as written (escapes kept), split at commas that are not escaped.
QList<QByteArray> rawListValues(const QByteArray& value);
// A TEXT value with its escapes resolved (\\, \, \; \n \N).
QString unescapedText(const QByteArray& value);
// A TEXT value escaped for a content line.
QByteArray escapedText(const QString& text);
// `line` (one unfolded content line without its line end) folded at 75 octets, never inside
// a UTF-8 sequence, ending in CRLF.
QByteArray foldedLine(const QByteArray& line);

// A RELATED-TO line names the parent: its RELTYPE is PARENT or it has none.
bool isParentRelation(const QByteArray& unfoldedLine);

// The CATEGORIES lines that give `categories`, from the to-do's present lines `rawLines` (as
// written, folds and line ends included): a line whose values all stay is kept as it is, a line
// that loses some is written again with the others in their own spelling, and categories not
// written yet join the first line (a new one when there is none). Empty when there are none.
QByteArray categoriesText(const QList<QByteArray>& rawLines, const QStringList& categories);

// The RELATED-TO lines with `parent` as the parent: the lines that relate to others than the
// parent stay as they are, the parent's lines are replaced by one RELTYPE=PARENT line (none
// for an empty `parent`).
QByteArray relatedToText(const QList<QByteArray>& rawLines, const QString& parent);

} // namespace RepeatedProperties

} // namespace tarvo::local
