/*
 * Translates Oracle expressions and conditions into SQLite SQL by recursive descent. Each
 * production returns an SqlExpr that carries the SQL text together with what is known about it:
 * its ColumnKind, whether it is a literal, a bind or ROWNUM, the qualifiers and outer-joined
 * tables it uses, and whether its numbers may be kept as exact text. Precedence runs from
 * orCondition through andCondition, notCondition, predicate, additive, multiplicative and unary
 * down to primary, and each level merges its operands' facts with absorb. Oracle's type rules
 * (implicit conversion, type groups, blank-padded CHAR) are applied where two values meet, in
 * compared, converted and requireSameGroup, by wrapping the SQL in SqlFunction calls. Subqueries
 * and column resolution go to the QueryTranslator that shares the cursor.
 */
#include "expressiontranslator.h"

#include "analytictranslator.h"
#include "oracleaggregates.h"
#include "oraclefunctions.h"
#include "oracleformat.h"
#include "querytranslator.h"
#include "routinecatalog.h"
#include "sqlnames.h"
#include "sqlquoting.h"
#include "tokencursor.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace oracle {
namespace {

// Only symbol tokens count. != and ^= are accepted here and rewritten to <> in comparison().
bool isComparison(const Token &token)
{
    if (token.type != TokenType::Symbol)
        return false;
    static const QStringList operators = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("!="),
                                          QStringLiteral("^="), QStringLiteral("<"),  QStringLiteral(">"),
                                          QStringLiteral("<="), QStringLiteral(">=")};
    return operators.contains(token.text);
}

// `value op ROWNUM` read as `ROWNUM op' value`.
QString mirrored(const QString &op)
{
    // For example 5 > ROWNUM is read as ROWNUM < 5; = and <> are symmetric and come back
    // unchanged.
    if (op == QLatin1String("<"))
        return QStringLiteral(">");
    if (op == QLatin1String(">"))
        return QStringLiteral("<");
    if (op == QLatin1String("<="))
        return QStringLiteral(">=");
    if (op == QLatin1String(">="))
        return QStringLiteral("<=");
    return op;
}

SqlExpr makeCondition(const QString &sql, SqlExpr::Level level)
{
    // The level decides whether wrapped() puts this SQL in parentheses when it becomes part of a
    // larger condition.
    SqlExpr result;
    result.sql = sql;
    result.form = SqlExpr::Form::Condition;
    result.level = level;
    return result;
}

SqlExpr makeValue(const QString &sql)
{
    SqlExpr result;
    result.sql = sql;
    return result;
}

// The Oracle type of a built-in's result, by its name: a fixed type, or
// Expression for the type of its first argument whose type is known.
ColumnKind builtinResultType(const QString &name)
{
    // The map is built once, on the first call. A name in none of the lists, such as ROUND or MIN,
    // gives Expression, and its caller works out the type.
    static const QHash<QString, ColumnKind> types = [] {
        QHash<QString, ColumnKind> map;
        for (const char *text : {"TO_CHAR", "SUBSTR", "CHR", "UPPER", "LOWER", "INITCAP", "LTRIM", "RTRIM", "REPLACE",
                                 "LPAD", "RPAD", "CONCAT", "TRANSLATE", "REGEXP_SUBSTR", "REGEXP_REPLACE"})
            map.insert(QLatin1String(text), ColumnKind::Text);
        for (const char *number : {"TO_NUMBER", "INSTR", "LENGTH", "ASCII", "MOD", "ABS", "CEIL", "FLOOR",
                                   "MONTHS_BETWEEN", "COUNT", "SUM", "AVG", "SIGN", "SQRT", "POWER", "REMAINDER",
                                   "REGEXP_INSTR", "REGEXP_COUNT"})
            map.insert(QLatin1String(number), ColumnKind::Number);
        for (const char *date : {"TO_DATE", "ADD_MONTHS", "LAST_DAY", "NEXT_DAY"})
            map.insert(QLatin1String(date), ColumnKind::Date);
        return map;
    }();
    return types.value(name, ColumnKind::Expression);
}

// A number as a SQLite literal, in the one form its value travels in (see
// ExactNumberMark).
QString numberSql(const OracleNumber &number)
{
    // 42 stays 42 and a value that fits a double is written as its text. Any other value becomes a
    // string literal that starts with ExactNumberMark.
    if (const std::optional<qint64> whole = number.toInteger())
        return QString::number(*whole);
    if (number.fitsDouble())
        return number.toText();
    return core::sqlStringLiteral(QLatin1Char(ExactNumberMark) + number.toText());
}

ColumnKind firstKnownType(const std::vector<SqlExpr> &values)
{
    // Arguments of unknown kind are skipped; when none is known the result is Expression.
    for (const SqlExpr &value : values) {
        if (value.type != ColumnKind::Expression)
            return value.type;
    }
    return ColumnKind::Expression;
}

const char *oracleTypeName(ColumnKind kind)
{
    // These are the type names shown in ORA-00932 messages; Text and every other kind fall to
    // CHAR.
    switch (kind) {
    case ColumnKind::Number:
        return "NUMBER";
    case ColumnKind::Date:
        return "DATE";
    case ColumnKind::Clob:
        return "CLOB";
    case ColumnKind::Blob:
        return "BINARY";
    default:
        return "CHAR";
    }
}

// Oracle's way of naming an unknown function or column: "KORVA"."FOO".
QString invalidIdentifierText(const QStringList &parts)
{
    QStringList quoted;
    for (const QString &part : parts)
        quoted << QLatin1Char('"') + part + QLatin1Char('"');
    // Parts are quoted exactly as given, with no change of case.
    return quoted.join(QLatin1Char('.')) + QStringLiteral(": invalid identifier");
}

} // namespace

// Merges what a part brings into an enclosing expression. Sets are united and flags are ORed, so a
// fact that holds for a part holds for every level above it. A part that used columns adds one
// entry to columnUses, built by part.columnUse(), rather than being flattened.
void SqlExpr::absorb(const SqlExpr &part)
{
    qualifiers.unite(part.qualifiers);
    outerJoined.unite(part.outerJoined);
    outerJoinInOr = outerJoinInOr || part.outerJoinInOr;
    aggregate = aggregate || part.aggregate;
    exactDigits = exactDigits || part.exactDigits;
    if (part.ownColumn || !part.columnUses.empty())
        columnUses.push_back(std::make_shared<const ColumnUse>(part.columnUse()));
    // Any ROWNUM inside an absorbed part marks the enclosing expression as misplaced, whether it
    // is bare ROWNUM, a ROWNUM limit or already misplaced.
    misplacedRownum = misplacedRownum || part.misplacedRownum || part.isRownum || part.rownum.has_value();
}

ExpressionTranslator::ExpressionTranslator(TokenCursor &cursor, QueryTranslator &queries)
    : m_cursor(cursor), m_queries(queries)
{
}

void ExpressionTranslator::beginStatement()
{
    // The drawn set is per statement: clearing it lets the first NEXTVAL of each statement draw
    // again.
    m_sequencesDrawn.clear();
    m_queries.beginStatement();
}

QString ExpressionTranslator::argument(const SqlExpr &value)
{
    // A text-kind value is wrapped in KnownText unless it is already marked as text or is a string
    // literal that parseIsoDate rejects. Literals that parse as ISO dates and unmarked text values
    // therefore get the wrapper.
    if (!isTextKind(value.type) || value.markedText || (value.stringLiteral && !parseIsoDate(*value.stringLiteral)))
        return value.sql;
    return QLatin1String(SqlFunction::KnownText) + QLatin1Char('(') + value.sql + QLatin1Char(')');
}

// The type of `left op right` for + - * /: a date moved by days, the days
// between two dates, or a number.
ColumnKind ExpressionTranslator::arithmeticType(ColumnKind left, const QString &op, ColumnKind right)
{
    // DATE + NUMBER or NUMBER + DATE gives Date, and DATE - NUMBER gives Date. DATE - DATE, NUMBER
    // - DATE and every * or / give Number, and an unknown side gives Expression.
    if (left == ColumnKind::Expression || right == ColumnKind::Expression)
        return ColumnKind::Expression;
    const bool leftDate = left == ColumnKind::Date;
    const bool rightDate = right == ColumnKind::Date;
    if (op == QLatin1String("+") && (leftDate || rightDate))
        return ColumnKind::Date;
    if (op == QLatin1String("-") && leftDate && !rightDate)
        return ColumnKind::Date;
    return ColumnKind::Number;
}

