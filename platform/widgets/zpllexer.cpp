#include "zpllexer.h"

#include "zplplaceholder.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QByteArrayView>

namespace widgets {

namespace {

// What the text after a command is, up to the next command.
enum class Mode : unsigned { Text, Parameters, FieldData, Comment, GraphicParameters, GraphicData };

// The lexer's state at a position: the two prefixes, the kind of text open
// and, in a graphic command's parameters, how many commas remain before its
// payload. Kept per line start as the line's Scintilla state.
struct State
{
    char format = '^';
    char control = '~';
    Mode mode = Mode::Text;
    int commas = 0;

    int pack() const
    {
        return int(static_cast<unsigned char>(format)) | int(static_cast<unsigned char>(control)) << 8
               | int(mode) << 16 | commas << 20;
    }
    static State unpack(int value)
    {
        return {char(value & 0xff), char((value >> 8) & 0xff), Mode((value >> 16) & 0xf), (value >> 20) & 0xf};
    }
};

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

ZplLexer::Style styleOf(Mode mode)
{
    switch (mode) {
    case Mode::Text: return ZplLexer::Default;
    case Mode::Parameters: return ZplLexer::Parameter;
    case Mode::FieldData: return ZplLexer::FieldData;
    case Mode::Comment: return ZplLexer::Comment;
    case Mode::GraphicParameters: return ZplLexer::Parameter;
    case Mode::GraphicData: return ZplLexer::GraphicData;
    }
    return ZplLexer::Default;
}

} // namespace

ZplLexer::ZplLexer(QObject *parent) : QsciLexerCustom(parent) {}

const char *ZplLexer::language() const { return "ZPL"; }

QString ZplLexer::description(int style) const
{
    switch (style) {
    case Default: return QStringLiteral("Default");
    case Command: return QStringLiteral("Command");
    case Parameter: return QStringLiteral("Parameter");
    case FieldData: return QStringLiteral("Field data");
    case Comment: return QStringLiteral("Comment");
    case Placeholder: return QStringLiteral("Placeholder");
    case GraphicData: return QStringLiteral("Graphic data");
    default: return QString();
    }
}

void ZplLexer::styleText(int start, int end)
{
    QsciScintilla *e = editor();
    if (!e || end <= start)
        return;
    // Styling already reaches the change: only from the piece holding it on
    // does the text need new styles.
    const int changed = qMax(start, int(e->SendScintilla(QsciScintilla::SCI_GETENDSTYLED)));
    const long firstLine = e->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start);
    start = int(e->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, firstLine));
    // Styles go up to the end asked for; the text is read on through the line
    // break of that line (the next line gets its state), or a little past the
    // end in a long line (a graphic's payload), so that a command or a
    // placeholder crossing the end is seen whole.
    const int paintEnd = end;
    const long nextLine = e->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, end) + 1;
    end = nextLine < e->SendScintilla(QsciScintilla::SCI_GETLINECOUNT)
              ? int(e->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, nextLine))
              : int(e->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    end = qMin(end, paintEnd + 4096);

    QByteArray text(end - start + 1, '\0');
    e->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, start, end, text.data());
    text.truncate(end - start);
    const qsizetype n = text.size();

    State state = firstLine > 0 ? State::unpack(int(e->SendScintilla(QsciScintilla::SCI_GETLINESTATE, firstLine)))
                                : State();
    if (firstLine == 0 || state.format == 0)
        state = State();
    long line = firstLine;
    bool styling = false;
    // The pieces lie end to end; those that end before the change keep their styles.
    const auto paint = [&](qsizetype from, qsizetype to, int style) {
        to = qMin(to, qsizetype(paintEnd - start));
        if (to <= from)
            return;
        if (!styling) {
            if (start + to <= changed)
                return;
            startStyling(start + from);
            styling = true;
        }
        setStyling(int(to - from), style);
    };

    // A placeholder is shown only within one line (no column name holds a
    // line break), so that no piece but data runs on over a line's start.
    qsizetype lineEnd = -1;
    const auto placeholderAt = [&](qsizetype at) {
        if (at > lineEnd) {
            lineEnd = text.indexOf('\n', at);
            if (lineEnd < 0)
                lineEnd = n;
        }
        return core::zplPlaceholderLength(QByteArrayView(text).first(lineEnd), at);
    };

    qsizetype i = 0;
    while (i < n) {
        const char c = text[i];
        // Field data and comments end only at the format prefix.
        const bool dataEndsAtFormatOnly = state.mode == Mode::FieldData || state.mode == Mode::Comment;
        if (c == state.format || (c == state.control && !dataEndsAtFormatOnly)) {
            // A command: the prefix and two characters (fewer at the end of the text or a line).
            qsizetype to = i + 1;
            while (to < n && to < i + 3 && text[to] != '\n' && text[to] != '\r')
                ++to;
            const char a = to > i + 1 ? upper(text[i + 1]) : 0;
            const char b = to > i + 2 ? upper(text[i + 2]) : 0;
            const bool format = c == state.format;
            state.mode = Mode::Parameters;
            if (format && a == 'F' && b == 'D')
                state.mode = Mode::FieldData;
            else if (format && a == 'F' && b == 'X')
                state.mode = Mode::Comment;
            else if ((format && a == 'G' && b == 'F') || (!format && a == 'D' && (b == 'G' || b == 'Y'))) {
                state.mode = Mode::GraphicParameters;
                state.commas = a == 'G' ? 4 : b == 'G' ? 3 : 5;
            }
            paint(i, to, state.mode == Mode::Comment ? Comment : Command);
            i = to;
            // A prefix change: the character after the command is the new prefix.
            if ((a == 'C') && (b == 'C' || b == 'T') && i < n && text[i] != '\n' && text[i] != '\r') {
                (b == 'C' ? state.format : state.control) = text[i];
                paint(i, i + 1, Parameter);
                ++i;
            }
            continue;
        }
        if (const qsizetype length = state.mode == Mode::GraphicData ? 0 : placeholderAt(i)) {
            paint(i, i + length, Placeholder);
            i += length;
            continue;
        }
        // The rest of the piece: up to the next prefix, placeholder or line
        // break, or through the comma that opens a graphic's payload.
        qsizetype to = i;
        Mode mode = state.mode;
        while (to < n) {
            const char d = text[to];
            if (d == state.format || (!dataEndsAtFormatOnly && d == state.control) || d == '\n')
                break;
            if (d == '<' && state.mode != Mode::GraphicData && placeholderAt(to))
                break;
            if (d == ',' && state.mode == Mode::GraphicParameters && --state.commas == 0) {
                ++to;
                state.mode = Mode::GraphicData;
                break;
            }
            ++to;
        }
        if (to < n && text[to] == '\n') {
            ++to;
            e->SendScintilla(QsciScintilla::SCI_SETLINESTATE, ++line, state.pack());
        }
        paint(i, to, styleOf(mode));
        i = to;
    }
}

} // namespace widgets
