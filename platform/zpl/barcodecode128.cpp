/*
 * Turns ^BC field data into a zint request according to the ZPL mode. In mode N,
 * readInvocationCodes runs the data through a small subset machine. It collects bytes into
 * Segments split at each FNC1 and counts the code words the printer would emit. When the segments
 * hold an FNC1 and gs1Input accepts them, they become zint's bracketed GS1 input. Otherwise the
 * bytes are passed as they are, forced to subset B when no subset C or A invocation appears. Modes
 * U and D gather digits into GS1-128 input, and mode A passes the data through as Latin-1.
 */
#include "barcodecode128.h"

#include <QCoreApplication>

#include <zint.h>

namespace zpl {

namespace {

enum class Subset { A, B, C };

// The content between FNC1 characters, and whether an FNC1 opens the data.
struct Segments
{
    // Starting with one empty part means append always has a back() to write to.
    QList<QByteArray> parts{QByteArray()};
    bool leadingFnc1 = false;
    int codewords = 0;

    void fnc1()
    {
        // An FNC1 before any content sets leadingFnc1 instead of opening an empty part. For
        // example, ">;>8011234" gives leadingFnc1 and the single part "011234".
        if (parts.size() == 1 && parts.front().isEmpty())
            leadingFnc1 = true;
        else
            parts.append(QByteArray());
        // Every FNC1 counts as one code word, whether it leads or splits.
        ++codewords;
    }
    void append(char c) { parts.back().append(c); }
    QByteArray joined() const { return parts.join(); }
    bool hasFnc1() const { return leadingFnc1 || parts.size() > 1; }
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A subset A or C code word above the characters: the subset changes and FNC1.
// Returns false for the function characters zint cannot place (FNC2-4, SHIFT).
bool controlCodeword(int value, Subset &subset, Segments &segments, QStringList &warnings)
{
    switch (value) {
    case 99: subset = Subset::C; ++segments.codewords; return true;
    // Code 100 counts only as a change away from B, and 101 only as a change away from A.
    // Otherwise, like 96-98, they fall through to the warning.
    case 100: if (subset != Subset::B) { subset = Subset::B; ++segments.codewords; return true; } break;
    case 101: if (subset != Subset::A) { subset = Subset::A; ++segments.codewords; return true; } break;
    case 102: segments.fnc1(); return true;
    default: break;
    }
    warnings.append(QCoreApplication::translate("ZPL", "caractere de função %1 do Code 128 (FNC2, FNC3, FNC4 ou SHIFT) não codificado").arg(value));
    return false;
}

// Mode N: the printer's subsets, chosen by the invocation codes in the data.
Segments readInvocationCodes(const QString &data, QStringList &warnings)
{
    Segments segments;
    // With no start code at the front, the data is read in subset B.
    Subset subset = Subset::B;
    int i = 0;
    const int n = int(data.size());
    auto startCode = [&](QChar c) {
        subset = c == QLatin1Char('9') ? Subset::A : c == QLatin1Char(':') ? Subset::B : Subset::C;
    };
    // Only a start code at the very front is taken here, and it is not counted: the start
    // character sits outside the data code words.
    if (n >= 2 && data.at(0) == QLatin1Char('>') && QStringLiteral("9:;").contains(data.at(1))) {
        startCode(data.at(1));
        i = 2;
    }
    while (i < n) {
        const QChar c = data.at(i);
        // A '>' as the last character has no code after it and falls through as plain data.
        if (c == QLatin1Char('>') && i + 1 < n) {
            const QChar code = data.at(i + 1);
            i += 2;
            switch (code.unicode()) {
            // These four codes each put one literal byte into the data. The bytes for "=" and "1"
            // depend on whether subset A is current.
            case '<': segments.append('^'); ++segments.codewords; break;
            case '0': segments.append('>'); ++segments.codewords; break;
            case '=': segments.append(subset == Subset::A ? '\x1e' : '~'); ++segments.codewords; break;
            case '1': segments.append(subset == Subset::A ? '\x1f' : '\x7f'); ++segments.codewords; break;
            case '2': controlCodeword(96, subset, segments, warnings); break;
            case '3': controlCodeword(97, subset, segments, warnings); break;
            case '4': controlCodeword(98, subset, segments, warnings); break;
            case '5': controlCodeword(99, subset, segments, warnings); break;
            // The value passed depends on the current subset. ">6" passes 101 from subset B and
            // 100 from A or C, and ">7" passes 100 from A and 101 otherwise. controlCodeword then
            // switches subset or warns.
            case '6': controlCodeword(subset == Subset::B ? 101 : 100, subset, segments, warnings); break;
            case '7': controlCodeword(subset == Subset::A ? 100 : 101, subset, segments, warnings); break;
            case '8': controlCodeword(102, subset, segments, warnings); break;
            // A start code in mid-data switches subset and costs one code word.
            case '9': case ':': case ';': startCode(code); ++segments.codewords; break;
            default: warnings.append(QCoreApplication::translate("ZPL", "código de invocação >%1 do Code 128 desconhecido; ignorado").arg(code)); break;
            }
            continue;
        }
        if (subset == Subset::B) {
            const ushort u = c.unicode();
            // Subset B takes any Latin-1 character as its byte. A code point of 256 or above
            // becomes '?' with a warning.
            segments.append(u < 256 ? char(u) : '?');
            if (u >= 256)
                warnings.append(QCoreApplication::translate("ZPL", "o caractere %1 não existe no Code 128; codificado como ?").arg(c));
            ++segments.codewords;
            ++i;
            continue;
        }
        // Subsets A and C take pairs of digits: a non-digit first is skipped, a
        // non-digit second drops the pair, a lone digit before a change is dropped.
        if (!isDigit(c)) {
            ++i;
            continue;
        }
        // A digit that is last or comes right before a '>' has no partner and is dropped.
        if (i + 1 >= n || data.at(i + 1) == QLatin1Char('>')) {
            ++i;
            continue;
        }
        const QChar second = data.at(i + 1);
        i += 2;
        if (!isDigit(second))
            continue;
        // For example, in subset A "33" gives 33 + 32 = 65, the byte 'A', and "65" gives byte 1.
        // Values 96-99 go to controlCodeword instead.
        const int value = (c.unicode() - '0') * 10 + (second.unicode() - '0');
        if (subset == Subset::C) {
            // Subset C keeps both ASCII digits for zint but counts the pair as one code word.
            segments.append(char(c.unicode()));
            segments.append(char(second.unicode()));
            ++segments.codewords;
        } else if (value < 96) {
            segments.append(char(value < 64 ? value + 32 : value - 64));
            ++segments.codewords;
        } else {
            controlCodeword(value, subset, segments, warnings);
        }
    }
    return segments;
}

// zint starts GS1 data with FNC1 and writes one before each bracketed AI; an
// FNC1 position in ZPL data becomes such a bracket around the two digits after it.
bool gs1Input(const Segments &segments, QByteArray &input, QStringList &warnings)
{
    // zint's GS1 input always begins with FNC1, so data whose first FNC1 comes later cannot be
    // mapped.
    if (!segments.leadingFnc1) {
        warnings.append(QCoreApplication::translate("ZPL", "FNC1 no meio dos dados sem um FNC1 no início não codificado"));
        return false;
    }
    for (const QByteArray &part : segments.parts) {
        // Each part needs a two-digit AI plus at least one data character, and brackets would
        // clash with zint's AI syntax. For example, parts "0112345" and "10ABC" become
        // "[01]12345[10]ABC".
        if (part.size() < 3 || !isDigit(QLatin1Char(part[0])) || !isDigit(QLatin1Char(part[1]))
            || part.contains('[') || part.contains(']')) {
            warnings.append(QCoreApplication::translate("ZPL", "FNC1 antes de \"%1\" não codificado: dados GS1 devem começar com um identificador de aplicação (AI)")
                                .arg(QString::fromLatin1(part)));
            return false;
        }
        input += '[' + part.left(2) + ']' + part.mid(2);
    }
    // zint leaves out the FNC1 after an AI of fixed length, where GS1 needs none.
    static const QList<QByteArray> fixedLength = {"00", "01", "02", "03", "04", "11", "12", "13", "14", "15", "16",
                                                  "17", "18", "19", "20", "23", "31", "32", "33", "34", "35", "36", "41"};
    // The last part is skipped because no FNC1 follows it.
    for (int i = 0; i + 1 < segments.parts.size(); ++i) {
        if (fixedLength.contains(segments.parts[i].left(2)))
            warnings.append(QCoreApplication::translate("ZPL", "FNC1 depois do AI de tamanho fixo %1 omitido")
                                .arg(QString::fromLatin1(segments.parts[i].left(2))));
    }
    return true;
}

QString printable(const QByteArray &bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        // Control characters and DEL become spaces so the human-readable line prints nothing
        // invisible.
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

QChar gs1CheckDigit(const QString &digits)
{
    int sum = 0;
    // Weights alternate 3 and 1 from the rightmost digit. For example, "123" gives 3*3 + 2*1 + 1*3
    // = 14, and (10 - 4) % 10 = 6.
    for (int i = int(digits.size()) - 1, weight = 3; i >= 0; --i, weight = 4 - weight)
        sum += (digits.at(i).unicode() - '0') * weight;
    return QLatin1Char(char('0' + (10 - sum % 10) % 10));
}

int code128Codewords(int modules)
{
    // Start and check characters take 11 modules each, the stop character 13.
    return (modules - 13) / 11 - 2;
}

Code128Content translateCode128(const QString &data, QChar mode, bool uccCheckDigit)
{
    Code128Content content;
    ZintRequest &request = content.request;
    request.symbology = BARCODE_CODE128;

    if (mode == QLatin1Char('A')) {
        request.data = data.toLatin1();
        // toLatin1 turns characters it cannot represent into '?', so a round trip that differs
        // reveals them.
        if (QString::fromLatin1(request.data) != data)
            content.warnings.append(QCoreApplication::translate("ZPL", "caracteres fora do Latin-1 não existem no Code 128; codificados como ?"));
        content.interpretation = data;
        return content;
    }
    if (mode == QLatin1Char('U') || mode == QLatin1Char('D')) {
        QString digits;
        for (QChar c : data) {
            // Mode D keeps everything except spaces and parentheses, while mode U keeps only
            // digits.
            if (mode == QLatin1Char('D') ? (c != QLatin1Char(' ') && c != QLatin1Char('(') && c != QLatin1Char(')')) : isDigit(c))
                digits.append(c);
        }
        request.symbology = BARCODE_GS1_128;
        request.inputMode = GS1_MODE | GS1NOCHECK_MODE;
        if (mode == QLatin1Char('U')) {
            // UCC case mode: 19 digits (cut or padded with zeros) and their check digit.
            digits = digits.left(19).leftJustified(19, QLatin1Char('0'));
            digits.append(gs1CheckDigit(digits));
            content.interpretation = QStringLiteral("(%1) %2 %3 %4 %5")
                .arg(digits.left(2), digits.mid(2, 1), digits.mid(3, 7), digits.mid(10, 9), digits.mid(19));
        }
        if (mode == QLatin1Char('D') && data.contains(QLatin1Char('('))) {
            // With parentheses present, zint parses the AIs itself from the data with spaces
            // removed. The digit-only path below is then skipped.
            request.inputMode |= GS1PARENS_MODE;
            request.data = QString(data).remove(QLatin1Char(' ')).toLatin1();
            content.interpretation = data;
            return content;
        }
        // Fewer than 3 digits cannot hold a two-digit AI plus data, so the symbol falls back to
        // plain Code 128.
        if (digits.size() < 3) {
            request.symbology = BARCODE_CODE128;
            request.inputMode = 0;
            request.data = digits.toLatin1();
            content.warnings.append(QCoreApplication::translate("ZPL", "dados insuficientes para um símbolo UCC/EAN; codificado sem FNC1"));
        } else {
            // The first two digits become the AI, so "0112345" becomes "[01]12345".
            request.data = ('[' + digits.left(2) + ']' + digits.mid(2)).toLatin1();
        }
        if (content.interpretation.isEmpty())
            content.interpretation = mode == QLatin1Char('D') ? data : digits;
        return content;
    }

    Segments segments = readInvocationCodes(data, content.warnings);
    if (uccCheckDigit) {
        const QString last = QString::fromLatin1(segments.parts.back());
        bool digitsOnly = !last.isEmpty();
        for (QChar c : last)
            digitsOnly = digitsOnly && isDigit(c);
        // Only an all-digit last part takes the check digit, so "123" becomes "1236".
        if (digitsOnly)
            segments.parts.back().append(gs1CheckDigit(last).toLatin1());
        else
            content.warnings.append(QCoreApplication::translate("ZPL", "o dígito verificador UCC exige dígitos; nenhum acrescentado"));
    }
    // Where the check digit's code word goes depends on the subset the data ends in.
    content.codewords = uccCheckDigit ? 0 : segments.codewords;
    content.interpretation = printable(segments.joined());
    QByteArray gs1;
    // hasFnc1 is tested first so gs1Input, which can warn, runs only when an FNC1 exists.
    if (segments.hasFnc1() && gs1Input(segments, gs1, content.warnings)) {
        request.symbology = BARCODE_GS1_128;
        request.inputMode = GS1_MODE | GS1NOCHECK_MODE;
        request.data = gs1;
    } else {
        request.data = segments.joined();
        // Without subset C or A characters the printer stays in subset B; zint would pack digit pairs.
        if (!data.contains(QLatin1String(">;")) && !data.contains(QLatin1String(">5"))
            && !data.contains(QLatin1String(">9")) && !data.contains(QLatin1String(">7")))
            request.symbology = BARCODE_CODE128B;
    }
    return content;
}

} // namespace zpl
