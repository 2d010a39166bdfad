// SPDX-License-Identifier: GPL-3.0-or-later
#include "Predicate.h"

#include "EntityDescription.h"
#include "ManagedObject.h"
#include "PersistenceError.h"

#include <QDateTime>
#include <QStringList>

#include <cstring>

namespace brax {

// One tree node. A Comparison uses key, op, value and options. And and Or use children, where an
// empty And is true and an empty Or is false. Not has exactly one child.
struct Predicate::Node {
    enum class Kind { Comparison, And, Or, Not };
    Kind kind = Kind::Comparison;
    QString key;
    Operator op = Operator::Equal;
    QVariant value;
    int options = NoOption;
    std::vector<std::shared_ptr<const Node>> children;
};

namespace {

using Node = std::shared_ptr<const Predicate::Node>;

// The operator as written by description(); Like is shown in capitals.
QString operatorText(Predicate::Operator op) {
    switch (op) {
    case Predicate::Operator::Equal:
        return QStringLiteral("==");
    case Predicate::Operator::NotEqual:
        return QStringLiteral("!=");
    case Predicate::Operator::Less:
        return QStringLiteral("<");
    case Predicate::Operator::LessOrEqual:
        return QStringLiteral("<=");
    case Predicate::Operator::Greater:
        return QStringLiteral(">");
    case Predicate::Operator::GreaterOrEqual:
        return QStringLiteral(">=");
    case Predicate::Operator::Like:
        return QStringLiteral("LIKE");
    }
    return {};
}

// Only the ordering operators are mapped here; Equal falls to "=", and appendSql returns before
// calling this for Like or NotEqual.
QLatin1String sqlOperator(Predicate::Operator op) {
    switch (op) {
    case Predicate::Operator::Less:
        return QLatin1String("<");
    case Predicate::Operator::LessOrEqual:
        return QLatin1String("<=");
    case Predicate::Operator::Greater:
        return QLatin1String(">");
    case Predicate::Operator::GreaterOrEqual:
        return QLatin1String(">=");
    default:
        return QLatin1String("=");
    }
}

// UTF-16 units remapped so that comparing them orders strings by code point.
char32_t codePointOrderKey(char16_t unit) {
    // Surrogates 0xD800..0xDFFF move up to 0xF800..0xFFFF, and units 0xE000..0xFFFF move down to
    // 0xD800..0xF7FF. Example: U+FFFD becomes 0xF7FD, while the lead unit of U+1F600 (0xD83D)
    // becomes 0xF83D. So the higher code point sorts later, although raw UTF-16 would put 0xD83D
    // first.
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return unit + 0x2000;
    if (unit >= 0xE000)
        return unit - 0x800;
    return unit;
}

// Compares the common prefix unit by unit; if that ties, the shorter string comes first, so "ab" <
// "abc".
int compareByCodePoint(const QString& a, const QString& b) {
    const qsizetype length = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        const char32_t x = codePointOrderKey(a.at(i).unicode());
        const char32_t y = codePointOrderKey(b.at(i).unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Ranks values in the order compareStorage uses: 0 for no value, 2 for text, 3 for bytes, and 1
// for any other type, which is treated as a number.
int storageClass(const QVariant& value) {
    if (!value.isValid())
        return 0;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return 2;
    case QMetaType::QByteArray:
        return 3;
    default:
        return 1;
    }
}

// An unknown key raises PersistenceError here, whether reached from validate(), evaluate() or
// sql().
const AttributeDescription& attributeOf(const EntityDescription& entity, const QString& key) {
    const int index = entity.attributeIndex(key);
    if (index < 0)
        throw PersistenceError(
            QStringLiteral("The entity %1 has no attribute '%2'").arg(entity.name(), key));
    return entity.attributes()[index];
}

bool compareValues(Predicate::Operator op, const QVariant& stored, const QVariant& value,
                   int options) {
    // Like uses the raw pattern and only the CaseInsensitive option. An object with no value never
    // matches, not even the pattern "*".
    if (op == Predicate::Operator::Like) {
        return stored.isValid() && Predicate::likeMatches(value.toString(), stored.toString(),
                                                          options & Predicate::CaseInsensitive);
    }
    // A null value is meaningful only with == and !=. Ordering against null is false for every
    // object, like the constant 0 that appendSql writes.
    if (!value.isValid()) {
        if (op == Predicate::Operator::Equal)
            return !stored.isValid();
        if (op == Predicate::Operator::NotEqual)
            return stored.isValid();
        return false;
    }
    // != is true for an object with no value, matching SQL's IS NOT, where NULL IS NOT 5 is true.
    if (op == Predicate::Operator::NotEqual)
        return !stored.isValid() || Predicate::compareStorage(stored, value) != 0;
    // Ordering comparisons against a missing stored value are false, as NULL < 5 is not true in
    // SQL.
    if (!stored.isValid())
        return false;
    const int order = Predicate::compareStorage(stored, value);
    switch (op) {
    case Predicate::Operator::Equal:
        return order == 0;
    case Predicate::Operator::Less:
        return order < 0;
    case Predicate::Operator::LessOrEqual:
        return order <= 0;
    case Predicate::Operator::Greater:
        return order > 0;
    case Predicate::Operator::GreaterOrEqual:
        return order >= 0;
    default:
        return false;
    }
}

// Children of the same kind are flattened: (a AND b) AND c becomes one And with three children, so
// requiredEqualities() sees every top-level comparison. A child of another kind is kept whole.
Node combine(Predicate::Node::Kind kind, const Node& a, const Node& b) {
    auto node = std::make_shared<Predicate::Node>();
    node->kind = kind;
    for (const Node& part : {a, b}) {
        if (part->kind == kind)
            node->children.insert(node->children.end(), part->children.begin(),
                                  part->children.end());
        else
            node->children.push_back(part);
    }
    return node;
}

// nested puts parentheses around And and Or below the top level, so a OR (b AND c) reads
// unambiguously. Strings are quoted, dates are shown in ISO form with milliseconds, and null is
// shown as nil.
QString describe(const Predicate::Node& node, bool nested) {
    using Kind = Predicate::Node::Kind;
    if (node.kind == Kind::Comparison) {
        QString value;
        if (!node.value.isValid())
            value = QStringLiteral("nil");
        else if (node.value.metaType().id() == QMetaType::QString)
            value = u'"' + node.value.toString() + u'"';
        else if (node.value.metaType().id() == QMetaType::QDateTime)
            value = node.value.toDateTime().toString(Qt::ISODateWithMs);
        else
            value = node.value.toString();
        QString op = operatorText(node.op);
        if (node.options & Predicate::CaseInsensitive)
            op += QStringLiteral("[c]");
        return node.key + u' ' + op + u' ' + value;
    }
    if (node.kind == Kind::Not)
        return QStringLiteral("NOT ") + describe(*node.children.front(), true);
    if (node.children.empty())
        return node.kind == Kind::And ? QStringLiteral("TRUEPREDICATE")
                                      : QStringLiteral("FALSEPREDICATE");
    QStringList parts;
    for (const Node& child : node.children)
        parts << describe(*child, true);
    const QString text =
        parts.join(node.kind == Kind::And ? QStringLiteral(" AND ") : QStringLiteral(" OR "));
    return nested ? u'(' + text + u')' : text;
}

// Walks every comparison in the tree: the key must exist, Like needs a String attribute, and the
// value must pass normalized().
void validateNode(const Predicate::Node& node, const EntityDescription& entity) {
    if (node.kind != Predicate::Node::Kind::Comparison) {
        for (const Node& child : node.children)
            validateNode(*child, entity);
        return;
    }
    const AttributeDescription& attribute = attributeOf(entity, node.key);
    if (node.op == Predicate::Operator::Like && attribute.type != AttributeType::String)
        throw PersistenceError(
            QStringLiteral("like needs a string attribute; '%1' of %2 is not one")
                .arg(node.key, entity.name()));
    try {
        // Called only for the exception it may throw; its std::invalid_argument becomes a
        // PersistenceError, and the normalized result is discarded.
        attribute.normalized(node.value);
    } catch (const std::invalid_argument& error) {
        throw PersistenceError(QString::fromUtf8(error.what()));
    }
}

bool evaluateNode(const Predicate::Node& node, const ManagedObject& object) {
    using Kind = Predicate::Node::Kind;
    switch (node.kind) {
    case Kind::Comparison: {
        const EntityDescription& entity = object.entity();
        const AttributeDescription& attribute = attributeOf(entity, node.key);
        // Both sides go through the attribute's toStorage(), so the comparison in memory uses the
        // same representation that sql() binds for the database.
        const QVariant stored =
            attribute.toStorage(object.primitiveValue(entity.attributeIndex(node.key)));
        // A Like pattern is not an attribute value, so it is kept raw rather than normalized.
        const QVariant value = node.op == Predicate::Operator::Like
                                   ? node.value
                                   : attribute.toStorage(attribute.normalized(node.value));
        return compareValues(node.op, stored, value, node.options);
    }
    case Kind::And:
        // And stops at the first false child and Or at the first true one; an empty And is true
        // and an empty Or is false, as in sql().
        for (const Node& child : node.children) {
            if (!evaluateNode(*child, object))
                return false;
        }
        return true;
    case Kind::Or:
        for (const Node& child : node.children) {
            if (evaluateNode(*child, object))
                return true;
        }
        return false;
    case Kind::Not:
        return !evaluateNode(*node.children.front(), object);
    }
    return false;
}

// Appends the SQL of a node to `out`, its bound values to `bindings`.
void appendSql(const Predicate::Node& node, const EntityDescription& entity,
               std::vector<QVariant>& bindings, QString& out) {
    using Kind = Predicate::Node::Kind;
    switch (node.kind) {
    case Kind::Comparison: {
        const AttributeDescription& attribute = attributeOf(entity, node.key);
        const auto appendColumn = [&] {
            out += u'"';
            out += node.key;
            out += u'"';
        };
        // The pattern is bound first, then comes the column, then the options as a literal number.
        // Example: like("name", "a*", CaseInsensitive) gives brax_like(?, "name", 1).
        if (node.op == Predicate::Operator::Like) {
            bindings.push_back(node.value.toString());
            out += QLatin1String("brax_like(?, ");
            appendColumn();
            out += QLatin1String(", ");
            out += QString::number(node.options);
            out += u')';
            return;
        }
        const QVariant value = attribute.toStorage(attribute.normalized(node.value));
        // Ordering against null becomes the constant 0 (false), agreeing with compareValues.
        if (!value.isValid() && node.op != Predicate::Operator::Equal &&
            node.op != Predicate::Operator::NotEqual) {
            out += u'0';
            return;
        }
        appendColumn();
        // Equality with null becomes IS NULL or IS NOT NULL, because "= NULL" is never true in
        // SQL.
        if (!value.isValid()) {
            out += node.op == Predicate::Operator::Equal ? QLatin1String(" IS NULL")
                                                         : QLatin1String(" IS NOT NULL");
            return;
        }
        bindings.push_back(value);
        // IS NOT, unlike <>, is true when the column is NULL, agreeing with compareValues.
        if (node.op == Predicate::Operator::NotEqual) {
            out += QLatin1String(" IS NOT ?");
            return;
        }
        out += u' ';
        out += sqlOperator(node.op);
        out += QLatin1String(" ?");
        return;
    }
    case Kind::And:
    case Kind::Or: {
        // An empty And is written as 1 and an empty Or as 0; the empty Or is what operator! builds
        // for the negation of "every object".
        if (node.children.empty()) {
            out += node.kind == Kind::And ? u'1' : u'0';
            return;
        }
        // Every And or Or is wrapped in parentheses, so it nests correctly inside a parent or
        // after NOT.
        out += u'(';
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i > 0)
                out += node.kind == Kind::And ? QLatin1String(" AND ") : QLatin1String(" OR ");
            appendSql(*node.children[i], entity, bindings, out);
        }
        out += u')';
        return;
    }
    case Kind::Not:
        out += QLatin1String("NOT ");
        appendSql(*node.children.front(), entity, bindings, out);
        return;
    }
}

} // namespace

