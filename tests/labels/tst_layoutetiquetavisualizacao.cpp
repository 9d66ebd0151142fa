// Trying a label out in the layout editor, as a user would: the preview of
// each ZPL page drawn by a rendering service (a real HTTP server on
// 127.0.0.1 played by the test) or by the renderer in process, its zoom and
// rotation, size, labels, warnings and data rows, the ZPL variables window,
// the label parameters dialog and test prints through the engine.
#include "C_Form5.h"
#include "ModuleContext.h"
#include "PaginaZPL.h"
#include "PainelVisualizacao.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "U_LayoutEtiquetaDetalheParametros.h"
#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"
#include "codeeditor.h"
#include "dbtext.h"
#include "cupstestdaemon.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "httptestserver.h"
#include "listateste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The data query names :CODIGO twice but gives the parameter grid a single row, which setCodigo
// relies on. With CODIGO 7 it yields CODIGO 7 and NOME 'Peça 7', the values the expected request
// bodies carry.
const QString ConsultaEtiqueta = QStringLiteral("SELECT :CODIGO CODIGO, 'Peça ' || :CODIGO NOME FROM DUAL");
// A box with no placeholders, so its picture is the same whatever the data row; nativo gives it to
// layout 2 and to the 300 and 600 dpi pages.
const QString Caixa = QStringLiteral("^XA^FO20,20^GB100,60,4^FS^XZ");
// One line with a single <<NOME>> placeholder. liveRedrawKeepsTheZoom finds the column of its ^XZ
// to type new commands just before the end of the label.
const QString Nome = QStringLiteral("^XA^FO20,20^A0N,40,40^FD<<NOME>>^FS^XZ");
// The expected start of the error text when the service answers 400 to a label. Tests compare with
// startsWith, so text that follows it does not matter.
const QString FalhaImagem = QStringLiteral("Erro na geração da etiqueta.Verifique possíveis falhas no código ZPL.");

// Gives an empty array when the file cannot be opened, so comparing with the expected bytes fails
// instead of stopping the run.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs init before and cleanup after each slot below, so every test function gets its own
// HTTP server, database fixture, list and editor form. The temporary folder and the INI file
// inside it live as long as the object does.
class TestLayoutEtiquetaVisualizacao : public QObject
{
    Q_OBJECT

private:
    // Holds module.ini, which KORVA_SETTINGS points at, and the files used as print ports. It is
    // not recreated between test functions, so a key written once, such as the named printer,
    // stays in the file for the test functions that run after it.
    QTemporaryDir pasta;
    // The rendering service played by the test; failuresKeepThePicture swaps in a new one so that
    // only requests made after the first picture are counted.
    std::unique_ptr<HttpTestServer> servico;
    // Owns the database host, the scripted answers to message boxes, the messages shown and the
    // hook that runs when a dialog is shown.
    std::unique_ptr<FormsFixture> fixture;
    // Owns the editor form; form below only borrows it, so it goes stale once lista is reset.
    std::unique_ptr<ListaTeste> lista;
    TF_LayoutEtiquetaDetalhe *form = nullptr;
    // Run by fixture->user while the editor is shown. Each body in these tests ends by clicking
    // B_Sair to close the editor.
    std::function<void()> noEditor;
    // Run by fixture->user when a TF_LayoutEtiquetaDetalheParametros dialog is shown; a null value
    // leaves the dialog to the fixture.
    std::function<void(TF_LayoutEtiquetaDetalheParametros *)> nosParametros;

    // A fresh QSettings on each call writes the value when the temporary object is destroyed at
    // the end of the statement, so code read afterwards sees it.
    void configura(const QString &chave, const QVariant &valor)
    {
        QSettings(pasta.filePath("module.ini"), QSettings::IniFormat).setValue(chave, valor);
    }

    // The body is stored before the form is shown because showing it is what makes fixture->user
    // call noEditor. Id 0 starts a new record; any other id moves the list to that record and
    // edits it.
    void edit(int id, std::function<void()> user)
    {
        noEditor = std::move(user);
        if (id == 0) {
            form->NovoRegistro(*lista->MainTable);
        } else {
            lista->moveTo(id);
            form->AlteraRegistro(*lista->MainTable);
        }
        // Leaves the form hidden for the next edit call, whatever the body did.
        form->hide();
    }

