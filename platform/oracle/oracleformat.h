#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// Value conventions of the embedded database, shared by the SQL functions and
// the driver:
// - a date is stored and passed around as ISO text "YYYY-MM-DD HH:MM:SS", so
//   dates sort and compare correctly as text; in C++ such a date is a
//   QDateTime in Qt::UTC, used as a plain calendar date and time (no zone, no
//   daylight-saving gaps);
// - where Oracle turns a date into text without a format (concatenation,
//   TO_CHAR without a model, text functions), it gets the text below; numbers
//   are OracleNumber's.
namespace oracle {

inline constexpr int IsoDateLength = 19;

bool isIsoDateText(QStringView text);
std::optional<QDateTime> parseIsoDate(QStringView text);
QString toIsoDateText(const QDateTime &dateTime);

// The session's date format (NLS_DATE_FORMAT), DD/MM/YYYY HH24:MI:SS: one
// text for every date that becomes text without a format, midnight included.
QString oracleDateText(const QDateTime &dateTime);

} // namespace oracle