QString ExpressionTranslator::wrapped(const SqlExpr &part, SqlExpr::Level level)
{
    // Parentheses are added only when the part's level is above the level of the place it goes
    // into.
    return part.level > level ? QLatin1Char('(') + part.sql + QLatin1Char(')') : part.sql;
}

void ExpressionTranslator::requireValue(const SqlExpr &expr) const
{
    // fail does not return, as primary() shows by ending with it and no return, so callers may go
    // on assuming a value.
    if (expr.form != SqlExpr::Form::Value)
        m_cursor.fail(907, "missing right parenthesis");
}

SqlExpr ExpressionTranslator::condition()
{
    SqlExpr result = orCondition();
    // At the top of a clause that needs a condition, a bare value such as WHERE qty gives
    // ORA-00920.
    if (result.form != SqlExpr::Form::Condition)
        m_cursor.fail(920, "invalid relational operator");
    return result;
}

SqlExpr ExpressionTranslator::expression()
{
    SqlExpr result = additive();
    requireValue(result);
    return result;
}

SqlExpr ExpressionTranslator::orCondition()
{
    SqlExpr first = andCondition();
    // atWord only looks, so a single operand comes back untouched, keeping its level and any
    // ROWNUM limit.
    if (!m_cursor.atWord("OR"))
        return first;
    SqlExpr result = makeCondition(QString(), SqlExpr::Or);
    QStringList parts;
    SqlExpr part = first;
    while (true) {
        if (part.form != SqlExpr::Form::Condition)
            m_cursor.fail(920, "invalid relational operator");
        parts << wrapped(part, SqlExpr::Or);
        result.absorb(part);
        if (!m_cursor.acceptWord("OR"))
            break;
        part = andCondition();
    }
    result.sql = parts.join(QLatin1String(" OR "));
    // An outer-joined column anywhere under this OR is recorded in outerJoinInOr for the caller to
    // read.
    result.outerJoinInOr = result.outerJoinInOr || !result.outerJoined.isEmpty();
    return result;
}

SqlExpr ExpressionTranslator::andCondition()
{
    SqlExpr first = notCondition();
    if (!m_cursor.atWord("AND"))
        return first;
    SqlExpr result = makeCondition(QString(), SqlExpr::And);
    QStringList parts;
    SqlExpr part = first;
    while (true) {
        if (part.form != SqlExpr::Form::Condition)
            m_cursor.fail(920, "invalid relational operator");
        parts << wrapped(part, SqlExpr::And);
        result.absorb(part);
        // conjuncts keeps each AND operand whole, ROWNUM limits included, so the caller can
        // inspect them one by one.
        result.conjuncts.push_back(part);
        if (!m_cursor.acceptWord("AND"))
            break;
        part = notCondition();
    }
    result.sql = parts.join(QLatin1String(" AND "));
    return result;
}

SqlExpr ExpressionTranslator::notCondition()
{
    if (!m_cursor.acceptWord("NOT"))
        return predicate();
    const TokenCursor::Nesting nesting(m_cursor);
    const SqlExpr operand = notCondition();
    if (operand.form != SqlExpr::Form::Condition)
        m_cursor.fail(920, "invalid relational operator");
    SqlExpr result = makeCondition(QStringLiteral("NOT ") + wrapped(operand, SqlExpr::Not), SqlExpr::Not);
    result.absorb(operand);
    return result;
}

SqlExpr ExpressionTranslator::predicate()
{
    // EXISTS counts only when a parenthesis follows; the two next() calls consume EXISTS and the
    // parenthesis.
    if (m_cursor.atWord("EXISTS") && m_cursor.atSymbol("(", 1)) {
        m_cursor.next();
        m_cursor.next();
        const QString subquery = m_queries.select();
        m_cursor.expectRightParenthesis();
        return makeCondition(QStringLiteral("EXISTS (") + subquery + QLatin1Char(')'), SqlExpr::Predicate);
    }

    // The left side is read at additive level, so in a + b = c the sum is what gets compared.
    SqlExpr left = additive();
    if (isComparison(m_cursor.peek()))
        return comparison(left);

    if (m_cursor.acceptWord("IS")) {
        requireValue(left);
        const bool negated = m_cursor.acceptWord("NOT");
        m_cursor.expectWord("NULL", 908, "missing NULL keyword");
        SqlExpr result = makeCondition(left.sql + (negated ? QLatin1String(" IS NOT NULL")
                                                                         : QLatin1String(" IS NULL")),
                                                     SqlExpr::Predicate);
        result.absorb(left);
        return result;
    }

    // A NOT after the left value is consumed only before IN, LIKE or BETWEEN; otherwise it stays
    // at the cursor.
    const bool negated = m_cursor.atWord("NOT") &&
                         (m_cursor.atWord("IN", 1) || m_cursor.atWord("LIKE", 1) || m_cursor.atWord("BETWEEN", 1));
    if (negated)
        m_cursor.next();
    const QString notText = negated ? QStringLiteral(" NOT") : QString();

    if (m_cursor.acceptWord("LIKE")) {
        requireValue(left);
        const SqlExpr pattern = expression();
        SqlExpr result = makeCondition(left.sql + notText + QLatin1String(" LIKE ") + pattern.sql,
                                                     SqlExpr::Predicate);
        result.absorb(left);
        result.absorb(pattern);
        if (m_cursor.acceptWord("ESCAPE")) {
            const SqlExpr escape = expression();
            result.sql += QLatin1String(" ESCAPE ") + escape.sql;
            result.absorb(escape);
        }
        return result;
    }
    if (m_cursor.acceptWord("BETWEEN")) {
        requireValue(left);
        SqlExpr low = expression();
        m_cursor.expectWord("AND", 905, "missing keyword");
        SqlExpr high = expression();
        compared(left, low);
        compared(left, high);
        const QString lowSide = ordered(left, QStringLiteral(">="), low);
        const QString highSide = ordered(left, QStringLiteral("<="), high);
        // Numbers that may be kept as text are ordered through their decimal values.
        const bool byValue = lowSide.startsWith(QLatin1String(SqlFunction::Compare))
                             || highSide.startsWith(QLatin1String(SqlFunction::Compare));
        const QString sql = byValue ? (negated ? QLatin1String("NOT (") : QLatin1String("(")) + lowSide +
                                          QLatin1String(" AND ") + highSide + QLatin1Char(')')
                                    : left.sql + notText + QLatin1String(" BETWEEN ") + low.sql + QLatin1String(" AND ") +
                                          high.sql;
        SqlExpr result = makeCondition(sql, byValue && negated ? SqlExpr::Not : SqlExpr::Predicate);
        result.absorb(left);
        result.absorb(low);
        result.absorb(high);
        return result;
    }
    if (m_cursor.acceptWord("IN"))
        return inPredicate(left, negated);
    // A value with no predicate after it comes back as a Value; condition() or an enclosing AND,
    // OR or NOT rejects it where a condition is required.
    return left;
}

SqlExpr ExpressionTranslator::comparison(SqlExpr left)
{
    QString op = m_cursor.next().text;
    if (op == QLatin1String("!=") || op == QLatin1String("^="))
        op = QStringLiteral("<>");
    // ANY, SOME and ALL comparisons go to unimplemented().
    if (m_cursor.atWord("ANY") || m_cursor.atWord("SOME") || m_cursor.atWord("ALL"))
        m_cursor.unimplemented();
    SqlExpr right = additive();
    requireValue(left);
    requireValue(right);
    compared(left, right);

    SqlExpr result = makeCondition(ordered(left, op, right), SqlExpr::Predicate);
    // When exactly one side is ROWNUM and the other is a number literal or a bind with no ROWNUM
    // inside, the comparison becomes a RownumCondition with ROWNUM on the left. For example 10 >=
    // ROWNUM gives op <= and limit 10. Such a result absorbs neither side, so it carries no
    // misplaced mark of its own.
    if (left.isRownum != right.isRownum) {
        const SqlExpr &limit = left.isRownum ? right : left;
        if ((limit.numberLiteral || limit.isBind) && !limit.misplacedRownum) {
            result.rownum = RownumCondition{left.isRownum ? op : mirrored(op), limit.sql, limit.numberLiteral};
            return result;
        }
    }
    result.absorb(left);
    result.absorb(right);
    return result;
}

