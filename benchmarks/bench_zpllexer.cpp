// The ZPL colouring of a template editor on a 1 MB template whose bulk is one
// downloaded graphic, its payload on one line or on lines of 160 digits: a
// keystroke's restyle (what Scintilla asks for after the edit: from the
// change to the end of the visible text) in field data after the graphic,
// inside the graphic's payload and before the graphic, against styling the
// whole text once. The edits themselves are not timed (Scintilla's own work
// on a 1 MB text, milliseconds with or without colouring), so the keystroke
// runs a fixed number of times.
#include "benchsupport.h"
#include "codeeditor.h"

#include <QApplication>

namespace {

// A label with a ~DG graphic of `graphicBytes` hex digits, on lines of
// `lineBytes` (0: all on one line), and 200 text fields after it.
QByteArray template1MB(int lineBytes)
{
    QByteArray zpl = "^XA\n^FX caixa padrao ^FS\n~DGR:LOGO.GRF,460000,100,\n";
    const int graphicBytes = 920000;
    for (int i = 0; i < graphicBytes; ++i) {
        zpl += "0123456789ABCDEF"[(i * 7) % 16];
        if (lineBytes > 0 && (i + 1) % lineBytes == 0)
            zpl += '\n';
    }
    zpl += "\n^XA\n";
    while (zpl.size() < 1024 * 1024)
        zpl += "^FO50,60^A0N,40^FDProduto: <<DESCRICAO>> lote <<LOTE>>^FS\n^FO50,120^XGR:LOGO.GRF,1,1^FS\n";
    return zpl + "^XZ\n";
}

struct Editor
{
    explicit Editor(int lineBytes) : editor(nullptr, widgets::CodeEditor::Language::Zpl)
    {
        editor.resize(800, 600);
        editor.show();
        editor.setLocked(false);
        editor.SendScintilla(QsciScintilla::SCI_SETTEXT, 0UL, template1MB(lineBytes).constData());
        editor.recolor();
        if (editor.length() < 1024 * 1024)
            qFatal("the template did not reach the editor");
    }

    // Types one character at `position` (not timed) and restyles as Scintilla
    // asks after it: from the first unstyled byte to the end of the visible text.
    void keystroke(benchmark::State &state, long position)
    {
        state.PauseTiming();
        editor.SendScintilla(QsciScintilla::SCI_INSERTTEXT, static_cast<unsigned long>(position),
                             "x");
        state.ResumeTiming();
        const long visibleEnd = qMin(position + 8192, long(editor.length()));
        editor.SendScintilla(QsciScintilla::SCI_COLOURISE,
                             static_cast<unsigned long>(editor.SendScintilla(QsciScintilla::SCI_GETENDSTYLED)),
                             visibleEnd);
        state.PauseTiming();
        editor.SendScintilla(QsciScintilla::SCI_DELETERANGE, static_cast<unsigned long>(position), 1L);
        editor.SendScintilla(QsciScintilla::SCI_COLOURISE,
                             static_cast<unsigned long>(editor.SendScintilla(QsciScintilla::SCI_GETENDSTYLED)),
                             visibleEnd);
        state.ResumeTiming();
    }

    widgets::CodeEditor editor;
};

long positionOf(widgets::CodeEditor &editor, const char *piece, bool last)
{
    const QByteArray text = editor.text().toUtf8();
    return long(last ? text.lastIndexOf(piece) : text.indexOf(piece));
}

// args: line length of the graphic's payload (0: one line).
void BM_KeystrokeInFieldDataAfterGraphic(benchmark::State &state)
{
    Editor e(int(state.range(0)));
    const long position = positionOf(e.editor, "Produto: ", true) + 3;
    for (auto _ : state)
        e.keystroke(state, position);
    state.SetLabel("restyle after typing one character");
}

void BM_KeystrokeInGraphicPayload(benchmark::State &state)
{
    Editor e(int(state.range(0)));
    const long position = positionOf(e.editor, "GRF,460000,100,\n", false) + 16 + 460000;
    for (auto _ : state)
        e.keystroke(state, position);
    state.SetLabel("restyle after typing one character");
}

void BM_KeystrokeBeforeGraphic(benchmark::State &state)
{
    Editor e(int(state.range(0)));
    const long position = positionOf(e.editor, "caixa", false);
    for (auto _ : state)
        e.keystroke(state, position);
    state.SetLabel("restyle after typing one character");
}

void BM_WholeTextStyled(benchmark::State &state)
{
    Editor e(int(state.range(0)));
    for (auto _ : state)
        e.editor.recolor();
}

} // namespace

BENCHMARK(BM_KeystrokeInFieldDataAfterGraphic)->Arg(0)->Arg(160)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInGraphicPayload)->Arg(0)->Arg(160)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeBeforeGraphic)->Arg(0)->Arg(160)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeTextStyled)->Arg(0)->Arg(160)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
