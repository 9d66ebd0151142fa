/*
 * Runs a ZPL text command by command and draws only the label whose ordinal matches the requested
 * label index. Tilde commands are handled on their own, and only ~DG does anything. Caret commands
 * open and close labels, and otherwise change either the printer state kept across labels or the
 * Field being built. A field gathers position, font, data and kind until ^FS (or ^XZ) passes it to
 * finishField, which fills in data for recalled formats and draws through the text, graphic or
 * bar-code painters. ^DF labels are recorded in the LabelStore and replayed at the ^XZ of a label
 * that named them with ^XF. After the wanted picture is taken, later labels are only counted.
 */
#include "interpreter.h"

#include "graphics.h"

#include <QCoreApplication>

#include <cmath>

namespace zpl {

namespace {

// Cap on listed warnings: warn only counts the rest, and run adds a single line with that count.
constexpr int MaxWarnings = 500;

// The first number in a parameter, as printers read it ("B50" is 50).
std::optional<double> number(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && !(std::isdigit(uchar(text[i])) || text[i] == '-' || text[i] == '.'))
        ++i;
    int j = i;
    if (j < text.size() && text[j] == '-')
        ++j;
    while (j < text.size() && (std::isdigit(uchar(text[j])) || text[j] == '.'))
        ++j;
    bool ok = false;
    const double value = text.mid(i, j - i).toDouble(&ok);
    // Unreadable or non-finite text gives nullopt so callers use their fallback. The ±1e7 clamp
    // keeps later scaling and int conversion in range.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return qBound(-1e7, value, 1e7);
}

// A missing parameter reads as empty, so numberOr and letterOr past the end of the list return
// their fallback.
QByteArray param(const QList<QByteArray> &parts, int index)
{
    return index < parts.size() ? parts[index].trimmed() : QByteArray();
}

double numberOr(const QList<QByteArray> &parts, int index, double fallback)
{
    return number(param(parts, index)).value_or(fallback);
}

char letterOr(const QList<QByteArray> &parts, int index, char fallback)
{
    const QByteArray p = param(parts, index);
    // Only the first byte counts, upper-cased, so "y", "Y" and "Yes" all read as 'Y'.
    return p.isEmpty() ? fallback : char(QChar::toUpper(uint(uchar(p[0]))));
}

std::optional<Orientation> orientationOf(char c)
{
    // Any other letter, including the ' ' fallback several callers pass, gives nullopt, so the
    // caller keeps its current orientation.
    switch (c) {
    case 'N': return Orientation::Normal;
    case 'R': return Orientation::Rotated90;
    case 'I': return Orientation::Inverted180;
    case 'B': return Orientation::Rotated270;
    default: return std::nullopt;
    }
}

// Commands that change nothing on the picture (media, speed, darkness, printer
// set-up): read and let be.
bool hasNoPictureEffect(const QByteArray &name)
{
    static const QList<QByteArray> names = {"PQ", "PR", "MD", "MM", "MN", "MT", "MF", "MC", "PH", "PF", "PP",
                                            "TA", "SD", "JS", "JU", "JZ", "JJ", "CV", "SZ", "JB", "JC", "PA",
                                            "MP", "KL", "XB", "JA", "JT", "PS", "HH", "DN", "FX", "CC", "CT",
                                            "CD", "NC", "NT", "SC", "ST", "KD", "KN", "KP", "JW", "MW", "SS",
                                            "HS", "HM", "HI", "HD", "HQ", "JD", "JE", "JF", "JH", "JI", "JL",
                                            "JN", "JO", "JP", "JR", "JX", "RO"};
    return names.contains(name);
}

// The label's whole dots as the printer counts them: its nominal density in
// dots per inch (203, 300, 600) times the length in inches, cut to whole
// dots; the picture (whole dots per millimetre, rounded) may be a dot larger.
int printableDots(double mm, int dotsPerMm, int pictureDots)
{
    // Any density other than 8 or 12 dots/mm is counted as 600 dpi. Example: 100 mm at 8 dots/mm
    // gives 100/25.4*203 = 799.2, so 799 dots, one fewer than an 800-dot picture. The 1e-6 keeps a
    // product that should be whole from flooring one dot short. The result is held between 1 and
    // the picture's size.
    const int dpi = dotsPerMm == 8 ? 203 : dotsPerMm == 12 ? 300 : 600;
    return qBound(1, int(std::floor(mm / 25.4 * dpi + 1e-6)), pictureDots);
}

} // namespace

QString Warning::toString() const
{
    return QCoreApplication::translate("ZPL", "linha %1, coluna %2: %3: %4").arg(line).arg(column).arg(command, message);
}

