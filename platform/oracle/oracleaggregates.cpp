/*
 * Runs two Oracle aggregates as SQLite aggregate callbacks: a single-row check that yields its one
 * value or ORA-01427, and LISTAGG, which collects each non-NULL row's text with copies of its sort
 * keys and joins them in key order in the final call. Each group's state lives on the heap behind
 * one pointer held in SQLite's aggregate context. The step call creates that state on first use,
 * and the final call takes it out and deletes it. KeptValue copies let argument values outlive the
 * step that read them. installOracleAggregates registers both functions under the SqlAggregate
 * names, accepting any number of arguments.
 */
#include "oracleaggregates.h"

#include "failure.h"
#include "oracleerror.h"
#include "oraclefunctions.h"
#include "sqlitevalue.h"

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace oracle {
namespace {

// Longest text LISTAGG gives (Oracle's VARCHAR2 in SQL), in bytes.
constexpr qsizetype MaxListAggBytes = 4000;

// A value kept beyond the step that read it.
struct KeptValue
{
    // sqlite3_value_dup makes a copy this object owns, and the destructor frees it; copying is
    // deleted so each copy is freed exactly once.
    explicit KeptValue(sqlite3_value *value) : value(sqlite3_value_dup(value)) {}
    ~KeptValue() { sqlite3_value_free(value); }
    KeptValue(const KeptValue &) = delete;
    KeptValue &operator=(const KeptValue &) = delete;
    sqlite3_value *value;
};

// The state of one group, owned through the aggregate context and freed by
// the final call (SQLite makes it also when a statement stops early).
template <typename State> State *&stateOf(sqlite3_context *context)
{
    // The first call in a group allocates a zero-filled slot the size of one pointer, so the
    // reference starts out null until the step stores a new state; later calls in the same group
    // return that same slot.
    return *static_cast<State **>(sqlite3_aggregate_context(context, sizeof(State *)));
}

template <typename State> std::unique_ptr<State> takeState(sqlite3_context *context)
{
    // Size 0 asks for the existing slot without allocating one, so a group that never ran a step
    // yields null; exchange leaves the slot null, so only the returned unique_ptr frees the state.
    auto **slot = static_cast<State **>(sqlite3_aggregate_context(context, 0));
    return std::unique_ptr<State>(slot ? std::exchange(*slot, nullptr) : nullptr);
}

// The exception's text, for example an "ORA-nnnnn: ..." message, becomes the statement's error; -1
// makes SQLite read up to the terminating zero.
void reportError(sqlite3_context *context, const std::exception &error)
{
    sqlite3_result_error(context, error.what(), -1);
}

// --- one row -------------------------------------------------------------------

struct SingleRowState
{
    // A copy of the group's only value, since the argument itself lasts for one step only.
    std::unique_ptr<KeptValue> value;
    // Set by the first row, so the second row of the same group is detected and fails.
    bool seen = false;
};

void singleRowStep(sqlite3_context *context, int, sqlite3_value **values)
{
    // A group's first row finds a null pointer and creates the state, which the final call frees.
    SingleRowState *&state = stateOf<SingleRowState>(context);
    if (!state)
        state = new SingleRowState;
    // On the second row the error is set, while the value of the first row stays kept.
    if (state->seen) {
        sqlite3_result_error(context, "ORA-01427: single-row subquery returns more than one row", -1);
        return;
    }
    state->seen = true;
    // Copied only after the duplicate check, so a failing row never replaces the value.
    state->value = std::make_unique<KeptValue>(values[0]);
}

void singleRowFinal(sqlite3_context *context)
{
    // A group with no rows has no state and gives NULL, and so does a state that kept no value.
    const std::unique_ptr<SingleRowState> state = takeState<SingleRowState>(context);
    if (state && state->value)
        sqlite3_result_value(context, state->value->value);
    else
        sqlite3_result_null(context);
}

// --- LISTAGG ------------------------------------------------------------------------

struct ListAggRow
{
    // The value's Oracle text, taken in the step while the argument is still valid.
    QString text;
    // One key copy per key argument, in argument order; the sort compares keys[i] under orders[i].
    std::vector<std::unique_ptr<KeptValue>> keys;
};

struct ListAggState
{
    // Stays empty when the delimiter argument is NULL, so the texts are joined with nothing
    // between them.
    QString delimiter;
    // One ListAggOrder combination per key, read once per group from the first row's arguments.
    std::vector<int> orders;
    std::vector<ListAggRow> rows;
};

// Oracle's order of two keys going up: numbers by value, texts and dates
// (ISO text) by their characters' codes.
int compareKeys(sqlite3_value *a, sqlite3_value *b)
{
    // Two integers compare directly, without building decimals.
    if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER) {
        const sqlite3_int64 x = sqlite3_value_int64(a);
        const sqlite3_int64 y = sqlite3_value_int64(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Numbers by their decimal values, also those kept as text (more digits
    // than a double holds).
    const std::optional<OracleNumber> x = storedNumber(a);
    // Both numbers compare by decimal value, so 10 sorts after 9.5, and numbers stored as text
    // also compare by value rather than as text.
    const std::optional<OracleNumber> y = storedNumber(b);
    if (x && y)
        return *x < *y ? -1 : *x > *y ? 1 : 0;
    // A number against a non-number puts the number first (-1 when a is the number).
    if (x.has_value() != y.has_value())
        return x ? -1 : 1;
    // Otherwise the raw UTF-8 bytes are compared; byte order of UTF-8 matches code-point order,
    // and ISO date text sorts by time.
    const QByteArray textA(reinterpret_cast<const char *>(sqlite3_value_text(a)), sqlite3_value_bytes(a));
    const QByteArray textB(reinterpret_cast<const char *>(sqlite3_value_text(b)), sqlite3_value_bytes(b));
    return textA.compare(textB);
}

// Arguments are the value, the delimiter, then key/order pairs starting at index 2; keys sit at
// even indexes and orders at odd ones.
void listAggStep(sqlite3_context *context, int count, sqlite3_value **values)
{
    try {
        ListAggState *&state = stateOf<ListAggState>(context);
        if (!state) {
            state = new ListAggState;
            if (sqlite3_value_type(values[1]) != SQLITE_NULL)
                state->delimiter = oracleText(values[1]);
            // With count 6, for example, keys are at 2 and 4 and orders at 3 and 5; orders are
            // read on the group's first row even when that row's value is NULL.
            for (int i = 3; i < count; i += 2)
                state->orders.push_back(sqlite3_value_int(values[i]));
        }
        // A NULL value is left out of the list, although the state above has still been set up
        // from it.
        if (sqlite3_value_type(values[0]) == SQLITE_NULL)
            return;
        ListAggRow row;
        row.text = oracleText(values[0]);
        for (int i = 2; i < count; i += 2)
            row.keys.push_back(std::make_unique<KeptValue>(values[i]));
        state->rows.push_back(std::move(row));
    } catch (const std::exception &error) {
        reportError(context, error);
    }
}

void listAggFinal(sqlite3_context *context)
{
    const std::unique_ptr<ListAggState> state = takeState<ListAggState>(context);
    // No state, or only NULL values, gives NULL rather than an empty text.
    if (!state || state->rows.empty())
        return sqlite3_result_null(context);
    const std::vector<int> &orders = state->orders;
    // stable_sort keeps rows with equal keys in the order they arrived. For each key, two NULLs
    // tie; a NULL against a value goes first when NullsFirst is set and last otherwise, whatever
    // Descending says; two values use compareKeys, with the sign flipped for Descending.
    std::stable_sort(state->rows.begin(), state->rows.end(), [&orders](const ListAggRow &a, const ListAggRow &b) {
        for (size_t i = 0; i < orders.size(); ++i) {
            const bool nullA = sqlite3_value_type(a.keys[i]->value) == SQLITE_NULL;
            const bool nullB = sqlite3_value_type(b.keys[i]->value) == SQLITE_NULL;
            int order = 0;
            if (nullA || nullB)
                order = nullA == nullB ? 0 : (nullA == bool(orders[i] & ListAggOrder::NullsFirst) ? -1 : 1);
            else
                order = compareKeys(a.keys[i]->value, b.keys[i]->value) * (orders[i] & ListAggOrder::Descending ? -1 : 1);
            // The first key that is not a tie decides, and the later keys are only consulted on
            // ties.
            if (order != 0)
                return order < 0;
        }
        return false;
    });
    QStringList texts;
    for (const ListAggRow &row : state->rows)
        texts << row.text;
    // The limit is checked in UTF-8 bytes, not characters, so 2001 two-byte characters already
    // exceed 4000 and give ORA-01489.
    const QByteArray utf8 = texts.join(state->delimiter).toUtf8();
    if (utf8.size() > MaxListAggBytes)
        return sqlite3_result_error(context, "ORA-01489: result of string concatenation is too long", -1);
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local array is freed when the
    // function returns.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    // The text subtype marks the result as known text, so an ISO-shaped list is not later read as
    // a date.
    sqlite3_result_subtype(context, TextSubtype);
}

} // namespace

// Both functions are registered with -1 arguments, so SQLite accepts any count, and each function
// reads its arguments by position.
void installOracleAggregates(sqlite3 *db)
{
    const struct
    {
        const char *name;
        void (*step)(sqlite3_context *, int, sqlite3_value **);
        void (*final)(sqlite3_context *);
    } aggregates[] = {
        {SqlAggregate::SingleRow, singleRowStep, singleRowFinal},
        {SqlAggregate::ListAgg, listAggStep, listAggFinal},
    };
    for (const auto &aggregate : aggregates) {
        // A registration error is raised as Failure with SQLite's message, and the remaining
        // aggregates are not registered.
        if (sqlite3_create_function_v2(db, aggregate.name, -1, SQLITE_UTF8, nullptr, nullptr, aggregate.step,
                                       aggregate.final, nullptr) != SQLITE_OK) {
            throw core::Failure(QStringLiteral("The SQL function %1 could not be registered: %2")
                              .arg(QLatin1String(aggregate.name), QString::fromUtf8(sqlite3_errmsg(db))));
        }
    }
}

} // namespace oracle