// `left op right`. SQLite orders its integers and doubles as numbers, but a
// number kept as text after them all: an order between numbers that may be
// kept so is asked of their decimal values. Equality needs no help, each
// number having one form.
QString ExpressionTranslator::ordered(const SqlExpr &left, const QString &op, const SqlExpr &right)
{
    // "numbers" means at least one side is Number and neither side is Date. For example price <
    // 10, where price may be exact text, becomes Compare(price, 10) < 0.
    const bool numbers = (left.type == ColumnKind::Number || right.type == ColumnKind::Number)
                         && left.type != ColumnKind::Date && right.type != ColumnKind::Date;
    if (op == QLatin1String("=") || op == QLatin1String("<>") || !numbers || !(left.exactDigits || right.exactDigits))
        return left.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + right.sql;
    return QLatin1String(SqlFunction::Compare) + QLatin1Char('(') + left.sql + QLatin1String(", ") + right.sql +
           QLatin1String(") ") + op + QLatin1String(" 0");
}

// Two values about to be compared, as Oracle compares them: a text with a
// number as numbers, a text with a date as dates (the text is converted).
// Where a side's type is known only when the statement runs, a literal text
// is read by its look: a date in the default format when the other side
// turns out to be a date; one that is no number fails against a number.
void ExpressionTranslator::compared(SqlExpr &left, SqlExpr &right)
{
    // Binds are noted first, against the other side's type as it is before any conversion below
    // changes it.
    noteBindAgainst(left, right.type);
    noteBindAgainst(right, left.type);
    compareBlankPadded(left, right);
    const auto convertible = [](ColumnKind type) { return type == ColumnKind::Number || type == ColumnKind::Date; };
    // Only one side is converted: a text meeting a number or a date takes the other side's type,
    // so qty = '5' turns '5' into the number literal 5.
    if (isTextKind(left.type) && convertible(right.type)) {
        left = converted(left, right.type);
    } else if (isTextKind(right.type) && convertible(left.type)) {
        right = converted(right, left.type);
    } else if (left.type == ColumnKind::Expression || right.type == ColumnKind::Expression) {
        compareAsDate(left, right);
        compareAsDate(right, left);
        compareWithText(left, right);
        compareWithText(right, left);
    }
}

// A CHAR column compares with a text literal or another CHAR as if the
// shorter were padded with blanks ('KG ' = 'KG'); with a VARCHAR2 or a bind it
// compares as it is.
void ExpressionTranslator::compareBlankPadded(SqlExpr &left, SqlExpr &right)
{
    // Two CHAR values are both right-trimmed. A CHAR meeting a text literal has the literal's
    // trailing blanks cut and then padded to the column length, so for CHAR(3) both 'KG' and 'KG
    // ' become 'KG '. Length is counted in code points through toUcs4, and a literal longer than
    // the column is trimmed but not padded.
    if (left.blankPaddedLength == 0 && right.blankPaddedLength == 0)
        return;
    if (left.blankPaddedLength > 0 && right.blankPaddedLength > 0) {
        left.sql = QStringLiteral("rtrim(%1, ' ')").arg(left.sql);
        right.sql = QStringLiteral("rtrim(%1, ' ')").arg(right.sql);
        return;
    }
    const SqlExpr &column = left.blankPaddedLength > 0 ? left : right;
    SqlExpr &literal = left.blankPaddedLength > 0 ? right : left;
    if (!literal.stringLiteral)
        return;
    QString text = *literal.stringLiteral;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const qsizetype characters = text.toUcs4().size();
    if (characters < column.blankPaddedLength)
        text += QString(column.blankPaddedLength - characters, QLatin1Char(' '));
    literal.sql = core::sqlStringLiteral(text);
}

// Oracle's CASE, COALESCE and set operators take values of one type group
// only (the texts, the numbers, the dates): another is ORA-00932.
void ExpressionTranslator::requireSameGroup(ColumnKind expected, const SqlExpr &value) const
{
    // Unknown on either side passes, and every text kind counts as one group. Number expected with
    // Date given fails with "inconsistent datatypes: expected NUMBER got DATE".
    if (expected == ColumnKind::Expression || value.type == ColumnKind::Expression || value.type == expected
        || (isTextKind(expected) && isTextKind(value.type)))
        return;
    m_cursor.failText(932, QStringLiteral("inconsistent datatypes: expected %1 got %2")
                               .arg(QLatin1String(oracleTypeName(expected)), QLatin1String(oracleTypeName(value.type))));
}

// A bind whose type is not known yet meets a value of a known type: when
// its value turns out to be of another type, the statement is translated
// again for it.
void ExpressionTranslator::noteBindAgainst(const SqlExpr &value, ColumnKind other)
{
    // Only binds of unknown type are recorded, and only against a known type.
    if (value.isBind && value.type == ColumnKind::Expression && other != ColumnKind::Expression)
        m_cursor.noteBindTypeMatters(value.sql, other);
}

// A value converted to a number, a date or a text as Oracle converts one
// implicitly (a literal text that is a number becomes that number).
SqlExpr ExpressionTranslator::converted(const SqlExpr &value, ColumnKind type)
{
    noteBindAgainst(value, type);
    // Nothing is done when the types already agree or either one is unknown.
    if (value.type == type || value.type == ColumnKind::Expression || type == ColumnKind::Expression)
        return value;
    // Number and Date never convert into each other: since neither is a text kind,
    // requireSameGroup always raises ORA-00932 here.
    if ((type == ColumnKind::Number && value.type == ColumnKind::Date)
        || (type == ColumnKind::Date && value.type == ColumnKind::Number))
        requireSameGroup(type, value);
    // A text literal that parses as a number is folded during translation, so '12' becomes the
    // number literal 12 written by numberSql.
    if (type == ColumnKind::Number && value.stringLiteral) {
        if (const std::optional<OracleNumber> number = OracleNumber::parse(*value.stringLiteral)) {
            SqlExpr literal = makeValue(numberSql(*number));
            literal.numberLiteral = number->toDouble();
            literal.type = type;
            return literal;
        }
    }
    // Anything else is wrapped in the matching conversion function. Text results are marked so
    // that argument() does not wrap them in KnownText again.
    const char *function = type == ColumnKind::Number ? SqlFunction::ToNumber
                           : type == ColumnKind::Date ? SqlFunction::ToDate
                                                      : SqlFunction::ToChar;
    SqlExpr result = call(QLatin1String(function), {value});
    result.type = isTextKind(type) ? ColumnKind::Text : type;
    result.markedText = isTextKind(type);
    return result;
}

// Oracle reads a text compared with a date in its date format: a literal that
// looks like one is read as a date when the other side turns out to be a date.
void ExpressionTranslator::compareAsDate(SqlExpr &text, const SqlExpr &other)
{
    static const QRegularExpression dateText(
        QStringLiteral("^\\s*\\d{1,2}/\\d{1,2}/\\d{4}(\\s+\\d{1,2}:\\d{1,2}(:\\d{1,2})?)?\\s*$"));
    // Applies only when the text is a literal and the other side is neither a literal nor of known
    // type. The pattern accepts one or two digit day and month, a four digit year and an optional
    // time; DateIfDate then decides when the statement runs.
    if (!text.stringLiteral || other.stringLiteral || other.numberLiteral || other.type != ColumnKind::Expression ||
        !dateText.match(*text.stringLiteral).hasMatch())
        return;
    text.sql = QLatin1String(SqlFunction::DateIfDate) + QLatin1Char('(') + text.sql + QLatin1String(", ") + other.sql +
               QLatin1Char(')');
}

// A text literal that is not a number compared with a number is an error in
// Oracle (ORA-01722), where SQLite would quietly order numbers before texts:
// the other side is checked when the statement runs.
void ExpressionTranslator::compareWithText(SqlExpr &other, const SqlExpr &text)
{
    // Skipped when the text parses as a number, or when compareAsDate has already wrapped it in
    // DateIfDate. That is why compared() runs compareAsDate before compareWithText.
    if (!text.stringLiteral || other.stringLiteral || other.numberLiteral || other.type != ColumnKind::Expression
        || text.sql.startsWith(QLatin1String(SqlFunction::DateIfDate))
        || OracleNumber::parse(*text.stringLiteral))
        return;
    other.sql = QLatin1String(SqlFunction::TextOperand) + QLatin1Char('(') + other.sql + QLatin1Char(')');
}

