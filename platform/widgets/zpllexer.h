#pragma once

#include <Qsci/qscilexercustom.h>

namespace widgets {

// The ZPL colouring scheme of the template editors: commands (the prefix
// character and two more, "^FO", "~DG", "^A0"), their parameters, field data
// ("^FD" up to the next command, normally "^FS"), comments ("^FX" up to the
// next command), placeholders "<<NAME>>" anywhere (within a line), and the payload of graphic
// commands ("^GF", "~DG", "~DY"), dimmed. "^CC"/"~CC" change the format
// prefix and "^CT"/"~CT" the control prefix for the text after them.
//
// Templates may be large (a megabyte, most of it one graphic), so styling is
// incremental: each line keeps, as its Scintilla line state, the prefixes and
// the kind of text open at its start, and a restyle reads the text from the
// start of the line of the change but styles again only from the start of
// the piece (command, parameters, data) that holds the change.
class ZplLexer : public QsciLexerCustom
{
    Q_OBJECT
public:
    enum Style { Default = 0, Command, Parameter, FieldData, Comment, Placeholder, GraphicData };

    explicit ZplLexer(QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;
};

} // namespace widgets