    // Clicks the centre of the tab so the tab bar's own click handling runs, instead of setting
    // the index directly. A failed QCOMPARE here only returns from this helper; the calling body
    // goes on.
    void selectPage(QWidget *page)
    {
        QTabBar *barra = form->pgCtrl->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(form->pgCtrl->indexOf(page)).center());
        QCOMPARE(form->pgCtrl->currentWidget(), page);
    }

    // The value typed for the data query's only parameter.
    void setCodigo(const QString &valor)
    {
        // Column 1 of the grid's single row holds the value; column 0 is left as it is.
        QCOMPARE(form->vlParametros->rowCount(), 1);
        form->vlParametros->item(0, 1)->setText(valor);
    }

    // The widgets of one resolution page, plus the dots-per-mm segment the service path must carry
    // for it.
    struct Pagina
    {
        QWidget *pagina;
        widgets::CodeEditor *editor;
        preview::PainelVisualizacao *painel;
        QToolButton *redesenhar, *girar, *imprimir;
        widgets::FlatToolButton *edicao;
        // For example "12dpmm" for the 300 dpi page, compared inside the request path.
        QString densidade;
    };

    Pagina pagina(int dpi) const
    {
        // 300 and 600 pick their pages. Any other number, 203 included, falls through to the 203
        // dpi page and "8dpmm".
        if (dpi == 300)
            return {form->tabCodigoZPL300dpi, form->tabCodigoZPL300dpi->editor, form->tabCodigoZPL300dpi->painel,
                    form->tabCodigoZPL300dpi->btnRedesenhar, form->tabCodigoZPL300dpi->btnGirarImagem, form->tabCodigoZPL300dpi->btnImprimir, form->tabCodigoZPL300dpi->btnHabilitaEdicao,
                    "12dpmm"};
        if (dpi == 600)
            return {form->tabCodigoZPL600dpi, form->tabCodigoZPL600dpi->editor, form->tabCodigoZPL600dpi->painel,
                    form->tabCodigoZPL600dpi->btnRedesenhar, form->tabCodigoZPL600dpi->btnGirarImagem, form->tabCodigoZPL600dpi->btnImprimir,
                    form->tabCodigoZPL600dpi->btnHabilitaEdicao, "24dpmm"};
        return {form->tabCodigoZPL203dpi, form->tabCodigoZPL203dpi->editor, form->tabCodigoZPL203dpi->painel, form->tabCodigoZPL203dpi->btnRedesenhar,
                form->tabCodigoZPL203dpi->btnGirarImagem, form->tabCodigoZPL203dpi->btnImprimir, form->tabCodigoZPL203dpi->btnHabilitaEdicao, "8dpmm"};
    }

    // The notes the form logs with ACTION 'insert', in ROWID order. A successful explicit redraw
    // writes eight numbered start/end steps, as redrawShowsThePicture lists them.
    QStringList logTexts() const
    {
        QStringList textos;
        QSqlQuery q(fixture->host.connection());
        q.exec("SELECT OBSERVACAO FROM KORVA.LOG_KORVA WHERE FORM = 'F_LayoutEtiquetaDetalhe' AND ACTION = 'insert' "
               "ORDER BY ROWID");
        while (q.next())
            textos << q.value(0).toString();
        return textos;
    }

    // The picture at 100 % of a page.
    static QImage shown(const labels::PaginaZPL *pagina) { return pagina->painel->visualizacao().base(); }

    // The renderer in process draws (no service named); layout 1 fills a
    // name from a query without parameters, layout 2 draws a box.
    void nativo()
    {
        // An empty base URL makes the form draw with the in-process renderer; init writes the
        // service URL again before the next test function.
        configura("preview/baseUrl", QString());
        // No WHERE clause, so it changes every row, and only layout 1 exists at this point. Its
        // query loses the :CODIGO parameter, its 203 dpi page fills NOME, and the other two pages
        // draw the box.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT ''Peça 1'' NOME FROM DUAL', "
                           "LAYOUT_ETIQUETA = :a, LAYOUT_ETIQUETA_300DPI = :b, LAYOUT_ETIQUETA_600DPI = :b",
                           {{"a", Nome}, {"b", Caixa}});
        // A second layout whose three templates are all the box, for the tests that switch between
        // layouts.
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, "
                           "NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                           "VALUES (2, 1, 'CAIXA', 1, 1, 'SELECT 1 D FROM DUAL', :b, :b, :b)",
                           {{"b", Caixa}});
        // Reopening reloads the list so it sees the rows changed behind it.
        lista->MainTable->close();
        lista->MainTable->open();
    }

    // The 203 dpi page shown, its template unlocked when asked for.
    labels::PaginaZPL *pagina203(bool destravada = false)
    {
        // Tests that need the 203 dpi page shown call this instead of selecting it and unlocking
        // it themselves.
        labels::PaginaZPL *p = form->tabCodigoZPL203dpi;
        selectPage(p);
        // btnHabilitaEdicao toggles the lock, so a later click locks the template again, as
        // liveRedrawKeepsTheZoom does.
        if (destravada)
            QTest::mouseClick(p->btnHabilitaEdicao, Qt::LeftButton);
        return p;
    }

    // A reference to the panel's state, so reads made after later clicks see the current zoom,
    // picture and flags.
    static const preview::Visualizacao &vis(const labels::PaginaZPL *p) { return p->painel->visualizacao(); }