SqlExpr ExpressionTranslator::inPredicate(SqlExpr left, bool negated)
{
    // An outer-joined column as the IN operand is refused with ORA-01719.
    if (!left.outerJoined.isEmpty())
        m_cursor.fail(1719, "outer join operator (+) not allowed in operand of OR or IN");
    m_cursor.expectLeftParenthesis();
    SqlExpr result = makeCondition(QString(), SqlExpr::Predicate);
    QString list;
    if (m_cursor.atWord("SELECT") || m_cursor.atWord("WITH")) {
        // A condition in front of IN (SELECT ...) is refused with ORA-00907.
        if (left.form == SqlExpr::Form::Condition)
            m_cursor.fail(907, "missing right parenthesis");
        list = m_queries.select();
    } else {
        requireValue(left);
        std::vector<SqlExpr> items;
        do {
            items.push_back(expression());
            if (!items.back().outerJoined.isEmpty())
                m_cursor.fail(1719, "outer join operator (+) not allowed in operand of OR or IN");
            result.absorb(items.back());
        } while (m_cursor.acceptSymbol(","));
        // Each item is compared with the value as `=` compares them; a value
        // converted for one item is converted once for all.
        QStringList texts;
        // compared() may rewrite both left and each item, so the texts are collected only after
        // every comparison, and result.sql uses the left as it stands after the last one.
        for (SqlExpr &item : items)
            compared(left, item);
        for (const SqlExpr &item : items)
            texts << item.sql;
        list = texts.join(QLatin1String(", "));
    }
    m_cursor.expectRightParenthesis();
    result.sql = left.sql + (negated ? QLatin1String(" NOT IN (") : QLatin1String(" IN (")) + list + QLatin1Char(')');
    result.absorb(left);
    return result;
}

// One call for a chain of ||, in calls of at most 100 arguments each (SQLite
// takes no more than 127), nested only where the chain is longer.
QString ExpressionTranslator::concatenation(const QStringList &parts)
{
    // For example, 250 parts first become three calls of 100, 100 and 50 arguments, and one outer
    // call then takes those three. With 201 parts the third chunk holds a single part, which is
    // passed bare rather than as a one-argument call.
    constexpr int MaxArguments = 100;
    QStringList arguments = parts;
    while (arguments.size() > MaxArguments) {
        QStringList calls;
        for (int i = 0; i < arguments.size(); i += MaxArguments) {
            const QStringList chunk = arguments.mid(i, MaxArguments);
            calls << (chunk.size() == 1 ? chunk.first()
                                        : QLatin1String(SqlFunction::Concat) + QLatin1Char('(') +
                                              chunk.join(QLatin1String(", ")) + QLatin1Char(')'));
        }
        arguments = calls;
    }
    return QLatin1String(SqlFunction::Concat) + QLatin1Char('(') + arguments.join(QLatin1String(", ")) + QLatin1Char(')');
}

// `left` op `right` for + - * /: a pair is one call of the operator's
// function; a longer chain of one precedence is one call of the chain
// function (in calls of at most 101 arguments), so the SQL nests no deeper
// than the expression.
SqlExpr ExpressionTranslator::chained(SqlExpr left, const QString &op, const SqlExpr &right)
{
    // chainParts alternate operand, quoted operator and operand, so at(1) is the chain's first
    // operator. 101 arguments hold a first operand plus 50 operator and operand pairs.
    constexpr int MaxArguments = 101;
    SqlExpr result = makeValue(QString());
    result.absorb(left);
    result.absorb(right);
    const bool additiveOp = op == QLatin1String("+") || op == QLatin1String("-");
    // The new pair extends left's chain only when left's operators have the same precedence as op.
    // a - b + c gives Arithmetic(a, '-', b, '+', c), while a * b + c gives Add(Multiply(a, b), c),
    // because the product enters as one argument.
    const bool sameLevel = !left.chainParts.isEmpty()
                           && (left.chainParts.at(1) == QLatin1String("'+'") || left.chainParts.at(1) == QLatin1String("'-'"))
                                  == additiveOp;
    if (sameLevel && left.chainParts.size() + 2 <= MaxArguments)
        result.chainParts = left.chainParts;
    else
        result.chainParts = QStringList{argument(left)};
    result.chainParts << core::sqlStringLiteral(op) << argument(right);
    result.type = arithmeticType(left.type, op, right.type);
    // Every non-date result is flagged as possibly exact, whatever its operands were.
    result.exactDigits = result.type != ColumnKind::Date;
    // When either operand has binaryDouble set and the result is a number, the pair goes through
    // BinaryArithmetic and chainParts is cleared, so a following operator starts a new chain.
    if ((left.binaryDouble || right.binaryDouble) && result.type == ColumnKind::Number) {
        result.sql = QLatin1String(SqlFunction::BinaryArithmetic) + QLatin1Char('(') + argument(left) + QLatin1String(", ") +
                     core::sqlStringLiteral(op) + QLatin1String(", ") + argument(right) + QLatin1Char(')');
        result.chainParts.clear();
        result.binaryDouble = true;
        result.exactDigits = false;
        return result;
    }
    if (result.chainParts.size() == 3) {
        const char *function = op == QLatin1String("+")   ? SqlFunction::Add
                               : op == QLatin1String("-") ? SqlFunction::Subtract
                               : op == QLatin1String("*") ? SqlFunction::Multiply
                                                          : SqlFunction::Divide;
        result.sql = QLatin1String(function) + QLatin1Char('(') + result.chainParts.at(0) + QLatin1String(", ") +
                     result.chainParts.at(2) + QLatin1Char(')');
    } else {
        result.sql = QLatin1String(SqlFunction::Arithmetic) + QLatin1Char('(') + result.chainParts.join(QLatin1String(", ")) +
                     QLatin1Char(')');
    }
    return result;
}

SqlExpr ExpressionTranslator::additive()
{
    SqlExpr left = multiplicative();
    // +, - and || share one loop, so a mix of them is applied left to right.
    while (m_cursor.atSymbol("+") || m_cursor.atSymbol("-") || m_cursor.atSymbol("||")) {
        const QString op = m_cursor.next().text;
        const SqlExpr right = multiplicative();
        // An interval on either side goes to movedByInterval; its result becomes left and the loop
        // continues without the checks below.
        if (left.interval || right.interval) {
            left = movedByInterval(left, op, right);
            continue;
        }
        requireValue(left);
        requireValue(right);
        SqlExpr result;
        result.absorb(left);
        result.absorb(right);
        if (op == QLatin1String("||")) {
            // Concatenation keeps its parts flat: a || b || c becomes one Concat call of three
            // arguments, nested only beyond 100 parts.
            result.concatParts = left.concatParts.isEmpty() ? QStringList{argument(left)} : left.concatParts;
            result.concatParts << argument(right);
            result.sql = concatenation(result.concatParts);
            result.type = ColumnKind::Text;
            result.markedText = true;
        } else {
            result = chained(left, op, right);
        }
        left = result;
    }
    // An interval left over once the loop ends is not a value this translator supports.
    if (left.interval)
        m_cursor.unimplemented(); // an interval as a value of its own
    return left;
}

// A date moved by an interval: date + interval, interval + date, date - interval.
SqlExpr ExpressionTranslator::movedByInterval(const SqlExpr &left, const QString &op, const SqlExpr &right)
{
    // Interval plus interval, || with an interval, and interval minus anything are refused.
    if ((left.interval && right.interval) || op == QLatin1String("||") || (left.interval && op == QLatin1String("-")))
        m_cursor.unimplemented(); // arithmetic of intervals
    const SqlExpr &date = left.interval ? right : left;
    const IntervalValue &interval = left.interval ? *left.interval : *right.interval;
    requireValue(date);
    // The other side must be a Date or of unknown type; a number or a text gives ORA-30081.
    if (date.type == ColumnKind::Number || isTextKind(date.type))
        m_cursor.fail(30081, "invalid data type for datetime/interval arithmetic");
    // Subtracting negates both parts of the interval, so date - an interval of 2 months calls
    // AddInterval(date, -2, -seconds). The seconds are printed with 17 significant digits to keep
    // the double's value.
    const int sign = op == QLatin1String("-") ? -1 : 1;
    SqlExpr result = call(QLatin1String(SqlFunction::AddInterval),
                          {date, makeValue(QString::number(sign * interval.months)),
                           makeValue(QString::number(sign * interval.seconds, 'g', 17))});
    result.type = ColumnKind::Date;
    return result;
}

SqlExpr ExpressionTranslator::multiplicative()
{
    SqlExpr left = unary();
    while (m_cursor.atSymbol("*") || m_cursor.atSymbol("/")) {
        const QString op = m_cursor.next().text;
        const SqlExpr right = unary();
        if (left.interval || right.interval)
            m_cursor.unimplemented(); // arithmetic of intervals
        requireValue(left);
        requireValue(right);
        left = chained(left, op, right);
    }
    return left;
}