// m_storeBudget is declared before m_store, so it is already set when m_store is built from it.
// The same budget also caps how many bytes of ^DF commands are recorded.
Interpreter::Interpreter(const RenderOptions &options, QSize canvasSize, RenderResult &result)
    : m_options(options), m_result(result), m_canvasSize(canvasSize),
      m_printArea(printableDots(options.labelSizeMm.width(), options.dotsPerMm, canvasSize.width()),
                  printableDots(options.labelSizeMm.height(), options.dotsPerMm, canvasSize.height())),
      // Stored graphics and formats may take as much again as the picture.
      m_storeBudget(qint64(canvasSize.width()) * canvasSize.height() + (1 << 20)), m_store(m_storeBudget)
{
}

void Interpreter::warn(const Command &command, const QString &message)
{
    // Commands in an open label that is not being drawn report nothing. Only the drawn label and
    // commands outside any label produce warnings.
    if (!m_label.drawing && m_label.open)
        return;
    if (m_result.warnings.size() >= MaxWarnings) {
        ++m_warningsDropped;
        return;
    }
    m_result.warnings.append({command.line, command.column, command.label(), message});
}

QList<QByteArray> Interpreter::params(const Command &command, int maxParts) const
{
    // Before run creates the reader the delimiter is ','. Callers pass maxParts to match the
    // parameters they read, for example 5 for ^GF, whose last part is the data.
    return splitParameters(command.parameters, m_reader ? m_reader->delimiter() : ',', maxParts);
}

int Interpreter::toDots(double value) const
{
    double dots = value;
    // Inches: 1 at 8 dots/mm is 1*25.4*8 = 203.2, so 203 dots. Millimetres multiply by dots/mm.
    // Dots use ^MU's ratio: with ^MUD,200,300 a value of 100 becomes 150. The result is rounded to
    // the nearest dot.
    if (m_units == 'I')
        dots = value * 25.4 * m_options.dotsPerMm;
    else if (m_units == 'M')
        dots = value * m_options.dotsPerMm;
    else
        dots = value * m_unitScale;
    return int(std::lround(qBound(-1e7, dots, 1e7)));
}

void Interpreter::run(const QByteArray &text)
{
    m_reader = std::make_unique<CommandReader>(text);
    Command command;
    while (m_reader->next(command))
        execute(command);
    // An unclosed label is closed with a made-up ^XZ at the last command's position, so its fields
    // are finished and its picture is still taken. The warning comes first, while the label is
    // still open.
    if (m_label.open) {
        warn(command, QCoreApplication::translate("ZPL", "a etiqueta não é fechada por ^XZ; fechada no fim do texto"));
        Command end;
        end.name = "XZ";
        end.line = command.line;
        end.column = command.column;
        endLabel(end);
    }
    // The summary is appended directly, past the cap, with line and column 0.
    if (m_warningsDropped > 0)
        m_result.warnings.append({0, 0, QString(), QCoreApplication::translate("ZPL", "mais %1 avisos não listados").arg(m_warningsDropped)});
}

void Interpreter::execute(const Command &command)
{
    const QByteArray &name = command.name;
    // Past the label asked for, only labels are counted.
    if (m_canvas == nullptr && m_labelNumber > m_options.labelIndex && !m_result.image.isNull()) {
        if (name == "XA" && command.prefix == '^') {
            m_label = Label();
            m_label.open = true;
        } else if (name == "DF") {
            m_label.definesFormat = true;
        } else if (name == "XZ" && m_label.open) {
            if (!m_label.definesFormat)
                ++m_result.labelCount;
            m_label = Label();
        }
        return;
    }
    // While a ^DF label is open, every command but ^XZ is recorded instead of run. Each one counts
    // its parameters plus the size of a Command. Recording stops once the total passes the budget,
    // so the count ends just above it.
    if (m_label.definesFormat && name != "XZ") {
        // Past the store's room the format is only counted: it will be refused.
        if (m_label.formatBytes <= m_storeBudget) {
            m_label.formatCommands.append(command);
            m_label.formatBytes += command.parameters.size() + qint64(sizeof(Command));
        }
        return;
    }
    // Tilde commands act whether or not a label is open.
    if (command.prefix == '~') {
        if (name == "DG")
            downloadGraphic(command);
        else if (name == "CC" || name == "CT" || name == "CD" || hasNoPictureEffect(name))
            return;
        else
            warn(command, QCoreApplication::translate("ZPL", "não suportado; ignorado"));
        return;
    }
    if (name == "XA")
        startLabel(command);
    else if (name == "XZ")
        endLabel(command);
    else if (!m_label.open && name != "CC" && name != "CT" && name != "CD" && name != "FX")
        warn(command, QCoreApplication::translate("ZPL", "fora de uma etiqueta (^XA...^XZ); ignorado"));
    else
        executeInLabel(command);
}