Predicate::Predicate() = default;

Predicate::Predicate(std::shared_ptr<const Node> node)
    : m_node(std::move(node)) {}

// Nothing is checked here; keys and values are checked only when validate() or sql() meets an
// entity.
Predicate Predicate::compare(const QString& key, Operator op, const QVariant& value, int options) {
    auto node = std::make_shared<Node>();
    node->key = key;
    node->op = op;
    node->value = value;
    node->options = options;
    return Predicate(std::move(node));
}

// The always-true predicate (a null node) leaves the other side unchanged under AND, so true && p
// gives p itself.
Predicate operator&&(const Predicate& a, const Predicate& b) {
    if (a.isTrue())
        return b;
    if (b.isTrue())
        return a;
    return Predicate(combine(Predicate::Node::Kind::And, a.m_node, b.m_node));
}

Predicate operator||(const Predicate& a, const Predicate& b) {
    // If either side is always true, the OR is always true.
    if (a.isTrue() || b.isTrue())
        return Predicate();
    return Predicate(combine(Predicate::Node::Kind::Or, a.m_node, b.m_node));
}

Predicate operator!(const Predicate& a) {
    auto node = std::make_shared<Predicate::Node>();
    if (!a.m_node) {
        // Nothing satisfies the negation of "every object": an empty OR.
        node->kind = Predicate::Node::Kind::Or;
        return Predicate(std::move(node));
    }
    node->kind = Predicate::Node::Kind::Not;
    node->children.push_back(a.m_node);
    return Predicate(std::move(node));
}

