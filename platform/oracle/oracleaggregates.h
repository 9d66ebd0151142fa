#pragma once

struct sqlite3;

namespace oracle {

// Aggregate functions the translator emits besides SQLite's own.
namespace SqlAggregate {
// (value): the value of the only row, NULL for none; a second row is
// ORA-01427 (a scalar subquery or `= (subquery)` gives one row).
inline constexpr char SingleRow[] = "ora_single_row";
// (value, delimiter, key, order, key, order, ...): LISTAGG, the texts of the
// values that are not NULL in the order of the keys; each order is a
// ListAggOrder combination.
inline constexpr char ListAgg[] = "ora_listagg";
} // namespace SqlAggregate

namespace ListAggOrder {
inline constexpr int Descending = 1;
inline constexpr int NullsFirst = 2;
} // namespace ListAggOrder

// Registers the aggregates on `db`. Throws Failure when registration fails.
void installOracleAggregates(sqlite3 *db);

} // namespace oracle