void Interpreter::startLabel(const Command &command)
{
    if (m_label.open) {
        // The label goes on, as on the printer.
        warn(command, QCoreApplication::translate("ZPL", "^XA dentro de uma etiqueta; ignorado"));
        return;
    }
    // Only the Label and Field are reset. Printer state such as ^LH, ^PW or ^CF carries into this
    // label.
    m_label = Label();
    m_label.open = true;
    // The canvas is created at most once, for the label whose ordinal equals labelIndex, and
    // endLabel releases it.
    m_label.drawing = m_labelNumber == m_options.labelIndex;
    m_field = Field();
    if (m_label.drawing && !m_canvas)
        m_canvas = std::make_unique<Canvas>(m_canvasSize.width(), m_canvasSize.height());
}

void Interpreter::endLabel(const Command &command)
{
    if (!m_label.open)
        return;
    // A label that only defines a format is stored if it was named. It does not advance
    // m_labelNumber, so the next label takes its ordinal. If it was the drawing label, its canvas,
    // and anything drawn before ^DF, is thrown away, and the next ^XA makes a fresh one.
    if (m_label.definesFormat) {
        if (!m_label.formatName.isEmpty()
            && !m_store.storeFormat(m_label.formatName, m_label.formatCommands, m_label.formatBytes))
            warn(command, QCoreApplication::translate("ZPL", "o formato armazenado é grande demais; não guardado"));
        // A label that only stores a format is not printed, and the next label
        // is the one asked for.
        const bool drawing = m_label.drawing;
        m_label = Label();
        if (drawing)
            m_canvas.reset();
        return;
    }
    // A field left without ^FS is finished if it has data or has been given a graphic or bar-code
    // kind.
    if (m_field.hasData || m_field.kind != FieldKind::Text)
        finishField(command);
    // Recalled formats are drawn with the field data this label gave them.
    const QList<QByteArray> recalled = m_label.recalled;
    m_label.recalled.clear();
    for (const QByteArray &name : recalled) {
        const QList<Command> *commands = m_store.format(name);
        if (!commands) {
            warn(command, QCoreApplication::translate("ZPL", "não há formato armazenado %1; não desenhado").arg(QString::fromLatin1(name)));
            continue;
        }
        // Replays from a copy, so the loop does not run over the store's own list while replayed
        // commands such as ^ID change the store.
        const QList<Command> copy = *commands;
        for (const Command &c : copy) {
            // Structure commands are skipped, so a replay cannot open, close, define or recall
            // labels in turn.
            if (c.name != "XA" && c.name != "XZ" && c.name != "DF" && c.name != "XF")
                executeInLabel(c);
        }
        // Each format's last unterminated field is finished before the next format begins.
        if (m_field.hasData || m_field.kind != FieldKind::Text)
            finishField(command);
    }
    if (m_label.drawing && m_canvas) {
        m_result.printWidth = m_printWidth;
        m_result.labelLength = m_labelLength;
        if (m_inverted)
            m_canvas->rotateHalfTurn(m_invertedArea);
        m_result.image = m_canvas->takeImage();
        // Dropping the canvas after the image is taken hands later commands to the counting-only
        // path in execute.
        m_canvas.reset();
    }
    // m_labelNumber counts printed labels only, so labelIndex picks among printed labels, not
    // format definitions.
    ++m_labelNumber;
    ++m_result.labelCount;
    m_label = Label();
    m_field = Field();
}