QString Predicate::description() const {
    // A null node is the always-true predicate.
    return m_node ? describe(*m_node, false) : QStringLiteral("TRUEPREDICATE");
}

// Looks only at the top level: an Equal comparison, or the Equal children of a top-level And.
// Equalities under Or or Not need not hold and are skipped. Example: a == 1 AND (b == 2 OR c == 3)
// gives only (a, 1). Values are returned as given to compare(), not normalized.
std::vector<std::pair<QString, QVariant>> Predicate::requiredEqualities() const {
    std::vector<std::pair<QString, QVariant>> equalities;
    if (!m_node)
        return equalities;
    const auto add = [&](const Node& node) {
        if (node.kind == Node::Kind::Comparison && node.op == Operator::Equal)
            equalities.emplace_back(node.key, node.value);
    };
    if (m_node->kind == Node::Kind::And) {
        for (const auto& child : m_node->children)
            add(*child);
    } else {
        add(*m_node);
    }
    return equalities;
}

void Predicate::validate(const EntityDescription& entity) const {
    if (m_node)
        validateNode(*m_node, entity);
}

bool Predicate::evaluate(const ManagedObject& object) const {
    // With no node every object matches, and no attribute is looked up.
    return !m_node || evaluateNode(*m_node, object);
}

QString Predicate::sql(const EntityDescription& entity, std::vector<QVariant>& bindings) const {
    // The always-true predicate is the literal 1 and binds nothing. Bindings are appended, not
    // cleared, and their order is the order of the ? placeholders in the text.
    if (!m_node)
        return QStringLiteral("1");
    QString sql;
    sql.reserve(128);
    appendSql(*m_node, entity, bindings, sql);
    return sql;
}

