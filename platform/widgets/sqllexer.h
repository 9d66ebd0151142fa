#pragma once

#include <Qsci/qscilexercustom.h>

namespace widgets {

// The SQL colouring scheme of the module's code editors: keywords, numbers,
// quoted text, symbols, line comments after "--" and block comments between
// curly braces. A block comment may span lines; styling restarts at the
// beginning of a line and reads from the style of the character before it
// whether a block comment is still open there.
class SqlLexer : public QsciLexerCustom
{
    Q_OBJECT
public:
    enum Style { Default = 0, Comment, Keyword, Number, Text, Symbol };

    explicit SqlLexer(QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;
};

} // namespace widgets