void Interpreter::executeInLabel(const Command &command)
{
    const QByteArray &name = command.name;
    // Field data and ^GF are left unsplit because their text may hold the delimiter; ^GF splits
    // itself with a part limit.
    const QList<QByteArray> p = name == "FD" || name == "FV" || name == "GF" || name == "FX" ? QList<QByteArray>()
                                                                                             : params(command);
    if (name == "FO" || name == "FT") {
        m_field.typeset = name == "FT";
        const bool given = !param(p, 0).isEmpty() || !param(p, 1).isEmpty();
        // ^FT with neither coordinate continues where the previous typeset text ended
        // (m_nextTypeset).
        if (m_field.typeset && !given) {
            m_field.autoPosition = true;
        } else {
            m_field.autoPosition = false;
            m_field.position = QPoint(toDots(numberOr(p, 0, 0)), toDots(numberOr(p, 1, 0)));
        }
        m_field.hasPosition = true;
        const QByteArray justification = param(p, 2);
        // An empty third parameter keeps ^FW's default; otherwise only 1 means right-justified.
        m_field.rightJustified = justification.isEmpty() ? m_rightJustified : numberOr(p, 2, 0) == 1;
        m_field.positionCommand = command;
    } else if (name == "FD" || name == "FV") {
        // Stored raw: ^FH and the character set are applied only when the field is drawn.
        m_field.data = command.parameters;
        m_field.hasData = true;
    } else if (name == "SN") {
        m_field.data = param(p, 0);
        m_field.hasData = true;
        warn(command, QCoreApplication::translate("ZPL", "número de série desenhado com seu primeiro valor"));
    } else if (name == "SF") {
        warn(command, QCoreApplication::translate("ZPL", "serialização desenhada com o primeiro valor do campo"));
    } else if (name == "FS") {
        finishField(command);
    } else if (name == "FH") {
        const QByteArray indicator = command.parameters.trimmed();
        // ^FH with no parameter uses '_' as the hex escape character.
        m_field.hexIndicator = indicator.isEmpty() ? '_' : indicator[0];
    } else if (name == "FR") {
        m_field.reverse = true;
    } else if (name == "FN") {
        // A bare ^FN reads as 0, which counts as a field number (-1 means none).
        m_field.fieldNumber = int(numberOr(p, 0, 0));
    } else if (name == "A") {
        fontCommand(command);
    } else if (name == "CF") {
        changeFont(command);
    } else if (name == "FW") {
        if (auto o = orientationOf(letterOr(p, 0, 'N')))
            m_fieldOrientation = *o;
        if (!param(p, 1).isEmpty())
            m_rightJustified = numberOr(p, 1, 0) == 1;
    } else if (name == "FB") {
        fieldBlock(command, TextBlock::Kind::Field);
    } else if (name == "TB") {
        fieldBlock(command, TextBlock::Kind::Text);
    } else if (name == "CI") {
        const int n = int(numberOr(p, 0, 0));
        // An unsupported set keeps the previous one. Sets 1 to 12 are accepted but drawn with set
        // 0's national characters.
        if (!m_charset.select(n))
            warn(command, QCoreApplication::translate("ZPL", "o conjunto de caracteres %1 não é suportado; mantido o anterior").arg(n));
        else if (n >= 1 && n <= 12)
            warn(command, QCoreApplication::translate("ZPL", "os caracteres nacionais do conjunto %1 são desenhados como no conjunto 0").arg(n));
        // A second parameter means a remapping was asked for, and it is not applied.
        if (p.size() > 1)
            warn(command, QCoreApplication::translate("ZPL", "o remapeamento de caracteres não é suportado; ignorado"));
    } else if (name == "LH") {
        m_labelHome = QPoint(toDots(numberOr(p, 0, 0)), toDots(numberOr(p, 1, 0)));
    } else if (name == "LS") {
        m_labelShift = toDots(numberOr(p, 0, 0));
    } else if (name == "LT") {
        m_labelTop = toDots(numberOr(p, 0, 0));
    } else if (name == "LR") {
        m_labelReverse = letterOr(p, 0, 'N') == 'Y';
    } else if (name == "PO") {
        m_inverted = letterOr(p, 0, 'N') == 'I';
        // The reference turns the printer's dots (a whole number per inch)
        // once a print width is known, the whole picture before.
        m_invertedArea = m_printWidth > 0 ? m_printArea : m_canvasSize;
    } else if (name == "PM") {
        if (letterOr(p, 0, 'N') == 'Y')
            warn(command, QCoreApplication::translate("ZPL", "a impressão espelhada não é desenhada"));
    } else if (name == "PW") {
        // Negative widths become 0, which means the picture's width, with no centring.
        m_printWidth = qMax(0, toDots(numberOr(p, 0, 0)));
    } else if (name == "LL") {
        // The picture has the length the caller asked for, as the reference
        // does; the length is only reported.
        m_labelLength = qMax(0, toDots(numberOr(p, 0, 0)));
    } else if (name == "MU") {
        measurementUnits(command);
    } else if (name == "BY") {
        m_barcodeDefaults.moduleWidth = qBound(1, int(numberOr(p, 0, m_barcodeDefaults.moduleWidth)), 10);
        m_barcodeDefaults.ratio = qBound(2.0, numberOr(p, 1, m_barcodeDefaults.ratio), 3.0);
        m_barcodeDefaults.height = qBound(1, toDots(numberOr(p, 2, m_barcodeDefaults.height)), 32000);
    } else if (name == "GB") {
        // Graphics only set the field's kind here. Their parameters are read when the field is
        // drawn, with the units in force then.
        setFieldKind(command, FieldKind::Box);
    } else if (name == "GC") {
        setFieldKind(command, FieldKind::Circle);
    } else if (name == "GE") {
        setFieldKind(command, FieldKind::Ellipse);
    } else if (name == "GD") {
        setFieldKind(command, FieldKind::Diagonal);
    } else if (name == "GS") {
        setFieldKind(command, FieldKind::Symbol);
    } else if (name == "GF") {
        graphicField(command);
    } else if (name == "XG") {
        recallGraphic(command, true);
    } else if (name == "IM") {
        recallGraphic(command, false);
    } else if (name == "DF") {
        m_label.definesFormat = true;
        // From here on, execute records the label's commands instead of running them.
        m_label.formatName = LabelStore::normalName(param(p, 0), "ZPL");
    } else if (name == "XF") {
        // Queued formats are drawn at this label's ^XZ, after its own fields.
        m_label.recalled.append(LabelStore::normalName(param(p, 0), "ZPL"));
    } else if (name == "ID") {
        m_store.remove(LabelStore::normalName(param(p, 0), "GRF"));
    } else if (name.size() == 2 && name[0] == 'B' && isBarcodeCommand(QString::fromLatin1(name))) {
        setFieldKind(command, FieldKind::Barcode);
    } else if (!hasNoPictureEffect(name)) {
        warn(command, QCoreApplication::translate("ZPL", "não suportado; ignorado"));
    }
}