bool Predicate::likeMatches(QStringView pattern, QStringView text, bool caseInsensitive) {
    // Both sides are case-folded when asked and then turned into UCS-4, so '?' matches one code
    // point and not one UTF-16 unit.
    const QList<uint> p =
        (caseInsensitive ? pattern.toString().toCaseFolded() : pattern.toString()).toUcs4();
    const QList<uint> t =
        (caseInsensitive ? text.toString().toCaseFolded() : text.toString()).toUcs4();
    // Greedy matching that backtracks to the last '*' seen.
    qsizetype pi = 0, ti = 0, star = -1, resume = 0;
    while (ti < t.size()) {
        // A '*' records where it is and where the text stood, and first tries to match an empty
        // run.
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            resume = ti;
        } else if (pi < p.size() && (p[pi] == '?' || p[pi] == t[ti])) {
            ++pi;
            ++ti;
        } else if (star >= 0) {
            // On a mismatch after a '*', that star absorbs one more character and the rest of the
            // pattern is retried. Example: for "a*c" on "abbc", 'c' fails against both b's, then
            // matches the last character.
            pi = star + 1;
            ti = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "ab*" matches "ab".
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

int Predicate::compareStorage(const QVariant& a, const QVariant& b) {
    const int classA = storageClass(a);
    const int classB = storageClass(b);
    // Values of different classes order by class alone, for example no value < 5 < "5" < bytes.
    if (classA != classB)
        return classA < classB ? -1 : 1;
    switch (classA) {
    case 0:
        return 0;
    case 1:
        // Two LongLong values compare exactly as integers; any other pair of numbers compares as
        // doubles, so 3 against 2.5 gives 1.
        if (a.metaType().id() == QMetaType::LongLong && b.metaType().id() == QMetaType::LongLong) {
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            return x == y ? 0 : (x < y ? -1 : 1);
        } else {
            const double x = a.toDouble(), y = b.toDouble();
            return x == y ? 0 : (x < y ? -1 : 1);
        }
    case 2:
        return compareByCodePoint(a.toString(), b.toString());
    default: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        // Bytes compare by their common prefix first; if that ties, the shorter array comes first.
        const int order = std::memcmp(x.constData(), y.constData(),
                                      static_cast<size_t>(std::min(x.size(), y.size())));
        if (order != 0)
            return order < 0 ? -1 : 1;
        return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
    }
    }
}

} // namespace brax