SqlExpr ExpressionTranslator::unary()
{
    if (!m_cursor.atSymbol("+") && !m_cursor.atSymbol("-"))
        return primary();
    const TokenCursor::Nesting nesting(m_cursor);
    if (m_cursor.acceptSymbol("+")) {
        const SqlExpr operand = unary();
        requireValue(operand);
        return operand;
    }
    m_cursor.next(); // the minus
    SqlExpr operand = unary();
    requireValue(operand);
    if (operand.interval)
        m_cursor.unimplemented(); // arithmetic of intervals
    if (operand.numberLiteral) {
        operand.numberLiteral = -*operand.numberLiteral;
        // Negating a literal flips a leading minus in its text instead of calling Negate, so - 5
        // gives -5 and - -5 gives 5.
        operand.sql = operand.sql.startsWith(QLatin1Char('-')) ? operand.sql.mid(1) : QLatin1Char('-') + operand.sql;
        return operand;
    }
    SqlExpr result = makeValue(QLatin1String(SqlFunction::Negate) + QLatin1Char('(') + argument(operand) + QLatin1Char(')'));
    result.absorb(operand);
    // Negation of a known type gives Number; an unknown type stays unknown.
    result.type = operand.type == ColumnKind::Expression ? ColumnKind::Expression : ColumnKind::Number;
    return result;
}

SqlExpr ExpressionTranslator::primary()
{
    const TokenCursor::Nesting nesting(m_cursor);
    const Token &token = m_cursor.peek();
    switch (token.type) {
    case TokenType::Number: {
        const QString text = m_cursor.next().text;
        const std::optional<OracleNumber> number = OracleNumber::parse(text);
        // fail does not return, so the lines below can rely on number holding a value.
        if (!number)
            m_cursor.fail(1722, "invalid number");
        SqlExpr result = makeValue(numberSql(*number));
        result.numberLiteral = number->toDouble();
        // Only literals that are neither 64-bit integers nor representable as doubles are flagged;
        // these are the ones numberSql writes as marked text.
        result.exactDigits = !number->fitsDouble() && !number->toInteger();
        result.type = ColumnKind::Number;
        return result;
    }
    case TokenType::String: {
        const QString text = m_cursor.next().text;
        if (text.isEmpty())
            return makeValue(QStringLiteral("NULL")); // '' is NULL in Oracle
        SqlExpr result = makeValue(core::sqlStringLiteral(text));
        result.stringLiteral = text;
        result.type = ColumnKind::Text;
        return result;
    }
    case TokenType::Bind: {
        const QString name = m_cursor.next().text;
        m_cursor.addBind(name);
        SqlExpr result = makeValue(QLatin1Char(':') + name);
        result.isBind = true;
        // The bind takes whatever type the cursor knows for it so far; noteBindAgainst records
        // when that type turns out to matter.
        result.type = m_cursor.bindType(result.sql);
        return result;
    }
    case TokenType::QuotedName:
        return identifier();
    case TokenType::Word:
        if (m_cursor.acceptWord("NULL"))
            return makeValue(QStringLiteral("NULL"));
        if (token.isWord("CASE"))
            return caseExpression();
        // DATE and INTERVAL count as literals only when a string follows; otherwise they are read
        // as identifiers.
        if (token.isWord("DATE") && m_cursor.peek(1).type == TokenType::String)
            return dateLiteral();
        if (token.isWord("INTERVAL") && m_cursor.peek(1).type == TokenType::String) {
            m_cursor.next();
            SqlExpr interval;
            interval.interval = readIntervalLiteral(m_cursor);
            return interval;
        }
        return identifier();
    case TokenType::Symbol:
        if (token.isSymbol("("))
            return parenthesized();
        break;
    default:
        break;
    }
    // Any other token, such as ")" or the end of input, is ORA-00936.
    m_cursor.fail(936, "missing expression");
}

SqlExpr ExpressionTranslator::parenthesized()
{
    m_cursor.next();
    if (m_cursor.atWord("SELECT") || m_cursor.atWord("WITH")) {
        const QString subquery = m_queries.select();
        m_cursor.expectRightParenthesis();
        const ColumnSet &columns = m_queries.lastColumns();
        // A subquery whose known column list has more than one column gives ORA-00913.
        if (columns.known && columns.columns.size() > 1)
            m_cursor.fail(913, "too many values");
        // A query of one column gives one value: a second row is ORA-01427
        // when it comes (two rows are fetched at most).
        const bool single = columns.known && columns.columns.size() == 1;
        // For exactly one known column, SingleRow runs over at most two rows, which is enough to
        // tell one row from many. An unknown column list is used as a plain parenthesized
        // subquery.
        SqlExpr result = makeValue(single ? QStringLiteral("(WITH \"ora$row\"(v) AS (%1) SELECT %2(v) FROM "
                                                          "(SELECT v FROM \"ora$row\" LIMIT 2))")
                                                .arg(subquery, QLatin1String(SqlAggregate::SingleRow))
                                          : QLatin1Char('(') + subquery + QLatin1Char(')'));
        if (columns.known && !columns.columns.empty())
            result.type = columns.columns.front().kind;
        // A subquery value is flagged as possibly exact unless it is a date or a text; an unknown
        // type counts as possibly exact.
        result.exactDigits = result.type != ColumnKind::Date && !isTextKind(result.type);
        return result;
    }
    SqlExpr first = orCondition();
    // A comma after the first item makes a row value (a, b, ...) of form List; every item after
    // the first must be a value.
    if (m_cursor.atSymbol(",")) {
        requireValue(first);
        SqlExpr list;
        list.form = SqlExpr::Form::List;
        list.absorb(first);
        QStringList items{first.sql};
        while (m_cursor.acceptSymbol(",")) {
            const SqlExpr item = expression();
            items << item.sql;
            list.absorb(item);
        }
        m_cursor.expectRightParenthesis();
        list.sql = QLatin1Char('(') + items.join(QLatin1String(", ")) + QLatin1Char(')');
        return list;
    }
    m_cursor.expectRightParenthesis();
    // The column uses of the whole are folded into a single entry. Clearing the chain parts makes
    // the parentheses end a chain, so (a + b) + c nests as Add((Add(a, b)), c).
    if (first.ownColumn || !first.columnUses.empty()) {
        first.columnUses = {std::make_shared<const ColumnUse>(first.columnUse())};
        first.ownColumn = false;
    }
    first.sql = QLatin1Char('(') + first.sql + QLatin1Char(')');
    first.level = SqlExpr::Primary;
    first.concatParts.clear();
    first.chainParts.clear();
    first.columnName.clear();
    first.reportedName.clear();
    return first;
}

SqlExpr ExpressionTranslator::caseExpression()
{
    m_cursor.next();
    SqlExpr result;
    QString sql = QStringLiteral("CASE");
    // A CASE is simple when the word after CASE is not WHEN.
    const bool simple = !m_cursor.atWord("WHEN");
    // The operand and the values it is compared with, and the results, are
    // each of one type group: Oracle converts none of them.
    SqlExpr operand;
    if (simple) {
        operand = expression();
        sql += QLatin1Char(' ') + operand.sql;
        result.absorb(operand);
    }
    if (!m_cursor.atWord("WHEN"))
        m_cursor.fail(905, "missing keyword");
    while (m_cursor.acceptWord("WHEN")) {
        SqlExpr when = simple ? expression() : condition();
        if (simple) {
            requireSameGroup(operand.type, when);
            SqlExpr side = operand;
            // The blank-padding rule works on a copy of the operand, so only the WHEN value's SQL
            // changes (for example a literal padded to the CHAR length); the operand's text has
            // already been written.
            compareBlankPadded(side, when);
        }
        m_cursor.expectWord("THEN", 905, "missing keyword");
        const SqlExpr then = expression();
        requireSameGroup(result.type, then);
        sql += QLatin1String(" WHEN ") + when.sql + QLatin1String(" THEN ") + then.sql;
        result.absorb(when);
        result.absorb(then);
        // The first THEN or ELSE of known type fixes the result type, and every later result must
        // be in its group.
        if (result.type == ColumnKind::Expression)
            result.type = then.type;
    }
    if (m_cursor.acceptWord("ELSE")) {
        const SqlExpr otherwise = expression();
        requireSameGroup(result.type, otherwise);
        sql += QLatin1String(" ELSE ") + otherwise.sql;
        result.absorb(otherwise);
        if (result.type == ColumnKind::Expression)
            result.type = otherwise.type;
    }
    m_cursor.expectWord("END", 905, "missing keyword");
    result.sql = sql + QLatin1String(" END");
    return result;
}