void Interpreter::setFieldKind(const Command &command, FieldKind kind)
{
    m_field.kind = kind;
    m_field.kindCommand = command;
    m_field.kindParameters = params(command);
}

void Interpreter::measurementUnits(const Command &command)
{
    const QList<QByteArray> p = params(command);
    // A bare ^MU reads as D: dots at scale 1. An unknown letter keeps the current units.
    const char unit = letterOr(p, 0, 'D');
    if (unit == 'D' || unit == 'I' || unit == 'M')
        m_units = unit;
    const double from = numberOr(p, 1, 0);
    const double to = numberOr(p, 2, 0);
    if (unit == 'D' && from > 0 && to > 0)
        m_unitScale = to / from;
    else if (unit == 'D')
        m_unitScale = 1.0;
}

void Interpreter::fontCommand(const Command &command)
{
    if (command.parameters.isEmpty()) {
        warn(command, QCoreApplication::translate("ZPL", "nenhuma fonte indicada; ignorado"));
        return;
    }
    m_field.hasFont = true;
    // The first byte after A is the font name and the rest is split, so "0N,30,20" gives font 0,
    // orientation N, height 30 and width 20.
    m_field.fontName = QChar(uchar(command.parameters[0])).toUpper();
    // m_reader is used directly; commands reach here only from run, which creates it.
    const QList<QByteArray> p = splitParameters(command.parameters.mid(1), m_reader->delimiter());
    if (auto o = orientationOf(letterOr(p, 0, ' ')))
        m_field.orientation = *o;
    m_field.fontHeight = qMax(0, toDots(numberOr(p, 1, 0)));
    m_field.fontWidth = qMax(0, toDots(numberOr(p, 2, 0)));
    // Only when both sizes are zero do the ^CF sizes apply. A single zero is passed on as zero.
    if (!m_field.fontHeight && !m_field.fontWidth) {
        m_field.fontHeight = m_defaultFontHeight;
        m_field.fontWidth = m_defaultFontWidth;
    }
    if (m_field.fontName == u'@')
        warn(command, QCoreApplication::translate("ZPL", "a fonte %1 é desenhada com a fonte escalável 0")
                          .arg(QString::fromLatin1(param(p, 3))));
}

void Interpreter::changeFont(const Command &command)
{
    const QList<QByteArray> p = params(command);
    const QByteArray f = param(p, 0);
    if (!f.isEmpty())
        m_defaultFont = QChar(uchar(f[0])).toUpper();
    const int h = toDots(numberOr(p, 1, 0));
    const int w = toDots(numberOr(p, 2, 0));
    // Sizes change only when at least one is positive. A negative one becomes 0 rather than
    // keeping the old value.
    if (h > 0 || w > 0) {
        m_defaultFontHeight = qMax(0, h);
        m_defaultFontWidth = qMax(0, w);
    }
}

void Interpreter::fieldBlock(const Command &command, TextBlock::Kind kind)
{
    const QList<QByteArray> p = params(command);
    TextBlock &b = m_field.block;
    // Reset on every ^FB or ^TB, so a later block command replaces an earlier one instead of
    // merging with it.
    b = TextBlock();
    b.kind = kind;
    if (kind == TextBlock::Kind::Field) {
        b.width = qMax(0, toDots(numberOr(p, 0, 0)));
        b.maxLines = qBound(1, int(numberOr(p, 1, 1)), 9999);
        // Line spacing is not clamped and may be negative.
        b.lineSpacing = toDots(numberOr(p, 2, 0));
        b.justification = letterOr(p, 3, 'L');
        b.hangingIndent = qMax(0, toDots(numberOr(p, 4, 0)));
    } else {
        if (auto o = orientationOf(letterOr(p, 0, ' ')))
            m_field.orientation = *o;
        // ^TB's box is at least 1x1 dot.
        b.width = qMax(1, toDots(numberOr(p, 1, 1)));
        b.height = qMax(1, toDots(numberOr(p, 2, 1)));
    }
}

