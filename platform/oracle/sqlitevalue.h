#pragma once

#include "oraclenumber.h"

#include <QSqlField>
#include <QVariant>

#include <optional>

struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_context;

namespace oracle {

// How the values of a result column are presented, from the type the column
// was declared with. Expression columns (no declared type) are typed by value.
enum class ColumnKind { Number, Text, Date, Clob, Blob, Expression };

// VARCHAR2 and CLOB: the kinds Oracle compares and converts as text.
inline bool isTextKind(ColumnKind kind) { return kind == ColumnKind::Text || kind == ColumnKind::Clob; }

ColumnKind columnKind(const char *declaredType);

// The parenthesised sizes of a declared type: "VARCHAR2(60)" is 60,
// "NUMBER(10,3)" 10 and 3, "NUMBER(5,-2)" 5 and -2; 0 where there are none.
struct TypeSizes
{
    int size = 0;
    int scale = 0;
    bool hasScale = false;
};
TypeSizes typeSizes(const QString &declaredType);

// Dates are held as ISO text. A text value known to be text (a VARCHAR2
// column, a literal, a text function's result) reaches a function with this
// subtype, so that it is never taken for a date however it looks.
inline constexpr unsigned int TextSubtype = 'T';
// A NUMBER travels through SQLite as an integer when it is whole and fits 64
// bits, as a double when it has at most 15 significant digits (the double
// gives those digits back), and otherwise as text: this mark, then the
// number as Oracle writes it. Each value has one form, so SQLite's `=`,
// GROUP BY and DISTINCT keep telling equal numbers from different ones.
inline constexpr char ExactNumberMark = '\x01';
bool isMarkedNumber(sqlite3_value *value);
// The number a SQLite value stands for: an integer, a double (to 15 digits)
// or a marked exact number; nothing for anything else.
std::optional<OracleNumber> storedNumber(sqlite3_value *value);
void setNumberResult(sqlite3_context *context, const OracleNumber &number);

// The external type codes of Oracle's call interface, as Qt's QOCI driver
// reports them in QSqlField::typeID(): callers tell large texts apart by them.
namespace OciType {
inline constexpr int Character = 1;
inline constexpr int Number = 2;
inline constexpr int Date = 12;
inline constexpr int Clob = 112;
inline constexpr int Blob = 113;
} // namespace OciType

// Oracle's view of a stored value: whole numbers as qlonglong when they fit,
// other numbers as double when it holds them exactly and as their exact text
// otherwise (so a caller prints every digit), dates as QDateTime, an empty
// text as NULL. `value` may be null only for a NULL of that kind.
QVariant readValue(sqlite3_value *value, ColumnKind kind);
bool isNullValue(sqlite3_value *value);

// The field of a result column of that kind; `current` is the column's value in
// the current row (null when there is none), which types an Expression column.
QSqlField describeColumn(const QString &name, ColumnKind kind, const char *declaredType, sqlite3_value *current);

// A value bound from Qt as Oracle would store it: an empty text or byte array
// is NULL, a whole double an integer, dates the ISO text 'YYYY-MM-DD
// HH:MM:SS'; with its Oracle type (Expression for NULL). A statement's
// values are worked out once when bound, not at every run.
class StoredValue
{
public:
    StoredValue() = default; // NULL
    explicit StoredValue(const QVariant &value);

    ColumnKind kind() const { return m_kind; }
    // Returns the SQLite result code of the bind.
    int bind(sqlite3_stmt *statement, int index) const;
    void setResult(sqlite3_context *context) const;

private:
    void setNumber(double number);

    enum Type { Null, Integer, Real, Text, Blob } m_type = Null;
    ColumnKind m_kind = ColumnKind::Expression;
    qint64 m_integer = 0;
    double m_real = 0;
    QByteArray m_bytes;
};

// StoredValue(value).bind() and setResult().
int bindValue(sqlite3_stmt *statement, int index, const QVariant &value);
void setResult(sqlite3_context *context, const QVariant &value);

} // namespace oracle