private slots:
    void init()
    {
        QVERIFY(pasta.isValid());
        // Set before the fixture and the list are built, so the code under test reads this test's
        // INI.
        qputenv("KORVA_SETTINGS", QFile::encodeName(pasta.filePath("module.ini")));
        servico = std::make_unique<HttpTestServer>();
        // The default reply; redrawShowsThePicture expects the picture it gives to show at 203 ×
        // 305.
        servico->reply(200, "image/png", pngOf(203, 305));
        configura("preview/baseUrl", servico->baseUrl());
        // failuresKeepThePicture lowers this to 500 ms so the case where the service never answers
        // ends sooner.
        configura("preview/timeoutMs", 3000);
        fixture = std::make_unique<FormsFixture>();
        // Each page's template differs, so a request body shows which page posted it. The 203 dpi
        // page fills NOME, the 300 dpi page fills CODIGO, and the 600 dpi page adds non-ASCII text
        // with '&', '=' and '+', which must arrive unencoded.
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, "
                           "SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                           "VALUES (1, 1, 'ETIQUETA', 1, 1, :s, '^XA^FD<<NOME>>^FS^XZ', "
                           "'^XA^FD300 <<CODIGO>>^FS^XZ', '^XA^FD600 <<NOME>> ação & x=y+z^FS^XZ')",
                           {{"s", ConsultaEtiqueta}});
        lista = std::make_unique<ListaTeste>();
        // The code a new record gets; testPrintOfANewLayout expects "(100)" in its message.
        lista->proximoCodigo = 100;
        form = lista->editor;
        // Routes each dialog shown through the fixture: the editor to noEditor, a parameters
        // dialog to nosParametros, and anything else to nothing.
        fixture->user = [this](QDialog *dialogo) {
            if (dialogo == form) {
                if (noEditor)
                    noEditor();
            } else if (auto *parametros = qobject_cast<TF_LayoutEtiquetaDetalheParametros *>(dialogo)) {
                if (nosParametros)
                    nosParametros(parametros);
            }
        };
    }

    void cleanup()
    {
        // Clears bodies that capture locals of the finished test function, so nothing can call
        // them later.
        noEditor = nullptr;
        nosParametros = nullptr;
        // Torn down in the reverse order of creation: the list and its form, then the database
        // fixture, then the server.
        lista.reset();
        fixture.reset();
        servico.reset();
        // address changes the default locale; later test functions start again from C.
        QLocale::setDefault(QLocale::c());
    }

    void address_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("largura");
        QTest::addColumn<double>("altura");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("path");
        // The size in the path is in inches, cm / 2.54: 10 / 2.54 = 3.93700787401575 and 15 / 2.54
        // = 5.90551181102362.
        QTest::newRow("default size, 203 dpi") << 203 << 10.0 << 15.0 << "C"
                                               << "/v1/printers/8dpmm/labels/3.93700787401575x5.90551181102362/0/";
        // 4 / 2.54 = 1.5748031496063; the height keeps its default.
        QTest::newRow("4 cm wide, 300 dpi") << 300 << 4.0 << 15.0 << "C"
                                            << "/v1/printers/12dpmm/labels/1.5748031496063x5.90551181102362/0/";
        // Under pt_BR the path still uses a point, so the numbers are not written with the locale.
        QTest::newRow("comma as decimal separator, 600 dpi")
            << 600 << 10.0 << 15.0 << "pt_BR" << "/v1/printers/24dpmm/labels/3.93700787401575x5.90551181102362/0/";
    }

    void address()
    {
        QFETCH(int, dpi);
        QFETCH(double, largura);
        QFETCH(double, altura);
        QFETCH(QString, locale);
        QFETCH(QString, path);
        // Set before the editor opens, so the form formats the path under this locale.
        QLocale::setDefault(QLocale(locale));
        edit(1, [&] {
            const Pagina p = pagina(dpi);
            selectPage(p.pagina);
            // Only the 4 cm row calls setTamanhoCm; the other rows keep the default size.
            if (largura != preview::Visualizacao::LarguraPadraoCm)
                p.painel->setTamanhoCm(largura, altura);
            QTest::mouseClick(p.redesenhar, Qt::LeftButton);
            // The redraw has finished by the time the click returns: exactly one request has
            // reached the server.
            QCOMPARE(servico->requests().size(), 1);
            QCOMPARE(QString::fromLatin1(servico->requests().front().path), path);
            form->B_Sair->click();
        });
    }

    // Each page posts its own template, filled from the first row, as UTF-8
    // unchanged, and shows the picture that comes back.
    void redrawShowsThePicture_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QByteArray>("body");
        // The 203 dpi page fills NOME from the row found with CODIGO 7.
        QTest::newRow("203") << 203 << QByteArray("^XA^FDPeça 7^FS^XZ");
        // The 300 dpi page fills CODIGO, which comes back as plain 7.
        QTest::newRow("300") << 300 << QByteArray("^XA^FD300 7^FS^XZ");
        // The 600 dpi page keeps 'ç', 'ã', '&', '=' and '+' as they are, despite the
        // form-urlencoded content type.
        QTest::newRow("600") << 600 << QByteArray("^XA^FD600 Peça 7 ação & x=y+z^FS^XZ");
    }

    void redrawShowsThePicture()
    {
        QFETCH(int, dpi);
        QFETCH(QByteArray, body);
        edit(1, [&] {
            setCodigo("7");
            const Pagina p = pagina(dpi);
            selectPage(p.pagina);
            QTest::mouseClick(p.redesenhar, Qt::LeftButton);
            QCOMPARE(servico->requests().size(), 1);
            // A copy of the first request, taken once the redraw has finished.
            const HttpTestServer::Request pedido = servico->requests().front();
            QCOMPARE(pedido.method, QByteArray("POST"));
            QCOMPARE(pedido.path, "/v1/printers/" + p.densidade.toLatin1() + "/labels/3.93700787401575x5.90551181102362/0/");
            QCOMPARE(pedido.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
            QCOMPARE(pedido.headers.value("accept"), QByteArray("text/html, */*"));
            // Counts UTF-8 bytes, not characters: each 'ç' or 'ã' takes two bytes, so "Peça 7" is
            // seven bytes long.
            QCOMPARE(pedido.headers.value("content-length"), QByteArray::number(body.size()));
            QCOMPARE(pedido.body, body);
            // The size of the server's default PNG, shown at 100 % after a fresh redraw.
            QCOMPARE(p.painel->visualizacao().base().size(), QSize(203, 305));
            QCOMPARE(p.painel->visualizacao().zoom(), 100);
            form->B_Sair->click();
        });
        // On failure, the messages shown are printed.
        QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
        // Start/end pairs for building the ZPL, posting to the host, loading the PNG and fitting
        // the image, each numbered in order.
        QCOMPARE(logTexts(), (QStringList{"1 - Criar ZPL início", "2 - Criar ZPL fim", "3 - Post API 127.0.0.1 início",
                                          "4 - Post API 127.0.0.1 fim", "5 - Load Stream e PNG início",
                                          "6 - Load Stream e PNG fim", "7 - Ajustando o tamanho da imagem início",
                                          "8 - Ajustando o tamanho da imagem fim"}));
    }

    // A query without a row: the template goes out with its placeholders.
    void noRowSendsTheTemplateAsItIs()
    {
        // Has a row only for CODIGO 1, so the value 2 typed below gives an empty result.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT 1 CODIGO FROM DUAL WHERE 1 = :CODIGO'");
        edit(1, [&] {
            setCodigo("2");
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnRedesenhar, Qt::LeftButton);
            form->B_Sair->click();
        });
        // value(0) gives an empty request when none was made, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(servico->requests().value(0).body, QByteArray("^XA^FD<<NOME>>^FS^XZ"));
    }

    // Redrawing a template being edited writes it first: the picture shows it.
    void redrawWritesTheTemplateBeingEdited()
    {
        edit(1, [&] {
            setCodigo("7");
            selectPage(form->tabCodigoZPL300dpi);
            // Unlocks the 300 dpi template so typing reaches the editor.
            QTest::mouseClick(form->tabCodigoZPL300dpi->btnHabilitaEdicao, Qt::LeftButton);
            form->tabCodigoZPL300dpi->editor->setCursorPosition(0, 0);
            form->tabCodigoZPL300dpi->editor->setFocus();
            // Typed at the start, before "^XA".
            QTest::keyClicks(form->tabCodigoZPL300dpi->editor, "^FX");
            QTest::mouseClick(form->tabCodigoZPL300dpi->btnRedesenhar, Qt::LeftButton);
            QVERIFY(!form->documento->isEditing(layouts::LayoutText::Zpl203));
            form->B_Sair->click();
        });
        // The request carries the typed text with CODIGO filled in.
        QCOMPARE(servico->requests().value(0).body, QByteArray("^FX^XA^FD300 7^FS^XZ"));
        // The stored template keeps its placeholder, so the redraw wrote the template as typed,
        // not the filled text.
        QCOMPARE(fixture->host.value("SELECT LAYOUT_ETIQUETA_300DPI FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1")
                     .toString(),
                 QStringLiteral("^FX^XA^FD300 <<CODIGO>>^FS^XZ"));
    }

    // A label that cannot be filled is the engine's message and no request;
    // a request that gives no picture is the fixed text. The picture shown
    // before stays in both cases.
    void failuresKeepThePicture_data()
    {
        // How the redraw is made to fail; each case is set up after a first picture has been
        // shown.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // Requests that reach the replacement server during the failing redraw.
        QTest::addColumn<int>("requests");
        // Log rows written after the log table is emptied, so only the failing redraw counts.
        QTest::addColumn<int>("logs");
        QTest::newRow("parameter missing from the grid")
            << "parameter" << "O parâmetro [CODIGO] não foi declarado na lista de parâmetros. Por favor verifique." << 0 << 2;
        QTest::newRow("faulty data query") << "query" << "ORA-" << 0 << 2;
        QTest::newRow("label refused") << "refusedlabel" << FalhaImagem << 1 << 3;
        QTest::newRow("error status") << "status" << "O serviço de visualização falhou" << 1 << 3;
        QTest::newRow("reply not a PNG") << "notpng" << "O serviço de visualização falhou" << 1 << 3;
        // The base URL points at a closed port rather than at the server, which therefore sees
        // nothing.
        QTest::newRow("service not there") << "refused" << "Não foi possível conectar ao serviço de visualização"
                                           << 0 << 3;
        // The request is made but gets no answer, so the timeout ends the wait.
        QTest::newRow("service never answers") << "hang" << "O serviço de visualização não respondeu" << 1 << 3;
    }

    void failuresKeepThePicture()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        QFETCH(int, requests);
        QFETCH(int, logs);
        // Keeps the hang case short; the other cases finish well within it.
        configura("preview/timeoutMs", 500);
        // The error box; for the changed query, "no" to writing it on leaving.
        fixture->answers = {int(widgets::mrOk), int(widgets::mrNo)};
        edit(1, [&] {
            setCodigo("7");
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnRedesenhar, Qt::LeftButton);
            // The picture of a successful first redraw, made with the server from init.
            const QImage antes = shown(form->tabCodigoZPL203dpi);
            QVERIFY(!antes.isNull());
            // Emptied so logTexts counts only the failing redraw.
            fixture->host.exec("DELETE FROM KORVA.LOG_KORVA");
            // A new server, so requests() counts only the failing redraw; the old one and its
            // request list are destroyed.
            servico = std::make_unique<HttpTestServer>();
            // Points the form at the new server for the next redraw.
            configura("preview/baseUrl", servico->baseUrl());
            if (how == "parameter") {
                // The list refreshed for a query without the parameter, which then comes back.
                selectPage(form->tabSQLPrincipal);
                QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
                const QString consulta = form->edtComandoSQL->text();
                form->edtComandoSQL->setText("SELECT 1 FROM DUAL");
                // Reloading with a query that has no parameter empties the grid. Putting the old
                // text back without reloading leaves :CODIGO undeclared in the grid.
                QTest::mouseClick(form->btnCarregarParametros, Qt::LeftButton);
                QCOMPARE(form->vlParametros->rowCount(), 0);
                form->edtComandoSQL->setText(consulta);
                selectPage(form->tabCodigoZPL203dpi);
            } else if (how == "query") {
                selectPage(form->tabSQLPrincipal);
                QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
                // A table that does not exist, so the query fails with a database error whose text
                // starts with "ORA-".
                form->edtComandoSQL->setText("SELECT :CODIGO FROM TABELA_QUE_NAO_HA");
                selectPage(form->tabCodigoZPL203dpi);
            }
            else if (how == "status")
                servico->reply(500, "text/plain", "Internal error");
            else if (how == "refusedlabel")
                servico->reply(400, "text/plain", "ERROR: bad ZPL");
            else if (how == "notpng")
                servico->reply(200, "text/html", "<html>no picture</html>");
            else if (how == "refused")
                configura("preview/baseUrl", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
            else if (how == "hang")
                servico->neverAnswer();
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnRedesenhar, Qt::LeftButton);
            // QImage equality compares the pixels, so the earlier picture is still shown after the
            // failure.
            QCOMPARE(shown(form->tabCodigoZPL203dpi), antes);
            form->B_Sair->click();
        });
        QVERIFY(!fixture->messages.empty());
        // The first message is the one the failure raised; the save question, if any, comes after
        // it.
        QVERIFY2(fixture->messages.front().text.startsWith(message), qPrintable(fixture->messages.front().text));
        QCOMPARE(fixture->messages.front().type, widgets::MsgDlgType::Error);
        // Exactly one error; the save question for the changed query is not an error.
        QCOMPARE(std::count_if(fixture->messages.begin(), fixture->messages.end(),
                               [](const Message &m) { return m.type == widgets::MsgDlgType::Error; }),
                 1);
        QCOMPARE(servico->requests().size(), requests);
        QCOMPARE(logTexts().size(), logs);
    }

    // The zoom steps by 10 % down to 10 %; a turn makes the picture as shown
    // the new base at 100 %; an explicit redraw comes back at 100 %, unturned.
    void zoomAndRotation()
    {
        // Fifteen steps down from 130 % would go below zero; the zoom stops at 10 %, and nine
        // steps up from there come back to 100 %.
        edit(1, [&] {
            setCodigo("7");
            labels::PaginaZPL *p = form->tabCodigoZPL203dpi;
            const preview::Visualizacao &v = p->painel->visualizacao();
            selectPage(p);
            // A turn with nothing drawn draws nothing: the view stays empty.
            QTest::mouseClick(p->btnGirarImagem, Qt::LeftButton);   // nothing drawn yet
            QVERIFY(v.vazia());
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            // The picture at 100 %, to compare with after four quarter turns.
            const QImage base = v.base();
            for (int i = 0; i < 3; ++i)
                QTest::mouseClick(p->btnMaisZoom, Qt::LeftButton);
            QCOMPARE(v.zoom(), 130);
            for (int i = 0; i < 15; ++i)
                QTest::mouseClick(p->btnMenosZoom, Qt::LeftButton);
            QCOMPARE(v.zoom(), 10);
            for (int i = 0; i < 9; ++i)
                QTest::mouseClick(p->btnMaisZoom, Qt::LeftButton);
            QCOMPARE(v.zoom(), 100);
            // Four quarter turns give the first picture back, pixel for pixel.
            for (int i = 0; i < 4; ++i) {
                QTest::mouseClick(p->btnGirarImagem, Qt::LeftButton);
                // Even i is an odd number of turns, so 305 × 203; odd i is back upright at 203 ×
                // 305.
                QCOMPARE(v.base().size(), i % 2 == 0 ? QSize(305, 203) : QSize(203, 305));
            }
            // The format is matched first so only the pixels are compared, since a turn may leave
            // the image in another format.
            QCOMPARE(v.base().convertToFormat(base.format()), base);
            // Five steps take the zoom to 150 %. The turn then makes the zoomed picture the new
            // base: 305 × 150 / 100 = 457 by 203 × 150 / 100 = 304, with the zoom back at 100 %.
            for (int i = 0; i < 5; ++i)
                QTest::mouseClick(p->btnMaisZoom, Qt::LeftButton);
            QTest::mouseClick(p->btnGirarImagem, Qt::LeftButton);
            QCOMPARE(v.zoom(), 100);
            QCOMPARE(v.base().size(), QSize(305 * 150 / 100, 203 * 150 / 100));
            QTest::mouseClick(p->btnMaisZoom, Qt::LeftButton);
            // An explicit redraw throws away both the zoom step and the turns and shows the
            // service's picture again.
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(v.zoom(), 100);
            QCOMPARE(v.base().size(), QSize(203, 305));
            form->B_Sair->click();
        });
        QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
    }

    void variablesWindow()
    {
        edit(1, [&] {
            setCodigo("7");
            selectPage(form->tabCodigoZPL203dpi);
            // One window kept by the form and shown again each time.
            TF_LayoutEtiquetaDetalheVariaveisZPL *janela = form->F_LayoutEtiquetaDetalheVariaveisZPL;
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            // The template is unlocked first; later, locked, the same button is disabled.
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnAdicionarCampos, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(janela));
            QVERIFY(!janela->isModal());
            QVERIFY(janela->windowFlags() & Qt::WindowStaysOnTopHint);
            QCOMPARE(janela->windowTitle(), QStringLiteral("Variáveis do ZPL"));
            // Inside the screen's free area, clear of the preview's tool strip.
            const QRect livre = form->screen()->availableGeometry();
            QVERIFY(livre.contains(janela->frameGeometry()));
            const QToolButton *zoom = form->tabCodigoZPL203dpi->btnMaisZoom;
            // The zoom button's rectangle in screen coordinates, so both shapes are compared in
            // the same space.
            QVERIFY(!janela->frameGeometry().intersects(QRect(zoom->mapToGlobal(QPoint(0, 0)), zoom->size())));
            QStringList itens;
            for (int i = 0; i < janela->lbCamposZPL->count(); ++i)
                itens << janela->lbCamposZPL->item(i)->text();
            // One <<COLUMN>> entry per column of the data query's row.
            QCOMPARE(itens, (QStringList{"<<CODIGO>>", "<<NOME>>"}));

            // The caret goes just after "^XA", where the first insertion lands.
            form->tabCodigoZPL203dpi->editor->setCursorPosition(0, 3);
            // A double click as the window system delivers it: press and
            // release, then the double click in place of the second press.
            const auto duploClique = [janela](int linha) {
                QListWidget *lista = janela->lbCamposZPL;
                const QPoint ponto = lista->visualItemRect(lista->item(linha)).center();
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
                QMouseEvent duplo(QEvent::MouseButtonDblClick, ponto, lista->viewport()->mapToGlobal(ponto),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(lista->viewport(), &duplo);
            };
            // NOME goes in at the caret. With Unicode checked, the CODIGO inserted next takes the
            // <<UNICODE CODIGO>> form and lands right after it.
            duploClique(1);
            janela->ckbUnicode->setChecked(true);
            duploClique(0);
            QCOMPARE(form->tabCodigoZPL203dpi->editor->text(), QStringLiteral("^XA<<NOME>><<UNICODE CODIGO>>^FD<<NOME>>^FS^XZ"));
            // Locked, the template takes nothing.
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            // The double click reaches the window, but a locked template changes nothing.
            duploClique(1);
            QCOMPARE(form->tabCodigoZPL203dpi->editor->text(), QStringLiteral("^XA<<NOME>><<UNICODE CODIGO>>^FD<<NOME>>^FS^XZ"));
            form->B_Sair->click();
            // Leaving the editor hides the variables window too.
            QVERIFY(!janela->isVisible());
        });
        QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
        // The edited template was written with no question asked, as the empty message list above
        // shows.
        QCOMPARE(fixture->host.value("SELECT LAYOUT_ETIQUETA FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1").toString(),
                 QStringLiteral("^XA<<NOME>><<UNICODE CODIGO>>^FD<<NOME>>^FS^XZ"));
        // A data query that fails: the message, and the window stays hidden.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT X FROM TABELA_QUE_NAO_HA'");
        edit(1, [&] {
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnAdicionarCampos, Qt::LeftButton);   // disabled: locked
            // Runs the handler directly, past the disabled button, so the failing query is
            // reached.
            form->btnAdicionarCamposClick();
            QVERIFY(!form->F_LayoutEtiquetaDetalheVariaveisZPL->isVisible());
            form->B_Sair->click();
        });
        // The failing query gives this single message and nothing else.
        QCOMPARE(fixture->messageTexts(), QStringList{"ATENÇÃO! O SQL possui falhas. Por favor verifique"});
    }

    // "Sair" keeps what was set; the title bar's close box does not.
    void parametersDialog_data()
    {
        QTest::addColumn<bool>("sair");
        QTest::newRow("Sair") << true;
        QTest::newRow("close box") << false;
    }

    void parametersDialog()
    {
        QFETCH(bool, sair);
        // Captures sair by reference; it runs while the test function is still on the stack.
        nosParametros = [&](TF_LayoutEtiquetaDetalheParametros *dialogo) {
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Detalhes Layout Etiqueta - Parâmetros Etiqueta"));
            QCOMPARE(dialogo->edtLargura->value(), 10);
            QCOMPARE(dialogo->edtAltura->value(), 15);
            QCOMPARE(dialogo->cmbPortaImpressora->currentText(), QStringLiteral("TSPRN"));
            // Nine fixed port names, in a list that cannot be typed into.
            QCOMPARE(dialogo->cmbPortaImpressora->count(), 9);
            QVERIFY(!dialogo->cmbPortaImpressora->isEditable());
            QCOMPARE(dialogo->edtLargura->minimum(), 1);
            QCOMPARE(dialogo->edtAltura->minimum(), 1);
            // All the text is selected first, so typing "4" replaces the 10 instead of adding to
            // it.
            dialogo->edtLargura->setFocus();
            dialogo->edtLargura->selectAll();
            QTest::keyClicks(dialogo->edtLargura, "4");
            dialogo->edtAltura->setValue(6);
            dialogo->cmbPortaImpressora->setCurrentText("GENERIC");
            if (sair)
                QTest::mouseClick(dialogo->B_Sair, Qt::LeftButton);
            else
                dialogo->close();
            QVERIFY(!dialogo->isVisible());
        };
        edit(1, [&] {
            selectPage(form->tabCodigoZPL300dpi);
            QTest::mouseClick(form->tabCodigoZPL300dpi->btnParametrosEtiqueta, Qt::LeftButton);
            // Closing with the close box leaves the defaults: 10 × 15 cm and TSPRN.
            QCOMPARE(form->documento->labelWidth(), sair ? 4.0 : 10.0);
            QCOMPARE(form->documento->labelHeight(), sair ? 6.0 : 15.0);
            QCOMPARE(form->documento->port(), sair ? QStringLiteral("GENERIC") : QStringLiteral("TSPRN"));
            QTest::mouseClick(form->tabCodigoZPL300dpi->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(servico->requests().size(), 1);
            // 4 / 2.54 = 1.5748031496063 and 6 / 2.54 = 2.36220472440945 inches; with the close
            // box, the default 10 × 15 cm.
            QCOMPARE(servico->requests().front().path,
                     sair ? QByteArray("/v1/printers/12dpmm/labels/1.5748031496063x2.36220472440945/0/")
                          : QByteArray("/v1/printers/12dpmm/labels/3.93700787401575x5.90551181102362/0/"));
            form->B_Sair->click();
        });
        // A new showing starts from the defaults.
        edit(1, [&] {
            // The size and port set last time are not kept for the new showing.
            QCOMPARE(form->documento->labelWidth(), 10.0);
            QCOMPARE(form->documento->port(), QStringLiteral("TSPRN"));
            form->B_Sair->click();
        });
    }

    // Network printers named in the settings follow the nine port names; the
    // one chosen is the port of the next test print.
    void parametersDialogOffersNamedPrinters()
    {
        // A named network printer in the settings. The key stays in the INI for the test functions
        // that run after this one.
        configura("printers/ZEBRA_EXPEDICAO", "tcp://127.0.0.1:9100");
        nosParametros = [](TF_LayoutEtiquetaDetalheParametros *dialogo) {
            // The nine port names come first, so the named printer is item 9, its text starting
            // with its name.
            QCOMPARE(dialogo->cmbPortaImpressora->count(), 10);
            QVERIFY(dialogo->cmbPortaImpressora->itemText(9).startsWith("ZEBRA_EXPEDICAO"));
            dialogo->cmbPortaImpressora->setCurrentIndex(9);
            QTest::mouseClick(dialogo->B_Sair, Qt::LeftButton);
        };
        edit(1, [&] {
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnParametrosEtiqueta, Qt::LeftButton);
            // The port becomes the printer's address, not its name.
            QCOMPARE(form->documento->port(), QStringLiteral("tcp://127.0.0.1:9100"));
            form->B_Sair->click();
        });
    }

    // A test print goes through the engine with the page's resolution code,
    // whatever the workstation says; the record shows the printing recorded;
    // the first print also draws the label.
    void testPrint()
    {
        // Selects company 1 in the session before the station row below is added.
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        // A station row with its own resolution code, which the print must not follow: the 300 dpi
        // page still prints its own template.
        fixture->host.exec("INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) "
                           "VALUES (1, :e, '1')",
                           {{"e", DataModule_Library->Contexto().NomeEstacao()}});
        // A file used as the port, so the engine writes the job there and the test can read it
        // back.
        const QString porta = pasta.filePath("teste.zpl");
        // The record shows the printing: leaving asks about the changed record.
        fixture->answers = {int(widgets::mrNo)};
        edit(1, [&] {
            setCodigo("7");
            // Set before the print, so the job goes to the file instead of the default port.
            form->documento->setPort(porta);
            selectPage(form->tabCodigoZPL300dpi);
            QVERIFY(form->txtUltimaImpressao->text().isEmpty());
            QTest::mouseClick(form->tabCodigoZPL300dpi->btnImprimir, Qt::LeftButton);
            // The 300 dpi template filled with CODIGO 7, with CR LF after it.
            QCOMPARE(fileBytes(porta), QByteArray("^XA^FD300 7^FS^XZ\r\n"));
            // The printing date is set on the record in the list, which makes leaving ask about
            // saving.
            QVERIFY(!lista->MainTable->fieldByName("DATA_ULTIMA_IMPRESSAO").value().isNull());
            QVERIFY(!form->txtUltimaImpressao->text().isEmpty());
            QCOMPARE(servico->requests().size(), 1);   // the first print drew the label
            QTest::mouseClick(form->tabCodigoZPL300dpi->btnImprimir, Qt::LeftButton);
            QCOMPARE(servico->requests().size(), 1);   // later prints do not
            form->B_Sair->click();
        });
        // The only message is the save question, answered "no".
        QCOMPARE(fixture->messageTexts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
        // The date is in the table even though saving was refused.
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1 "
                                     "AND DATA_ULTIMA_IMPRESSAO IS NOT NULL").toInt(), 1);
    }

    // Browsed only, the record is not touched by a print.
    void testPrintWhileBrowsingLeavesTheRecord()
    {
        const QString porta = pasta.filePath("consulta.zpl");
        edit(1, [&] {
            setCodigo("7");
            form->documento->setPort(porta);
            selectPage(form->tabCodigoZPL203dpi);
            // Takes the table out of editing, so the print happens while the record is only being
            // browsed.
            lista->MainTable->cancel();
            // Runs the handler directly; the file read below shows that it printed the 203 dpi
            // page.
            form->SpeedButton3Click();
            QCOMPARE(fileBytes(porta), QByteArray("^XA^FDPeça 7^FS^XZ\r\n"));
            // The printing date stays empty while the record is only browsed.
            QVERIFY(lista->MainTable->fieldByName("DATA_ULTIMA_IMPRESSAO").value().isNull());
            form->B_Sair->click();
        });
    }

    // A new layout not saved yet is not there for the engine.
    void testPrintOfANewLayout()
    {
        // Ok to the error box, then "no" to saving the new record.
        fixture->answers = {int(widgets::mrOk), int(widgets::mrNo)};
        edit(0, [&] {
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnImprimir, Qt::LeftButton);
            form->B_Sair->click();
        });
        // 100 is the code proximoCodigo gave the new record.
        QCOMPARE(fixture->messageTexts().value(0),
                 QStringLiteral("Layout Etiqueta (100) não localizado. Por favor verifique."));
        QCOMPARE(fixture->messages.front().type, widgets::MsgDlgType::Error);
    }

    // Through the spooler: the raw job carries the label's bytes.
    void testPrintToASpoolerQueue()
    {
        // A private spooler for the test, started before the editor opens.
        CupsTestDaemon cups;
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        fixture->answers = {int(widgets::mrNo)};
        // Takes the raw jobs the spooler sends to its port.
        RawJobListener impressora;
        // A raw queue that hands jobs unchanged to the listener.
        QVERIFY(cups.addRawQueue("Zebra_Generic_Teste", impressora.port()));
        edit(1, [&] {
            setCodigo("7");
            // The port name that is expected to print through the queue above.
            form->documento->setPort("GENERIC");
            selectPage(form->tabCodigoZPL600dpi);
            QTest::mouseClick(form->tabCodigoZPL600dpi->btnImprimir, Qt::LeftButton);
            form->B_Sair->click();
        });
        QCOMPARE(fixture->messageTexts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
        // The job reaches the listener after the spooler hands it on, so it is waited for.
        QVERIFY(impressora.waitForJobs(1));
        // Unlike the file port, no CR LF comes after the label bytes.
        QCOMPARE(impressora.jobs().value(0), QByteArray("^XA^FD600 Peça 7 ação & x=y+z^FS^XZ"));
    }

    // Another layout, or a new one, shows no picture on any page; an edit
    // marks the picture out of date and leaves it in view.
    void pictureBelongsToItsLayout()
    {
        // Drawn in process, so the pictures come without the server.
        nativo();
        edit(1, [&] {
            // Draws all three pages of layout 1 before moving to other records.
            for (labels::PaginaZPL *p : {form->tabCodigoZPL203dpi, form->tabCodigoZPL300dpi, form->tabCodigoZPL600dpi}) {
                selectPage(p);
                QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
                QVERIFY(!vis(p).vazia());
            }
            form->B_Sair->click();
        });
        // Layout 2, then a new record: none of the pictures drawn for layout 1 show.
        for (int id : {2, 0}) {
            edit(id, [&] {
                for (labels::PaginaZPL *p : {form->tabCodigoZPL203dpi, form->tabCodigoZPL300dpi, form->tabCodigoZPL600dpi}) {
                    selectPage(p);
                    QVERIFY(vis(p).vazia());
                    // With nothing drawn, the out-of-date label stays hidden.
                    QVERIFY(p->painel->lblDesatualizada->isHidden());
                }
                form->B_Sair->click();
            });
        }
        // Typing changes the template, so leaving asks about saving; the answer is "no".
        fixture->answers = {int(widgets::mrNo)};
        edit(1, [&] {
            labels::PaginaZPL *p = pagina203(true);
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QVERIFY(!vis(p).desatualizada());
            // Right after "^XA", inside the single line.
            p->editor->setCursorPosition(0, 3);
            QTest::keyClicks(p->editor, "^FX");
            // Typing marks the picture out of date and keeps it in view.
            QVERIFY(vis(p).desatualizada());
            QVERIFY(!vis(p).vazia());
            QVERIFY(p->painel->lblDesatualizada->isVisible());
            form->B_Sair->click();
        });
    }

    // The template's ^PW/^LL give the size, until the parameters dialog sets one.
    void sizeFromTheTemplateOrTheDialog()
    {
        nativo();
        // mid(3) drops the box's leading "^XA", so "^PW400^LL240" comes right after a single ^XA.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = '^XA^PW400^LL240" + Caixa.mid(3) + "'");
        nosParametros = [](TF_LayoutEtiquetaDetalheParametros *dialogo) {
            dialogo->edtLargura->setValue(4);
            dialogo->edtAltura->setValue(6);
            QTest::mouseClick(dialogo->B_Sair, Qt::LeftButton);
        };
        edit(1, [&] {
            labels::PaginaZPL *p = pagina203();
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            // 400 and 240 dots at 8 dots per mm are 50 × 30 mm, that is 5 × 3 cm.
            QCOMPARE(vis(p).tamanhoCm(), QSizeF(5, 3));
            QCOMPARE(vis(p).base().size(), QSize(400, 240));
            QTest::mouseClick(p->btnParametrosEtiqueta, Qt::LeftButton);
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(vis(p).tamanhoCm(), QSizeF(4, 6));
            // 4 × 6 cm at 8 dots per mm: 40 × 8 = 320 by 60 × 8 = 480.
            QCOMPARE(vis(p).base().size(), QSize(320, 480));
            form->B_Sair->click();
        });
    }

    void labelsOfOneTemplate()
    {
        nativo();
        // Two ^XA…^XZ labels in one template: the box, then the name.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = :z", {{"z", Caixa + Nome}});
        edit(1, [&] {
            labels::PaginaZPL *p = pagina203();
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(p->painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 1 de 2"));
            const QImage primeira = vis(p).base();
            QTest::mouseClick(p->painel->btnProximaEtiqueta, Qt::LeftButton);
            QCOMPARE(p->painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 2 de 2"));
            // The second label is the name, drawn differently from the box.
            QVERIFY(vis(p).base() != primeira);
            // An explicit redraw starts again from the first.
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(p->painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 1 de 2"));
            form->B_Sair->click();
        });
    }

    // A warning clicked puts the caret on its command in the template.
    void warningClickMovesTheCaret()
    {
        nativo();
        // Three lines. On the second line (index 1), "^PMY" starts at column 32: 8 characters for
        // ^FO10,10, 10 for ^A0N,20,20, 11 for ^FD<<NOME>> and 3 for ^FS.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = :z",
                           {{"z", "^XA\n^FO10,10^A0N,20,20^FD<<NOME>>^FS^PMY\n^XZ"}});
        edit(1, [&] {
            labels::PaginaZPL *p = pagina203();
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QListWidget *avisos = p->painel->lstAvisos;
            QVERIFY(avisos->isVisible());
            // The last warning in the list is expected to be the one about ^PMY.
            QListWidgetItem *ultimo = avisos->item(avisos->count() - 1);
            QTest::mouseClick(avisos->viewport(), Qt::LeftButton, {}, avisos->visualItemRect(ultimo).center());
            int linha = -1, coluna = -1;
            p->editor->getCursorPosition(&linha, &coluna);
            // Line indexes count from 0, so 1 is the second line.
            QCOMPARE(linha, 1);
            // Filled with "Peça 1", six characters instead of the eight of "<<NOME>>", the same
            // command would sit at column 30.
            QCOMPARE(coluna, 32);   // "^PMY" in the template, not in the filled text
            form->B_Sair->click();
        });
    }

    // The rows are read once; the spin box picks one without running the
    // query again while the query and its parameters stay the same.
    void rowPicker()
    {
        nativo();
        // Both layouts' names, ordered by id, so two rows: PRIMEIRO, then SEGUNDO.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT DESCRICAO NOME FROM KORVA_VEN.LAYOUT_EXP "
                           "ORDER BY ID_LAYOUT_EXP'");
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'PRIMEIRO' WHERE ID_LAYOUT_EXP = 1");
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'SEGUNDO' WHERE ID_LAYOUT_EXP = 2");
        edit(1, [&] {
            labels::PaginaZPL *p = pagina203();
            QSpinBox *linha = p->painel->spnLinha;
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            // One row per result row.
            QCOMPARE(linha->maximum(), 2);
            const QImage primeira = vis(p).base();
            // Changes the table after the rows were read; a fresh query would show OUTRO on every
            // row.
            fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'OUTRO'");
            // Picks the second row from the rows already read.
            linha->setValue(2);
            const QImage segunda = vis(p).base();
            QVERIFY(segunda != primeira);
            linha->setValue(1);
            QCOMPARE(vis(p).base(), primeira);   // the first row as read, not "OUTRO"
            // An explicit redraw of the same query keeps the row chosen.
            linha->setValue(2);
            // A redraw of the same query keeps row 2 selected.
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(vis(p).base(), segunda);
            form->B_Sair->click();
        });
    }

    // While the template is unlocked the picture follows the typing, keeping
    // the zoom; only the explicit redraw writes the change log, its eight rows.
    void liveRedrawKeepsTheZoom()
    {
        nativo();
        fixture->answers = {int(widgets::mrNo)};
        edit(1, [&] {
            labels::PaginaZPL *p = pagina203(true);
            // The live redraw starts once the template is unlocked.
            QVERIFY(p->painel->aoVivo());
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(logTexts().size(), 8);
            // Two steps take the zoom to 120 %.
            QTest::mouseClick(p->btnMaisZoom, Qt::LeftButton);
            QTest::mouseClick(p->btnMaisZoom, Qt::LeftButton);
            const QImage antes = vis(p).base();
            // Nome is a single line, so the character index of "^XZ" is its column.
            p->editor->setCursorPosition(0, Nome.indexOf("^XZ"));
            QTest::keyClicks(p->editor, "^FO20,80^GB200,40,40^FS");
            // Right after typing, the picture is out of date.
            QVERIFY(vis(p).desatualizada());
            // QTRY_VERIFY keeps checking, with events processed, until the live redraw has run or
            // the wait times out.
            QTRY_VERIFY(!vis(p).desatualizada());
            QVERIFY(vis(p).base() != antes);
            QCOMPARE(vis(p).zoom(), 120);
            // The live redraw wrote no log rows.
            QCOMPARE(logTexts().size(), 8);
            // Locked again, typing is over: no live redraw.
            QTest::mouseClick(p->btnHabilitaEdicao, Qt::LeftButton);
            // Locking the template ends the live redraw.
            QVERIFY(!p->painel->aoVivo());
            form->B_Sair->click();
        });
    }

    // A test print with a parameter left empty says which one.
    void testPrintWithAnEmptyParameter()
    {
        const QString porta = pasta.filePath("vazio.zpl");
        edit(1, [&] {
            form->documento->setPort(porta);
            // The grid has CODIGO, but no value is ever typed into it.
            QCOMPARE(form->vlParametros->rowCount(), 1);
            labels::PaginaZPL *p = pagina203();
            QTest::mouseClick(p->btnImprimir, Qt::LeftButton);
            form->B_Sair->click();
        });
        QCOMPARE(fixture->messageTexts(),
                 QStringList{"O parâmetro [CODIGO] não foi informado na lista de parâmetros. Por favor verifique."});
        // A warning, not an error, and nothing was written to the port file.
        QCOMPARE(fixture->messages.front().type, widgets::MsgDlgType::Warning);
        QVERIFY(!QFile::exists(porta));
    }
};

// Builds the application object and runs the private slots in the order they are declared.
QTEST_MAIN(TestLayoutEtiquetaVisualizacao)
#include "tst_layoutetiquetavisualizacao.moc"