QPoint Interpreter::fieldPosition(const Field &field) const
{
    // The typeset point already includes home, shifts and centring, so it is returned as it
    // stands.
    if (field.autoPosition)
        return m_nextTypeset;
    const QPoint p = field.position + m_labelHome;
    // A print width narrower than the label is centred on it, as the
    // reference draws it.
    const int offset = m_printWidth > 0 ? qMax(0, m_printArea.width() - m_printWidth) / 2 : 0;
    return QPoint(p.x() - m_labelShift + offset, p.y() + m_labelTop);
}

Ink Interpreter::ink(const Field &field) const
{
    // ^FR and ^LRY cancel each other: a reversed field on a reversed label draws black.
    return field.reverse != m_labelReverse ? Ink::Reverse : Ink::Black;
}

void Interpreter::finishField(const Command &command)
{
    // m_field is reset first, so every early return still leaves the next field clean.
    Field field = std::move(m_field);
    m_field = Field();
    // While the label has queued ^XF formats, a numbered field supplies data to them. If it has no
    // ^FO or ^FT of its own, it is not drawn itself.
    if (field.fieldNumber >= 0 && !m_label.recalled.isEmpty()) {
        // Data for a recalled format's field: drawn when the format is.
        if (field.hasData)
            m_label.fieldData.insert(field.fieldNumber, field.data);
        if (!field.hasPosition)
            return;
    }
    // During replay a numbered field takes the data this label stored for its number, overriding
    // any ^FD in the format.
    if (field.fieldNumber >= 0 && m_label.fieldData.contains(field.fieldNumber)) {
        field.data = m_label.fieldData.value(field.fieldNumber);
        field.hasData = true;
    }
    // Labels not being drawn still pass through here so their ^FN data is kept.
    if (!m_label.drawing || !m_canvas)
        return;
    drawField(command, field);
}

void Interpreter::drawField(const Command &command, Field &field)
{
    QByteArray bytes = field.data;
    // Hex escapes are undone on the raw bytes, before the character set decodes them.
    if (field.hexIndicator)
        bytes = unescapeHex(bytes, *field.hexIndicator);
    const QString text = m_charset.decode(bytes);
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::Symbol:
        // Text and symbol fields without data draw nothing. Bar codes and graphics are drawn even
        // without ^FD.
        if (field.hasData)
            drawText(command, field, text);
        return;
    case FieldKind::Barcode:
        drawBarcodeField(command, field, text);
        return;
    default:
        drawGraphic(command, field);
        return;
    }
}

void Interpreter::drawText(const Command &command, Field &field, const QString &data)
{
    QString text = data;
    QChar fontName = field.hasFont ? field.fontName : m_defaultFont;
    int height = field.hasFont ? field.fontHeight : m_defaultFontHeight;
    int width = field.hasFont ? field.fontWidth : m_defaultFontWidth;
    if (field.kind == FieldKind::Symbol) {
        // ^GS: the registered, copyright and trade marks and the UL and CSA
        // signs, drawn as characters of the scalable face.
        static const QStringList symbols = {QStringLiteral("®"), QStringLiteral("©"), QStringLiteral("™"),
                                            QStringLiteral("UL"), QStringLiteral("CSA")};
        QString drawn;
        for (QChar c : data) {
            // Letters A to E pick a symbol, in either case, and others are dropped: "AC" gives
            // "®™".
            const int i = c.toUpper().unicode() - 'A';
            if (i >= 0 && i < symbols.size())
                drawn += symbols[i];
        }
        text = drawn;
        const QList<QByteArray> &p = field.kindParameters;
        if (auto o = orientationOf(letterOr(p, 0, ' ')))
            field.orientation = *o;
        const int h = toDots(numberOr(p, 1, 0));
        const int w = toDots(numberOr(p, 2, 0));
        fontName = u'0';
        // The ^GS size applies only if at least one dimension is positive; otherwise the current
        // font's size is kept.
        if (h > 0 || w > 0) {
            height = h;
            width = w;
        }
        warn(field.kindCommand, QCoreApplication::translate("ZPL", "símbolos desenhados com a fonte escalável"));
    }
    const FontMetrics font = FontLibrary::instance().metrics(fontName, height, width, m_options.dotsPerMm);
    TextPlacement placement;
    placement.position = fieldPosition(field);
    placement.typeset = field.typeset;
    placement.orientation = field.orientation.value_or(m_fieldOrientation);
    // Right justification is honoured only for upright text.
    if (field.rightJustified) {
        if (placement.orientation == Orientation::Normal)
            placement.rightJustified = true;
        else
            warn(field.positionCommand, QCoreApplication::translate("ZPL", "o alinhamento à direita de um campo girado não é "
                                                                           "suportado; desenhado alinhado à esquerda"));
    }
    // Caps the lines drawn at how many cells fit along the canvas's longer side, plus 2: an
    // 800x1200 canvas with 30-dot cells allows 1200/30+2 = 42. qMax avoids dividing by a zero cell
    // height.
    const int maxLines = qMax(m_canvasSize.width(), m_canvasSize.height()) / qMax(1, int(font.cellHeight)) + 2;
    QStringList notes;
    TextPainter painter(*m_canvas, maxLines);
    // The painter's return becomes the start for the next ^FT without coordinates. Notes are
    // deduplicated so a repeated problem warns once.
    m_nextTypeset = painter.draw(text, font, field.block, placement, ink(field), notes);
    notes.removeDuplicates();
    for (const QString &note : std::as_const(notes))
        warn(command, note);
}

