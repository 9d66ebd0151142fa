// The ZPL colouring of the template editors: what each piece of a template
// is styled as, and that styling again only from a change gives what styling
// the whole text gives.
#include "codeeditor.h"
#include "codeeditormarks.h"
#include "zpllexer.h"

#include <QRandomGenerator>
#include <QtTest>

class TestZplLexer : public QObject
{
    Q_OBJECT

private slots:
    // The style of every character of `piece` (its first occurrence after `after`).
    void styles_data()
    {
        // Each row checks that every character of piece has the one style in the style column;
        // after only moves where the search for piece starts, so a piece that occurs more than
        // once can be aimed at a later occurrence.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("style");
        // One label holding all the kinds of piece: a ^FX comment closed by ^FS, field data with
        // an accented character and a <<...>> placeholder, a ^GF graphic field whose payload
        // follows its last comma, and a ~DG download whose payload sits on its own line.
        const QString label = QStringLiteral("^XA\n^FX etiqueta de caixa ^FS\n^CF0,30\n^FO50,60^A0N,40^FDPreço: <<PRECO>> R$^FS\n"
                                             "^FO10,10^GFA,8,8,2,FFFF0000AAAA5555^FS\n~DGR:LOGO.GRF,4,1,\nFF00FF00\n^XZ");
        QTest::newRow("command") << label << "^XA" << "" << int(widgets::ZplLexer::Command);
        QTest::newRow("command with a digit") << label << "^A0" << "" << int(widgets::ZplLexer::Command);
        QTest::newRow("parameters") << label << "0,30" << "^CF" << int(widgets::ZplLexer::Parameter);
        QTest::newRow("parameters before the next command") << label << "N,40" << "" << int(widgets::ZplLexer::Parameter);
        QTest::newRow("field data, accents included") << label << "Preço: " << "" << int(widgets::ZplLexer::FieldData);
        QTest::newRow("field data after a placeholder") << label << " R$" << "" << int(widgets::ZplLexer::FieldData);
        QTest::newRow("placeholder in field data") << label << "<<PRECO>>" << "" << int(widgets::ZplLexer::Placeholder);
        // Searched after "R$" so it picks the ^FS that closes the ^FD field; the first ^FS in the
        // label closes the ^FX comment, which is the row below.
        QTest::newRow("end of field") << label << "^FS" << "R$" << int(widgets::ZplLexer::Command);
        QTest::newRow("comment") << label << "^FX etiqueta de caixa " << "" << int(widgets::ZplLexer::Comment);
        QTest::newRow("end of comment") << label << "^FS" << "" << int(widgets::ZplLexer::Command);
        QTest::newRow("graphic field parameters") << label << "A,8,8,2," << "^GF" << int(widgets::ZplLexer::Parameter);
        QTest::newRow("graphic field data") << label << "FFFF0000AAAA5555" << "" << int(widgets::ZplLexer::GraphicData);
        QTest::newRow("download graphic parameters") << label << "R:LOGO.GRF,4,1," << "" << int(widgets::ZplLexer::Parameter);
        QTest::newRow("download graphic data on its own line") << label << "FF00FF00" << "" << int(widgets::ZplLexer::GraphicData);
        QTest::newRow("command after graphic data") << label << "^XZ" << "" << int(widgets::ZplLexer::Command);
        // The ~DY payload starts after its last parameter comma and ends where ^XA begins.
        QTest::newRow("download object data") << "~DYR:A,B,G,4,1,AB12^XA" << "AB12" << "" << int(widgets::ZplLexer::GraphicData);
        QTest::newRow("control command") << "~JA^XA" << "~JA" << "" << int(widgets::ZplLexer::Command);
        QTest::newRow("unicode placeholder in parameters") << "^FO<<UNICODE X>>,1" << "<<UNICODE X>>" << ""
                                                           << int(widgets::ZplLexer::Placeholder);
        // Without the closing >> the <<X stays field data; it is not a placeholder.
        QTest::newRow("malformed placeholder is field data") << "^FD<<X^FS" << "<<X" << "" << int(widgets::ZplLexer::FieldData);
        // Inside field data a tilde does not start a control command, so ~JA keeps the FieldData
        // style.
        QTest::newRow("tilde inside field data") << "^FDa~JAb^FS" << "a~JAb" << "" << int(widgets::ZplLexer::FieldData);
        QTest::newRow("text before the first command") << "abc^XA" << "abc" << "" << int(widgets::ZplLexer::Default);
        // ^CC! makes ! the format prefix, so !FO, !FD, !FS and !XZ are commands and ^ is plain
        // text; ~CT# makes # the control prefix; #CC^ then gives the format prefix back to ^, so
        // the final ^FO is a command again.
        const QString prefixes = QStringLiteral("^XA^FDa^FS^CC!!FO1,2!FDb!FS^FDc!XZ~CT##CC^^FO3#JA");
        QTest::newRow("new format prefix character") << prefixes << "!" << "^CC" << int(widgets::ZplLexer::Parameter);
        QTest::newRow("command under the new format prefix") << prefixes << "!FO" << "" << int(widgets::ZplLexer::Command);
        // After !FS the ^ is no longer a prefix, so ^FDc is styled as the parameters of !FS.
        QTest::newRow("old format prefix is data then") << prefixes << "^FDc" << "!FS" << int(widgets::ZplLexer::Parameter);
        QTest::newRow("field data under the new prefix") << prefixes << "b" << "!FD" << int(widgets::ZplLexer::FieldData);
        QTest::newRow("control prefix change") << prefixes << "#JA" << "" << int(widgets::ZplLexer::Command);
        QTest::newRow("format prefix back with the control form") << prefixes << "^FO" << "#CC^" << int(widgets::ZplLexer::Command);
    }

