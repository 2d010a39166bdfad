// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace brax {

class EntityDescription;
class ManagedObject;

// A condition on the attributes of objects: comparisons of one attribute with a value, combined
// with and, or and not. The same predicate is evaluated by the database and, for objects with
// unsaved changes, in memory, with the same results:
// - a comparison with a null value tests for no value (== null, != null);
// - != is true for an object without a value; <, <=, >, >= are false for it;
// - strings compare by code point (case-sensitive), dates by moment, Booleans as 0 and 1;
// - like matches the whole string against a pattern in which '*' stands for any run of
//   characters and '?' for one character; CaseInsensitive compares case-folded text.
class Predicate {
public:
    enum class Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like };
    enum Option { NoOption = 0, CaseInsensitive = 1 };

    // The predicate that every object satisfies.
    Predicate();

    static Predicate compare(const QString& key, Operator op, const QVariant& value,
                             int options = NoOption);
    static Predicate equal(const QString& key, const QVariant& value) {
        return compare(key, Operator::Equal, value);
    }
    static Predicate like(const QString& key, const QString& pattern, int options = NoOption) {
        return compare(key, Operator::Like, pattern, options);
    }

    friend Predicate operator&&(const Predicate& a, const Predicate& b);
    friend Predicate operator||(const Predicate& a, const Predicate& b);
    friend Predicate operator!(const Predicate& a);

    // True for the predicate that every object satisfies.
    bool isTrue() const { return !m_node; }
    // A readable form for log lines: reminderId == "A1" AND (sourceId == "x" OR ...).
    QString description() const;

    // The (key, value) pairs of the equality comparisons that every matching object satisfies
    // (the predicate itself, or the comparisons joined to it by AND).
    std::vector<std::pair<QString, QVariant>> requiredEqualities() const;

    // Throws PersistenceError when a key is not an attribute of `entity` or like is used on an
    // attribute that is not a string.
    void validate(const EntityDescription& entity) const;
    bool evaluate(const ManagedObject& object) const;
    // An SQL condition over the entity's table, with its bound values appended to `bindings`.
    QString sql(const EntityDescription& entity, std::vector<QVariant>& bindings) const;

    // The like rule above, shared by the database function and evaluate().
    static bool likeMatches(QStringView pattern, QStringView text, bool caseInsensitive);
    // Orders two database values the way the database does: no value, numbers, text, bytes.
    static int compareStorage(const QVariant& a, const QVariant& b);

    // The expression tree; opaque outside the implementation.
    struct Node;

private:
    explicit Predicate(std::shared_ptr<const Node> node);
    std::shared_ptr<const Node> m_node;
};

} // namespace brax