void Interpreter::drawGraphic(const Command &command, Field &field)
{
    Q_UNUSED(command)
    const QList<QByteArray> &p = field.kindParameters;
    QPoint at = fieldPosition(field);
    // ^FT names the bottom-left corner; a right-justified field its right end.
    auto place = [&](int width, int height) {
        // ^FT's y is the bottom edge, so the height is subtracted; a right-justified field's x is
        // its right end, so the width is subtracted.
        if (field.typeset)
            at.ry() -= height;
        if (field.rightJustified)
            at.rx() -= width;
    };
    auto colour = [&](int index) {
        const Ink base = ink(field);
        // A W line colour draws white, but a reversed field stays reversed.
        if (letterOr(p, index, 'B') == 'W')
            return base == Ink::Reverse ? Ink::Reverse : Ink::White;
        return base;
    };
    switch (field.kind) {
    case FieldKind::Box: {
        const int t = qMax(1, toDots(numberOr(p, 2, 1)));
        // Width and height default to the thickness and are never less than it, so "^GB,,5" gives
        // a solid 5x5 square. Colour is the fourth parameter and rounding the fifth, held to 0 to
        // 8.
        const int w = qMax(t, toDots(numberOr(p, 0, t)));
        const int h = qMax(t, toDots(numberOr(p, 1, t)));
        place(w, h);
        drawBox(*m_canvas, at, w, h, t, qBound(0, int(numberOr(p, 4, 0)), 8), colour(3));
        break;
    }
    case FieldKind::Circle: {
        // A circle's diameter is at least 3 dots. Thickness is its second parameter and colour its
        // third.
        const int d = qMax(3, toDots(numberOr(p, 0, 3)));
        place(d, d);
        drawEllipse(*m_canvas, at, d, d, qMax(1, toDots(numberOr(p, 1, 1))), colour(2));
        break;
    }
    case FieldKind::Ellipse: {
        const int t = qMax(1, toDots(numberOr(p, 2, 1)));
        const int w = qMax(3, toDots(numberOr(p, 0, t)));
        const int h = qMax(3, toDots(numberOr(p, 1, t)));
        place(w, h);
        drawEllipse(*m_canvas, at, w, h, t, colour(3));
        break;
    }
    case FieldKind::Diagonal: {
        const int t = qMax(1, toDots(numberOr(p, 2, 1)));
        const int w = qMax(3, toDots(numberOr(p, 0, t)));
        const int h = qMax(3, toDots(numberOr(p, 1, t)));
        // Placed with width w+t because the band reaches t dots past the box's far side. Any lean
        // letter but L or a backslash leans right.
        place(w + t, h);
        const char lean = letterOr(p, 4, 'R');
        drawDiagonal(*m_canvas, at, w, h, t, lean != 'L' && lean != '\\', colour(3));
        break;
    }
    case FieldKind::Graphic:
        if (!field.bitmap.isNull()) {
            // Width in dots is bytes per row times 8 times the magnification: 10 bytes at ^XG
            // magnification 2 take 160 dots.
            place(field.bitmap.bytesPerRow * 8 * field.magnifyX, field.bitmap.rows * field.magnifyY);
            m_canvas->drawBitmap(field.bitmap.bits, field.bitmap.bytesPerRow, field.bitmap.rows, at, field.magnifyX,
                                 field.magnifyY, ink(field));
        }
        break;
    default:
        break;
    }
}

