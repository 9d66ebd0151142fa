#pragma once
// Splits ZPL II text into commands. Honours the prefix and delimiter changes
// (^CC/~CC, ^CT/~CT, ^CD/~CD) as it reads, since they decide how the rest of the
// text is split, and remembers where each command starts for warnings.
#include <QByteArray>
#include <QList>
#include <QString>

namespace zpl {

struct Command
{
    char prefix = '^';     // '^' for a format command, '~' for a control command
    QByteArray name;       // upper case: "FO", "GB", "A" (font: the font name starts the parameters)
    QByteArray parameters; // as written, line breaks removed
    int line = 1;
    int column = 1;

    // "^FO": the command as the user wrote it, for messages.
    QString label() const;
};

class CommandReader
{
public:
    explicit CommandReader(const QByteArray &text);

    // The next command; false at the end of the text.
    bool next(Command &command);
    // The parameter delimiter in force (',' unless ^CD changed it).
    char delimiter() const { return m_delimiter; }

private:
    bool isPrefix(char c) const { return c == m_formatPrefix || c == m_controlPrefix; }
    void advance(int count);
    void applyPrefixChange(const Command &command);

    const QByteArray m_text;
    int m_pos = 0;
    int m_line = 1;
    int m_column = 1;
    char m_formatPrefix = '^';
    char m_controlPrefix = '~';
    char m_delimiter = ',';
};

// A command's parameters split at the delimiter; empty ones kept.
QList<QByteArray> splitParameters(const QByteArray &parameters, char delimiter, int maxParts = -1);

} // namespace zpl
