#pragma once

#include <QMetaType>
#include <QString>

namespace db {

// Data type codes of the query layer. The numbers are the classic ones that
// callers pass through unchanged (the label engine stores 1, 6 and 9 and shows
// the number in its binding error), so they must not be renumbered.
enum class FieldType : int {
    Unknown = 0,
    String = 1,
    Smallint = 2,
    Integer = 3,
    Word = 4,
    Boolean = 5,
    Float = 6,
    Currency = 7,
    BCD = 8,
    Date = 9,
    Time = 10,
    DateTime = 11,
    Bytes = 12,
    VarBytes = 13,
    AutoInc = 14,
    Blob = 15,
    Memo = 16,
    Graphic = 17,
    FmtMemo = 18,
    FixedChar = 23,
    WideString = 24,
    Largeint = 25,
    OraBlob = 30,
    OraClob = 31,
    Variant = 32,
};

// True for the codes of FieldType, the ones Param::setDataType accepts
// (Unknown included: it means "untyped", the value is bound as given).
bool isKnownFieldType(int code);
bool isLargeObject(FieldType type);   // Blob, Memo, Graphic, FmtMemo, OraBlob, OraClob
bool isNumeric(FieldType type);       // Smallint, Integer, Word, Float, Currency, BCD, AutoInc, Largeint
bool isDateTimeType(FieldType type);  // Date, Time, DateTime
bool isTextType(FieldType type);      // String, FixedChar, WideString
// Every type whose values are texts: the text types and the large texts
// (Memo, FmtMemo, OraClob).
bool holdsText(FieldType type);
// Every type whose values are byte arrays: Bytes, VarBytes, Blob, Graphic, OraBlob.
bool holdsBytes(FieldType type);
QString fieldTypeName(FieldType type);   // "String", "Float", ... for messages

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class UpdateKind { Modify, Insert, Delete };

} // namespace db

Q_DECLARE_METATYPE(db::DataSetState)