void Interpreter::drawBarcodeField(const Command &command, Field &field, const QString &text)
{
    Q_UNUSED(command)
    BarcodeField barcode;
    barcode.command = QString::fromLatin1(field.kindCommand.name);
    for (const QByteArray &p : std::as_const(field.kindParameters))
        barcode.parameters.append(QString::fromLatin1(p));
    barcode.defaults = m_barcodeDefaults;
    barcode.fieldOrientation = m_fieldOrientation;
    barcode.data = text;
    barcode.dotsPerMm = m_options.dotsPerMm;
    const BarcodeSymbol symbol = drawBarcode(barcode);
    for (const QString &w : symbol.warnings)
        warn(field.kindCommand, w);
    if (symbol.image.isNull()) {
        warn(field.kindCommand, symbol.error.isEmpty() ? QCoreApplication::translate("ZPL", "código de barras não desenhado") : symbol.error);
        return;
    }
    if (field.rightJustified)
        warn(field.positionCommand, QCoreApplication::translate("ZPL", "o alinhamento à direita de um código de barras não é "
                                                                       "suportado; desenhado alinhado à esquerda"));
    // The symbol supplies separate anchors for ^FT and ^FO, so the field position maps to the
    // right corner of the image.
    const QPoint at = fieldPosition(field) - (field.typeset ? symbol.typesetAnchor : symbol.fieldOriginAnchor);
    QImage mask(symbol.image.size(), QImage::Format_Alpha8);
    const QImage grey = symbol.image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *src = grey.constScanLine(y);
        uchar *dst = mask.scanLine(y);
        // Inverting grey into alpha gives black modules full ink (255) and white gaps none (0).
        for (int x = 0; x < grey.width(); ++x)
            dst[x] = uchar(255 - src[x]);
    }
    // Only the dark parts are inked, so the bar code's white background does not cover what is
    // already on the canvas.
    m_canvas->drawMask(mask, at, ink(field));
}

void Interpreter::graphicField(const Command &command)
{
    // Split into at most five parts; the fifth is the data. The byte total comes from the third
    // parameter, or the second if the third is missing.
    const QList<QByteArray> p = params(command, 5);
    const char format = letterOr(p, 0, 'A');
    const qint64 total = qint64(numberOr(p, 2, numberOr(p, 1, 0)));
    const qint64 perRow = qint64(numberOr(p, 3, 0));
    m_field.kind = FieldKind::Graphic;
    m_field.kindCommand = command;
    // The field still becomes a graphic in labels not drawn. Nothing is decoded there, and
    // finishField draws nothing for them.
    if (!m_label.drawing)
        return; // only the label drawn needs its dots
    // A quarter of the canvas's dot count plus 65536: an 800x1200 canvas gives 240000+65536 =
    // 305536.
    const qint64 limit = qint64(m_canvasSize.width()) * m_canvasSize.height() / 4 + (1 << 16);
    const GraphicDecoding decoded =
        decodeGraphic(format == 'B' ? GraphicFormat::Binary
                      : format == 'C' ? GraphicFormat::CompressedBinary
                                      : GraphicFormat::AsciiHex,
                      param(p, 4), total, perRow, limit);
    if (!decoded.warning.isEmpty())
        warn(command, decoded.warning);
    if (!decoded.error.isEmpty()) {
        warn(command, QCoreApplication::translate("ZPL", "%1; não desenhado").arg(decoded.error));
        return;
    }
    m_field.bitmap = decoded.bitmap;
}

// Runs even outside a label and in labels not drawn, since the graphic may be recalled later. The
// data is always read as ASCII hex.
void Interpreter::downloadGraphic(const Command &command)
{
    // ~DGd:o.x,t,w,data
    const QList<QByteArray> p = params(command, 4);
    const QByteArray name = LabelStore::normalName(param(p, 0), "GRF");
    const qint64 total = qint64(numberOr(p, 1, 0));
    const qint64 perRow = qint64(numberOr(p, 2, 0));
    const qint64 limit = qint64(m_canvasSize.width()) * m_canvasSize.height() / 4 + (1 << 16);
    const GraphicDecoding decoded = decodeGraphic(GraphicFormat::AsciiHex, param(p, 3), total, perRow, limit);
    if (!decoded.warning.isEmpty())
        warn(command, decoded.warning);
    if (!decoded.error.isEmpty()) {
        warn(command, QCoreApplication::translate("ZPL", "%1; não armazenado").arg(decoded.error));
        return;
    }
    // The store can refuse a graphic when its budget is used up.
    if (!m_store.storeGraphic(name, decoded.bitmap))
        warn(command, QCoreApplication::translate("ZPL", "não há espaço para armazenar o gráfico; não armazenado"));
}

void Interpreter::recallGraphic(const Command &command, bool magnified)
{
    const QList<QByteArray> p = params(command);
    const QByteArray name = LabelStore::normalName(param(p, 0), "GRF");
    const Bitmap *bitmap = m_store.graphic(name);
    // The field becomes a graphic even when the name is unknown, so ^FS goes to drawGraphic, which
    // draws no bitmap that is null.
    m_field.kind = FieldKind::Graphic;
    m_field.kindCommand = command;
    if (!bitmap) {
        warn(command, QCoreApplication::translate("ZPL", "não há gráfico armazenado %1; não desenhado").arg(QString::fromLatin1(name)));
        return;
    }
    m_field.bitmap = *bitmap;
    // ^XG takes a magnification of 1 to 10 on each axis. ^IM leaves the field's magnification as
    // it is, 1 by default.
    if (magnified) {
        m_field.magnifyX = qBound(1, int(numberOr(p, 1, 1)), 10);
        m_field.magnifyY = qBound(1, int(numberOr(p, 2, 1)), 10);
    }
}

} // namespace zpl