// DATE 'YYYY-MM-DD'
SqlExpr ExpressionTranslator::dateLiteral()
{
    m_cursor.next();
    const QString text = m_cursor.next().text.trimmed();
    // Only yyyy-MM-dd is accepted, after trimming; anything else is ORA-01861. The value is stored
    // as ISO text at midnight UTC.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        m_cursor.fail(1861, "literal does not match format string");
    SqlExpr result = makeValue(core::sqlStringLiteral(toIsoDateText(QDateTime(date, QTime(0, 0), Qt::UTC))));
    result.type = ColumnKind::Date;
    return result;
}

SqlExpr ExpressionTranslator::identifier()
{
    QStringList parts;
    bool quoted = m_cursor.peek().type == TokenType::QuotedName;
    const bool firstQuoted = quoted;
    parts << m_cursor.next().text;
    // Dotted parts are read while each dot is followed by a word or a quoted name. quoted records
    // whether any part was quoted, firstQuoted only whether the first was.
    while (m_cursor.atSymbol(".") &&
           (m_cursor.peek(1).type == TokenType::Word || m_cursor.peek(1).type == TokenType::QuotedName)) {
        m_cursor.next();
        quoted = quoted || m_cursor.peek().type == TokenType::QuotedName;
        parts << m_cursor.next().text;
    }
    // alias.* inside an expression is ORA-00936.
    if (m_cursor.atSymbol(".") && m_cursor.atSymbol("*", 1))
        m_cursor.fail(936, "missing expression");

    static const QStringList pseudoColumns = {QStringLiteral("SYSDATE"), QStringLiteral("USER"),
                                              QStringLiteral("ROWNUM"),  QStringLiteral("ROWID"),
                                              QStringLiteral("LEVEL"),   QStringLiteral("UID"),
                                              QStringLiteral("CURRENT_DATE")};
    const QString &last = parts.last();
    const bool word = parts.size() == 1 && !firstQuoted;
    // A single unquoted reserved word cannot be an expression unless it is one of the
    // pseudo-columns.
    if (word && isReservedWord(last) && !pseudoColumns.contains(last))
        m_cursor.fail(936, "missing expression");

    // "(+)" right after a name is the outer join mark; it is told apart from a call by looking
    // three tokens ahead.
    const bool outerJoinMark = m_cursor.atSymbol("(") && m_cursor.atSymbol("+", 1) && m_cursor.atSymbol(")", 2);
    if (m_cursor.atSymbol("(") && !outerJoinMark)
        return functionCall(parts, quoted);
    if (outerJoinMark) {
        // The mark is allowed only while m_clause is Where; the three next() calls consume "(",
        // "+" and ")".
        if (m_clause != Clause::Where)
            m_cursor.fail(30563, "outer join operator (+) is not allowed here");
        m_cursor.next();
        m_cursor.next();
        m_cursor.next();
    }

    if (!outerJoinMark) {
        if (word && pseudoColumns.contains(last))
            return pseudoColumn(last);
        if ((parts.size() == 2 || parts.size() == 3) && !quoted &&
            (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL"))) {
            const QString sequence = parts.mid(0, parts.size() - 1).join(QLatin1Char('.'));
            // The row's expressions are evaluated left to right: the first
            // NEXTVAL draws, later ones read the value drawn.
            const bool draws = last == QLatin1String("NEXTVAL") && !m_sequencesDrawn.contains(sequence.toUpper());
            if (draws)
                m_sequencesDrawn.insert(sequence.toUpper());
            SqlExpr result = makeValue(QLatin1String(draws ? SqlFunction::NextValue : SqlFunction::CurrentValue) +
                                       QLatin1Char('(') + core::sqlStringLiteral(sequence) + QLatin1Char(')'));
            result.reportedName = last;
            result.type = ColumnKind::Number;
            return result;
        }
        const QString qualified = parts.join(QLatin1Char('.'));
        // A name with no parentheses may still be a catalogue function called with no arguments.
        if (RoutineCatalog::hasFunction(qualified))
            return routineCall(qualified, {});
    }
    // More than three parts, or a pseudo-column that got here because it carries (+), is
    // ORA-00904.
    if (parts.size() > 3 || (word && pseudoColumns.contains(last)))
        m_cursor.failText(904, invalidIdentifierText(parts));

    SqlExpr result = columnReference(parts);
    if (outerJoinMark) {
        if (parts.size() == 1)
            m_cursor.unimplemented(); // the marked table must be named
        // parts has at least two entries here, so columnReference has put exactly one qualifier in
        // qualifiers, and that table is the one marked as outer-joined.
        result.outerJoined.insert(*result.qualifiers.constBegin());
    }
    return result;
}

SqlExpr ExpressionTranslator::pseudoColumn(const QString &word)
{
    SqlExpr result;
    result.reportedName = word;
    // The session's time zone is the database's: CURRENT_DATE is SYSDATE.
    if (word == QLatin1String("SYSDATE") || word == QLatin1String("CURRENT_DATE")) {
        result.sql = QLatin1String(SqlFunction::Sysdate) + QLatin1String("()");
        result.type = ColumnKind::Date;
    } else if (word == QLatin1String("USER")) {
        result.sql = QLatin1String(SqlFunction::User) + QLatin1String("()");
        result.type = ColumnKind::Text;
        result.markedText = true;
    } else if (word == QLatin1String("ROWID")) {
        result.sql = word;
    } else if (word == QLatin1String("ROWNUM") && m_clause == Clause::SelectList) {
        // In the select list ROWNUM becomes row_number() OVER the result rows. In WHERE it stays
        // ROWNUM for comparison() to turn into a limit.
        result.sql = QStringLiteral("row_number() OVER ()");
        result.type = ColumnKind::Number;
    } else if (word == QLatin1String("ROWNUM") && m_clause == Clause::Where) {
        result.sql = word;
        result.isRownum = true;
    } else {
        m_cursor.unimplemented(); // LEVEL, UID, ROWNUM outside SELECT and WHERE
    }
    return result;
}

// col, alias.col, schema.table.col: a schema table is known by its table name.
SqlExpr ExpressionTranslator::columnReference(const QStringList &parts)
{
    SqlExpr result;
    result.columnName = parts.last();
    const QueryTranslator::ColumnResolution column = m_queries.resolveColumn(parts);
    // Only Missing is an error. A resolved name without a declared column leaves the type unknown
    // and the number flags unset.
    if (column.state == QueryTranslator::ColumnResolution::Missing)
        m_cursor.failText(904, invalidIdentifierText(parts));
    if (const DeclaredColumn *declared = column.column) {
        result.type = declared->kind;
        result.blankPaddedLength = declared->blankPadded ? declared->size : 0;
        // NUMBER(p) up to 18 digits and NUMBER(p,s) up to 15 fit an integer or a double.
        result.binaryDouble = declared->binaryDouble;
        result.exactDigits = declared->exactDigits;
    }
    result.ownColumn = column.grouping;
    result.columnKey = column.key;
    if (parts.size() == 1) {
        // Only the part before the column name is kept as the qualifier, and it is recorded in
        // qualifiers for join handling.
        result.sql = sqliteName(parts[0]);
    } else {
        const QString &qualifier = parts[parts.size() - 2];
        result.sql = sqliteName(qualifier) + QLatin1Char('.') + sqliteName(parts.last());
        result.qualifiers.insert(qualifier);
    }
    return result;
}

SqlExpr ExpressionTranslator::functionCall(const QStringList &parts, bool quotedName)
{
    // The special forms are checked only for a single unquoted name; a quoted or dotted name goes
    // straight to the routine catalogue.
    if (parts.size() == 1 && !quotedName) {
        const QString &name = parts[0];
        if (name == QLatin1String("DECODE"))
            return decode();
        if (name == QLatin1String("NVL2"))
            return nvl2();
        if (name == QLatin1String("NVL"))
            return nvl();
        if (name == QLatin1String("COALESCE"))
            return coalesce();
        if (name == QLatin1String("TRIM"))
            return trim();
        if (name == QLatin1String("CAST"))
            return cast();
        if (name == QLatin1String("EXTRACT"))
            return extract();
        if (name == QLatin1String("LISTAGG"))
            return AnalyticTranslator(m_cursor, m_queries).listagg();
        if (AnalyticTranslator::isAnalyticFunction(name))
            return AnalyticTranslator(m_cursor, m_queries).function(name);
        if (name == QLatin1String("REGEXP_LIKE")) {
            // REGEXP_LIKE is translated like any other built-in but marked as a condition at
            // predicate level, so it can stand in WHERE.
            SqlExpr condition = builtinCall(name);
            condition.form = SqlExpr::Form::Condition;
            condition.level = SqlExpr::Predicate;
            return condition;
        }
        if (findOracleBuiltin(name))
            return builtinCall(name);
    }
    const QString qualified = parts.join(QLatin1Char('.'));
    if (!RoutineCatalog::hasFunction(qualified))
        m_cursor.failText(904, invalidIdentifierText(parts));
    return routineCall(qualified, argumentList());
}

SqlExpr ExpressionTranslator::builtinCall(const QString &name)
{
    const OracleBuiltin *builtin = findOracleBuiltin(name);
    SqlExpr result;
    if (builtin->aggregate) {
        m_cursor.expectLeftParenthesis();
        std::vector<SqlExpr> arguments;
        bool distinct = false;
        bool byKey = false;
        // COUNT(*) is written as count(*) with no argument. Other aggregates accept DISTINCT,
        // UNIQUE or ALL before exactly one expression.
        if (name == QLatin1String("COUNT") && m_cursor.atSymbol("*") && m_cursor.atSymbol(")", 1)) {
            m_cursor.next();
            m_cursor.next();
            result.sql = QStringLiteral("count(*)");
        } else {
            distinct = m_cursor.acceptWord("DISTINCT") || m_cursor.acceptWord("UNIQUE");
            if (!distinct)
                m_cursor.acceptWord("ALL");
            arguments.push_back(expression());
            const SqlExpr &argument = arguments.back();
            m_cursor.expectRightParenthesis();
            result.absorb(argument);
            result.columnUses.clear(); // the columns of an aggregate's argument need no grouping
            const bool extreme = name == QLatin1String("MIN") || name == QLatin1String("MAX");
            // For MAX(amount), where amount may be exact text, MAX runs over SortKey(amount), and
            // the result is wrapped in SortKeyNumber below.
            byKey = extreme && argument.exactDigits && argument.type != ColumnKind::Date && !isTextKind(argument.type);
            // The least or greatest of numbers that may be kept as text is taken of their sort keys.
            const QString value = byKey ? QLatin1String(SqlFunction::SortKey) + QLatin1Char('(') + argument.sql + QLatin1Char(')')
                                        : argument.sql;
            result.sql = QLatin1String(builtin->sqliteName) + QLatin1Char('(') +
                         (distinct ? QLatin1String("DISTINCT ") : QLatin1String()) + value + QLatin1Char(')');
            result.type = argument.type;
        }
        result.aggregate = true;
        // COUNT, SUM and AVG are Number whatever their argument; MIN and MAX keep their argument's
        // type.
        if (builtinResultType(name) != ColumnKind::Expression)
            result.type = builtinResultType(name);
        if (m_cursor.atWord("OVER")) {
            if (distinct)
                m_cursor.unimplemented(); // DISTINCT in a window
            // OVER turns the aggregate into an analytic call built from its SQL, its arguments and
            // its type; for COUNT(*) the argument list is empty.
            result = AnalyticTranslator(m_cursor, m_queries).windowed(result.sql, arguments, result.type);
        }
        if (byKey)
            result.sql = QLatin1String(SqlFunction::SortKeyNumber) + QLatin1Char('(') + result.sql + QLatin1Char(')');
    } else {
        const std::vector<SqlExpr> args = argumentList();
        // A negative maxArgs means there is no upper limit.
        if (static_cast<int>(args.size()) < builtin->minArgs)
            m_cursor.fail(938, "not enough arguments for function");
        if (builtin->maxArgs >= 0 && static_cast<int>(args.size()) > builtin->maxArgs)
            m_cursor.fail(939, "too many arguments for function");
        result = call(QLatin1String(builtin->sqliteName), args);
        result.type = builtinResultType(name);
        if (name == QLatin1String("ROUND") || name == QLatin1String("TRUNC")) {
            // Of a date a date, of anything else a number.
            const ColumnKind first = args.front().type;
            // ROUND of a Date stays a Date and ROUND('2.5') becomes a Number; an unknown argument
            // type stays unknown.
            result.type = first == ColumnKind::Date || first == ColumnKind::Expression ? first : ColumnKind::Number;
        } else if (result.type == ColumnKind::Expression) {
            result.type = firstKnownType(args);
        }
        // A text result is marked as known text only when the function's SQLite name starts with
        // ora_.
        result.markedText = result.type == ColumnKind::Text && QLatin1String(builtin->sqliteName).startsWith(QLatin1String("ora_"));
    }
    // Counts, lengths and positions are integers; other numbers may have any digits.
    static const QStringList integers = {QStringLiteral("COUNT"), QStringLiteral("LENGTH"), QStringLiteral("INSTR"),
                                         QStringLiteral("ASCII")};
    // COUNT, LENGTH, INSTR, ASCII and non-number results are never flagged as exact. Other number
    // results such as SUM or ABS are flagged, and MIN and MAX keep what their argument gave them
    // through absorb.
    if (result.type != ColumnKind::Number || integers.contains(name))
        result.exactDigits = false;
    else if (name != QLatin1String("MIN") && name != QLatin1String("MAX"))
        result.exactDigits = true;
    // OVER after a non-aggregate built-in, or KEEP after any built-in, is unimplemented; an
    // aggregate's OVER has already been consumed above.
    if (m_cursor.atWord("OVER") || m_cursor.atWord("KEEP"))
        m_cursor.unimplemented(); // analytic functions
    return result;
}

SqlExpr ExpressionTranslator::routineCall(const QString &qualifiedName, const std::vector<SqlExpr> &args)
{
    const int expected = RoutineCatalog::functionArgCount(qualifiedName);
    // A negative expected count accepts any number of arguments. For PKG.F, PLS-306 names only
    // 'F'.
    if (expected >= 0 && static_cast<int>(args.size()) != expected) {
        m_cursor.failText(6553, QStringLiteral("PLS-306: wrong number or types of arguments in call to '%1'")
                                    .arg(qualifiedName.section(QLatin1Char('.'), -1).toUpper()));
    }
    return call(RoutineCatalog::sqliteName(qualifiedName), args);
}

// DECODE(x, s1, r1, ..., default): NULL matches NULL, as in Oracle. The value
// and the searches are compared as the type of the first search.
SqlExpr ExpressionTranslator::decode()
{
    std::vector<SqlExpr> args = argumentList();
    if (args.size() < 3)
        m_cursor.fail(938, "not enough arguments for function");
    // args[0] is the value, the odd indexes are searches and the even indexes from 2 are results;
    // with an even count, the last argument is the default. The value and the searches after the
    // first are converted to the first search's type.
    const ColumnKind searchType = args[1].type;
    if (searchType != ColumnKind::Expression) {
        args[0] = converted(args[0], searchType);
        for (size_t i = 3; i + 1 < args.size(); i += 2)
            args[i] = converted(args[i], searchType);
    }
    for (size_t i = 1; i + 1 < args.size(); i += 2) {
        SqlExpr value = args[0];
        compareBlankPadded(value, args[i]);
    }
    // Every result is converted to the first one's type, a text when that is NULL.
    const ColumnKind resultType = args[2].sql == QLatin1String("NULL") ? ColumnKind::Text : args[2].type;
    // The step of 2 never reaches the odd last index of an even-sized list, so the default is
    // converted separately below.
    for (size_t i = 2; i < args.size(); i += 2)
        args[i] = converted(args[i], resultType);
    if (args.size() % 2 == 0)
        args.back() = converted(args.back(), resultType);
    SqlExpr result;
    QString sql = QStringLiteral("CASE");
    for (size_t i = 1; i + 1 < args.size(); i += 2)
        sql += QLatin1String(" WHEN ") + args[0].sql + QLatin1String(" IS ") + args[i].sql + QLatin1String(" THEN ") +
               args[i + 1].sql;
    if (args.size() % 2 == 0)
        sql += QLatin1String(" ELSE ") + args.back().sql;
    result.sql = sql + QLatin1String(" END");
    for (const SqlExpr &arg : args)
        result.absorb(arg);
    result.type = resultType;
    return result;
}

// NVL(a, b): b is converted to a's type, so a number with a text that is no
// number is ORA-01722 whatever a holds.
SqlExpr ExpressionTranslator::nvl()
{
    std::vector<SqlExpr> args = argumentList();
    if (args.size() < 2)
        m_cursor.fail(938, "not enough arguments for function");
    if (args.size() > 2)
        m_cursor.fail(939, "too many arguments for function");
    // NVL(number, 'abc') fails with ORA-01722 during translation, before any row is read.
    if (args[0].type == ColumnKind::Number && args[1].stringLiteral && !OracleNumber::parse(*args[1].stringLiteral))
        m_cursor.fail(1722, "invalid number");
    args[1] = converted(args[1], args[0].type);
    SqlExpr result = call(QStringLiteral("coalesce"), args);
    // The result takes a's type when it is known, otherwise b's.
    result.type = args[0].type != ColumnKind::Expression ? args[0].type : args[1].type;
    return result;
}

// COALESCE takes values of one type group only.
SqlExpr ExpressionTranslator::coalesce()
{
    const std::vector<SqlExpr> args = argumentList();
    if (args.size() < 2)
        m_cursor.fail(938, "not enough arguments for function");
    SqlExpr result = call(QStringLiteral("coalesce"), args);
    result.type = firstKnownType(args);
    for (const SqlExpr &arg : args)
        requireSameGroup(result.type, arg);
    return result;
}

SqlExpr ExpressionTranslator::nvl2()
{
    const std::vector<SqlExpr> args = argumentList();
    if (args.size() < 3)
        m_cursor.fail(938, "not enough arguments for function");
    if (args.size() > 3)
        m_cursor.fail(939, "too many arguments for function");
    // The third is converted to the second's type (a NULL stays NULL).
    const SqlExpr otherwise = converted(args[2], args[1].type);
    // The third argument has already been converted to the second's type.
    SqlExpr result = makeValue(QLatin1String("CASE WHEN ") + args[0].sql + QLatin1String(" IS NOT NULL THEN ") +
                           args[1].sql + QLatin1String(" ELSE ") + otherwise.sql + QLatin1String(" END"));
    for (const SqlExpr &arg : args)
        result.absorb(arg);
    result.type = args[1].type;
    return result;
}

// TRIM([LEADING|TRAILING|BOTH] [c] [FROM] s)
SqlExpr ExpressionTranslator::trim()
{
    m_cursor.expectLeftParenthesis();
    QString mode;
    // The mode reaches Trim as L, T or B. TRIM('x' FROM s) becomes Trim(s, 'B', 'x'), TRIM(LEADING
    // FROM s) becomes Trim(s, 'L', ' '), and TRIM(s) becomes Trim(s).
    if (m_cursor.acceptWord("LEADING"))
        mode = QStringLiteral("L");
    else if (m_cursor.acceptWord("TRAILING"))
        mode = QStringLiteral("T");
    else if (m_cursor.acceptWord("BOTH"))
        mode = QStringLiteral("B");
    std::optional<SqlExpr> character;
    SqlExpr source;
    if (!mode.isEmpty()) {
        if (!m_cursor.acceptWord("FROM")) {
            character = expression();
            m_cursor.expectWord("FROM", 905, "missing keyword");
        }
        source = expression();
    } else {
        source = expression();
        if (m_cursor.acceptWord("FROM")) {
            character = source;
            source = expression();
            mode = QStringLiteral("B");
        }
    }
    m_cursor.expectRightParenthesis();
    SqlExpr result = mode.isEmpty() ? call(QLatin1String(SqlFunction::Trim), {source})
                                    : call(QLatin1String(SqlFunction::Trim),
                                           {source, makeValue(core::sqlStringLiteral(mode)),
                                            character ? *character : makeValue(QStringLiteral("' '"))});
    result.type = ColumnKind::Text;
    result.markedText = true;
    return result;
}

// CAST(x AS type): numbers, texts and dates.
SqlExpr ExpressionTranslator::cast()
{
    m_cursor.expectLeftParenthesis();
    const SqlExpr operand = expression();
    m_cursor.expectWord("AS", 905, "missing keyword");
    const Token type = m_cursor.next();
    std::optional<int> scale;
    // Precision and length are skipped; only a number after a comma is kept, as the scale. For
    // NUMBER(10,2) the scale is 2.
    if (m_cursor.acceptSymbol("(")) {
        while (!m_cursor.atSymbol(")") && !m_cursor.atEnd()) {
            if (m_cursor.acceptSymbol(",") && m_cursor.peek().type == TokenType::Number)
                scale = m_cursor.peek().text.toInt();
            else
                m_cursor.next();
        }
        m_cursor.expectRightParenthesis();
    }
    m_cursor.expectRightParenthesis();

    static const QStringList numbers = {QStringLiteral("NUMBER"), QStringLiteral("DECIMAL"), QStringLiteral("NUMERIC"),
                                        QStringLiteral("FLOAT"), QStringLiteral("REAL")};
    static const QStringList integers = {QStringLiteral("INTEGER"), QStringLiteral("INT"), QStringLiteral("SMALLINT")};
    static const QStringList texts = {QStringLiteral("VARCHAR2"), QStringLiteral("VARCHAR"), QStringLiteral("CHAR"),
                                      QStringLiteral("NVARCHAR2"), QStringLiteral("NCHAR")};
    if (type.type != TokenType::Word)
        m_cursor.fail(902, "invalid datatype");
    SqlExpr result;
    if (texts.contains(type.text)) {
        result = call(QLatin1String(SqlFunction::ToChar), {operand});
        result.type = ColumnKind::Text;
        result.markedText = true;
        return result;
    }
    if (type.text == QLatin1String("DATE")) {
        result = call(QLatin1String(SqlFunction::ToDate), {operand});
        result.type = ColumnKind::Date;
        return result;
    }
    if (!integers.contains(type.text) && !numbers.contains(type.text))
        m_cursor.fail(902, "invalid datatype");
    result = call(QLatin1String(SqlFunction::ToNumber), {operand});
    // INTEGER, INT and SMALLINT round to 0 places, and a type with a scale rounds to that scale,
    // so CAST(x AS NUMBER(10,2)) becomes ROUND(ToNumber(x), 2).
    if (integers.contains(type.text) || scale) {
        result = call(QLatin1String(findOracleBuiltin(QStringLiteral("ROUND"))->sqliteName),
                      {result, makeValue(QString::number(scale.value_or(0)))});
    }
    result.type = ColumnKind::Number;
    return result;
}

// EXTRACT(YEAR|MONTH|DAY|HOUR|MINUTE|SECOND FROM date)
SqlExpr ExpressionTranslator::extract()
{
    m_cursor.expectLeftParenthesis();
    static const QStringList units = {QStringLiteral("YEAR"), QStringLiteral("MONTH"),  QStringLiteral("DAY"),
                                      QStringLiteral("HOUR"), QStringLiteral("MINUTE"), QStringLiteral("SECOND")};
    const Token unit = m_cursor.next();
    // A unit outside the list, or a token that is not a word, gives ORA-00907.
    if (unit.type != TokenType::Word || !units.contains(unit.text))
        m_cursor.fail(907, "missing right parenthesis");
    m_cursor.expectWord("FROM", 923, "FROM keyword not found where expected");
    const SqlExpr date = expression();
    m_cursor.expectRightParenthesis();
    SqlExpr result = call(QLatin1String(SqlFunction::Extract), {makeValue(core::sqlStringLiteral(unit.text)), date});
    result.type = ColumnKind::Number;
    return result;
}

std::vector<SqlExpr> ExpressionTranslator::argumentList()
{
    m_cursor.expectLeftParenthesis();
    std::vector<SqlExpr> args;
    // f() gives an empty list.
    if (m_cursor.acceptSymbol(")"))
        return args;
    do {
        args.push_back(expression());
    } while (m_cursor.acceptSymbol(","));
    m_cursor.expectRightParenthesis();
    return args;
}

SqlExpr ExpressionTranslator::call(const QString &function, const std::vector<SqlExpr> &args)
{
    SqlExpr result;
    QStringList texts;
    for (const SqlExpr &arg : args) {
        // Each argument goes through argument(), so text values get the KnownText wrapper, and its
        // facts are absorbed into the call.
        texts << argument(arg);
        result.absorb(arg);
    }
    result.sql = function + QLatin1Char('(') + texts.join(QLatin1String(", ")) + QLatin1Char(')');
    return result;
}

} // namespace oracle