    void styles()
    {
        QFETCH(QString, text);
        QFETCH(QString, piece);
        QFETCH(QString, after);
        QFETCH(int, style);
        widgets::CodeEditor editor(nullptr, widgets::CodeEditor::Language::Zpl);
        openStyled(editor, text);
        // The fault text is empty when every character of the piece has the expected style;
        // otherwise QVERIFY2 prints it.
        const QString fault = pieceStyleFault(editor, piece, after, style);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Edits styled from the change on, as typing does, leave the styles that
    // styling the whole result from scratch gives: prefix changes, graphic
    // payloads over lines and placeholders made and broken by the edits.
    void restylingFromAChangeMatchesAFullStyling()
    {
        // Prefix changes, graphic payloads, placeholder halves, both line endings and the
        // multi-byte "ção" are mixed so that edits split and join these constructs.
        const QStringList pieces{"^XA", "^FD", "^FS", "~DGR:A.GRF,4,1,", "FF00\n", "^GFA,2,2,1,", "<<", ">>", "NOME",
                                 "^CC!", "!FD", "!FS", "^CC^", "~CT#", "#JA", "^FX x", "\n", "\r\n", ",", "ção"};
        // A fixed seed replays the same 300 edits on each run, so a failure can be reproduced.
        QRandomGenerator random(20261215);
        widgets::CodeEditor typed(nullptr, widgets::CodeEditor::Language::Zpl);
        openStyled(typed, QStringLiteral("^XA\n^FO1,1^FD<<A>>^FS\n~DGR:B.GRF,2,1,\nFFFF\n^XZ\n"));
        widgets::CodeEditor fresh(nullptr, widgets::CodeEditor::Language::Zpl);
        for (int edit = 0; edit < 300; ++edit) {
            const int length = typed.length();
            const int at = int(random.bounded(length + 1));
            // One edit in three is a deletion, but only when there is text to delete.
            if (random.bounded(3) == 0 && length > 0) {
                // Remove a few bytes at a character boundary.
                const int from = int(typed.SendScintilla(QsciScintilla::SCI_POSITIONBEFORE, qMin(at + 1, length)));
                const int to = int(typed.SendScintilla(QsciScintilla::SCI_POSITIONAFTER, from + int(random.bounded(4))));
                typed.SendScintilla(QsciScintilla::SCI_DELETERANGE, from, to - from);
            } else {
                // The insertion point is put on a character start in the same way; with an empty
                // document it is 0.
                const int where = int(typed.SendScintilla(QsciScintilla::SCI_POSITIONBEFORE, qMin(at + 1, length)));
                const QByteArray piece = pieces.at(int(random.bounded(pieces.size()))).toUtf8();
                typed.SendScintilla(QsciScintilla::SCI_INSERTTEXT, where, piece.constData());
            }
            // What Scintilla asks for after an edit: from the first unstyled byte to the end.
            typed.SendScintilla(QsciScintilla::SCI_COLOURISE,
                                typed.SendScintilla(QsciScintilla::SCI_GETENDSTYLED), -1);
            // fresh gets the whole text each round and is coloured in full, so it is the reference
            // for the styles that typed built up step by step.
            fresh.setLocked(true);
            fresh.setText(typed.text());
            fresh.setLocked(false);
            fresh.recolor();
            const QByteArray got = stylesOf(typed);
            const QByteArray want = stylesOf(fresh);
            // differs ends at the first byte where the two style arrays differ, and the failure
            // message shows the text and both style runs up to 20 bytes past it.
            qsizetype differs = 0;
            while (differs < got.size() && got[differs] == want[differs])
                ++differs;
            // The styles are printed as Latin-1 characters, one per byte, so they line up byte for
            // byte with the UTF-8 text above them.
            QVERIFY2(got == want, qPrintable(QStringLiteral("edit %1, byte %2 of:\n%3\n%4\n%5")
                                                 .arg(edit)
                                                 .arg(differs)
                                                 .arg(QString::fromUtf8(typed.text().toUtf8().left(differs + 20)))
                                                 .arg(QString::fromLatin1(got.left(differs + 20)))
                                                 .arg(QString::fromLatin1(want.left(differs + 20)))));
        }
    }
};

QTEST_MAIN(TestZplLexer)
#include "tst_zpllexer.moc"
