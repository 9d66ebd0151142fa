#include "commandreader.h"

namespace zpl {

QString Command::label() const
{
    return QLatin1Char(prefix) + QString::fromLatin1(name);
}

CommandReader::CommandReader(const QByteArray &text) : m_text(text) {}

void CommandReader::advance(int count)
{
    for (int i = 0; i < count && m_pos < m_text.size(); ++i, ++m_pos) {
        if (m_text[m_pos] == '\n') {
            ++m_line;
            m_column = 1;
        } else {
            ++m_column;
        }
    }
}

namespace {

// Field data and comments run to the next format prefix: a control prefix
// inside them is text.
bool endsOnlyAtFormatPrefix(const QByteArray &name)
{
    return name == "FD" || name == "FV" || name == "FX" || name == "SN";
}

// The byte count a binary ^GF announces ("B,count,..."), or -1 when the
// graphic is written as text.
int binaryGraphicLength(const QByteArray &head)
{
    const QByteArray trimmed = head.trimmed();
    if (!trimmed.startsWith('B') && !trimmed.startsWith('C'))
        return -1;
    const QList<QByteArray> parts = trimmed.split(',');
    if (parts.size() < 2)
        return -1;
    bool ok = false;
    const int count = parts[1].trimmed().toInt(&ok);
    return ok && count >= 0 ? count : -1;
}

} // namespace

bool CommandReader::next(Command &command)
{
    // Anything before the next prefix (white space, stray text) is skipped.
    while (m_pos < m_text.size() && !isPrefix(m_text[m_pos]))
        advance(1);
    if (m_pos >= m_text.size())
        return false;

    command = Command();
    command.prefix = m_text[m_pos] == m_formatPrefix ? '^' : '~';
    command.line = m_line;
    command.column = m_column;
    advance(1);

    // The font command is ^A followed directly by the font's name.
    const int nameLength = (m_pos < m_text.size() && QChar::toUpper(uint(uchar(m_text[m_pos]))) == u'A'
                            && command.prefix == '^') ? 1 : 2;
    for (int i = 0; i < nameLength && m_pos < m_text.size() && !isPrefix(m_text[m_pos]); ++i) {
        command.name += char(QChar::toUpper(uint(uchar(m_text[m_pos]))));
        advance(1);
    }

    const int start = m_pos;
    if (command.name == "CC" || command.name == "CT" || command.name == "CD") {
        // One character, which takes effect at once: the text after it is
        // already read with the new prefix or delimiter.
        command.parameters = m_text.mid(start, 1);
        advance(command.parameters.size());
        applyPrefixChange(command);
        return true;
    }
    const bool dataOnly = endsOnlyAtFormatPrefix(command.name);
    int end = start;
    if (command.name == "GF") {
        // A binary graphic carries its bytes raw after the fourth parameter.
        int commas = 0;
        int i = start;
        while (i < m_text.size() && commas < 4 && !isPrefix(m_text[i])) {
            if (m_text[i] == m_delimiter)
                ++commas;
            ++i;
        }
        const int binary = commas == 4 ? binaryGraphicLength(m_text.mid(start, i - start)) : -1;
        if (binary >= 0) {
            end = int(qMin<qint64>(qint64(i) + binary, m_text.size()));
            command.parameters = m_text.mid(start, end - start);
            advance(end - start);
            return true;
        }
    }
    while (end < m_text.size()) {
        const char c = m_text[end];
        if (c == m_formatPrefix || (!dataOnly && c == m_controlPrefix))
            break;
        ++end;
    }
    command.parameters.reserve(end - start);
    for (int i = start; i < end; ++i) {
        const char c = m_text[i];
        if (c != '\r' && c != '\n')
            command.parameters += c;
    }
    advance(end - start);
    return true;
}

void CommandReader::applyPrefixChange(const Command &command)
{
    if (command.parameters.isEmpty())
        return;
    const char c = command.parameters[0];
    if (command.name == "CC")
        m_formatPrefix = c;
    else if (command.name == "CT")
        m_controlPrefix = c;
    else if (command.name == "CD")
        m_delimiter = c;
}

QList<QByteArray> splitParameters(const QByteArray &parameters, char delimiter, int maxParts)
{
    QList<QByteArray> parts;
    int start = 0;
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters[i] == delimiter && (maxParts < 0 || parts.size() + 1 < maxParts)) {
            parts.append(parameters.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(parameters.mid(start));
    return parts;
}

} // namespace zpl
