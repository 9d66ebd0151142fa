/*
 * Classifies the numeric FieldType codes. It has a validity test for raw integers, tests that
 * group the types by the kind of value they hold, and a printable name for messages. Each function
 * is a plain switch or comparison over the enum and keeps no state. The groups overlap: Memo is
 * both a large object and a text holder. Callers therefore pick the test that matches their
 * question rather than treating the groups as exclusive.
 */
#include "dbtypes.h"

namespace db {

// Any int may be cast to the enum because its underlying type is int. The switch then matches only
// the listed enumerators, so the gaps 19 to 22 and 26 to 29, negative codes and anything above 32
// all fall through to false.
bool isKnownFieldType(int code)
{
    switch (FieldType(code)) {
    case FieldType::Unknown:
    case FieldType::String:
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::Boolean:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
    case FieldType::Bytes:
    case FieldType::VarBytes:
    case FieldType::AutoInc:
    case FieldType::Blob:
    case FieldType::Memo:
    case FieldType::Graphic:
    case FieldType::FmtMemo:
    case FieldType::FixedChar:
    case FieldType::WideString:
    case FieldType::Largeint:
    case FieldType::OraBlob:
    case FieldType::OraClob:
    case FieldType::Variant:
        return true;
    }
    // Reached for every code that is not an enumerator; for example, 20 or -1 ends here.
    return false;
}

bool isLargeObject(FieldType type)
{
    switch (type) {
    case FieldType::Blob:
    case FieldType::Memo:
    case FieldType::Graphic:
    case FieldType::FmtMemo:
    case FieldType::OraBlob:
    case FieldType::OraClob:
        return true;
    default:
        return false;
    }
}

// Boolean is not counted as numeric. Query::updateValue therefore binds a Boolean field's value as
// it is, while every type listed here is passed to the driver as a double.
bool isNumeric(FieldType type)
{
    switch (type) {
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD:
    case FieldType::AutoInc:
    case FieldType::Largeint:
        return true;
    default:
        return false;
    }
}

bool isDateTimeType(FieldType type)
{
    return type == FieldType::Date || type == FieldType::Time || type == FieldType::DateTime;
}

bool isTextType(FieldType type)
{
    return type == FieldType::String || type == FieldType::FixedChar || type == FieldType::WideString;
}

// Unlike isLargeObject, this also covers the short text types and leaves out the byte-valued large
// objects Blob, Graphic and OraBlob.
bool holdsText(FieldType type)
{
    return isTextType(type) || type == FieldType::Memo || type == FieldType::FmtMemo
        || type == FieldType::OraClob;
}

// Complements holdsText: Unknown, Boolean, the numeric and date types and Variant fall in neither
// group.
bool holdsBytes(FieldType type)
{
    return type == FieldType::Bytes || type == FieldType::VarBytes || type == FieldType::Blob
        || type == FieldType::Graphic || type == FieldType::OraBlob;
}

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Unknown: return QStringLiteral("Unknown");
    case FieldType::String: return QStringLiteral("String");
    case FieldType::Smallint: return QStringLiteral("Smallint");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Word: return QStringLiteral("Word");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Currency: return QStringLiteral("Currency");
    case FieldType::BCD: return QStringLiteral("BCD");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Time: return QStringLiteral("Time");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Bytes: return QStringLiteral("Bytes");
    case FieldType::VarBytes: return QStringLiteral("VarBytes");
    case FieldType::AutoInc: return QStringLiteral("AutoInc");
    case FieldType::Blob: return QStringLiteral("Blob");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::Graphic: return QStringLiteral("Graphic");
    case FieldType::FmtMemo: return QStringLiteral("FmtMemo");
    case FieldType::FixedChar: return QStringLiteral("FixedChar");
    case FieldType::WideString: return QStringLiteral("WideString");
    case FieldType::Largeint: return QStringLiteral("Largeint");
    case FieldType::OraBlob: return QStringLiteral("OraBlob");
    case FieldType::OraClob: return QStringLiteral("OraClob");
    case FieldType::Variant: return QStringLiteral("Variant");
    }
    // Reached only for a value outside the enumerators; for example, FieldType(20) gives "type
    // 20".
    return QStringLiteral("type %1").arg(int(type));
}

} // namespace db
