/*
 * Builds the lookup dialogs' test world and the helpers that act as their user. BaseDePesquisa
 * writes its rows into an embedded host database, then wraps that host's connection in a
 * db::Database registered under session::DataBaseName(), the name the dialogs' queries open.
 * quandoMostrar queues a script that waits for a modal dialog to become active, runs it, and
 * rejects the dialog if the script left it open. tecla and digita act on whatever control holds
 * the focus at that moment. MensagensMostradas replaces the message hook with one that records
 * each message and answers OK, and empties the hook when destroyed.
 */
#include "PesquisaTeste.h"

#include "database.h"
#include "ModuleContext.h"
#include "testdatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QtTest>

BaseDePesquisa::BaseDePesquisa() : m_host(std::make_unique<TestDatabase>())
{
    // 'A_B' and 'AXB' differ only where '_' stands, and '100%' and the doubled quote in 'D''ÁVILA'
    // carry SQL's special characters, so a search on them shows whether they are matched
    // literally.
    const QStringList linhas{
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUÊS')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'ESPAÑOL')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (3, 'ENGLISH')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (4, 'D''ÁVILA')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (5, '100% ALGODÃO')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (6, 'A_B')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (7, 'AXB')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (8, 'CAFÉ')",
        "INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (10, 'LOGO CAIXA')",
        "INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (11, 'LOGO PALETE')",
        "INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (12, 'SELO')",
        "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORÍFICO SÃO JOÃO LTDA')",
        "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'LATICÍNIOS BOA VISTA S/A')",
    };
    // The rows go in first; only then does the Database named session::DataBaseName() adopt the
    // host's connection, which the dialogs' queries reach through that name.
    for (const QString &linha : linhas)
        m_host->exec(linha);
    m_dataBase = std::make_unique<db::Database>(session::DataBaseName());
    m_dataBase->adopt(m_host->connection());
}

// Defaulted here, where TestDatabase and db::Database are complete types; the header only
// forward-declares them for its unique_ptr members.
BaseDePesquisa::~BaseDePesquisa() = default;

void BaseDePesquisa::exec(const QString &statement) const
{
    m_host->exec(statement);
}

std::shared_ptr<bool> quandoMostrar(QDialog *dialogo, std::function<void()> roteiro)
{
    auto rodou = std::make_shared<bool>(false);
    // The timer's context object is the dialog, so if the dialog is destroyed first the script
    // never runs. A zero-delay timer fires only once an event loop runs, such as the one the
    // dialog's exec() starts; a dialog still hidden by then skips the script and leaves the flag
    // false.
    QTimer::singleShot(0, dialogo, [dialogo, roteiro = std::move(roteiro), rodou] {
        if (!dialogo->isVisible())
            return;   // never shown
        // Waits until the dialog either becomes the active window or disappears; a QVERIFY failure
        // here returns from this lambda only.
        QVERIFY(QTest::qWaitFor([dialogo] { return !dialogo->isVisible() || dialogo->isActiveWindow(); }));
        if (!dialogo->isVisible())
            return;   // closed by itself as it showed
        *rodou = true;
        // The guard's destructor runs however roteiro ends, by returning early from a failed check
        // or by throwing, and rejects a dialog still visible so that its exec() returns.
        struct Cancela
        {
            QDialog *dialogo;
            ~Cancela()
            {
                if (dialogo->isVisible())
                    dialogo->reject();
            }
        } cancela{dialogo};
        roteiro();
    });
    return rodou;
}

void tecla(Qt::Key key)
{
    // Keys go to QApplication::focusWidget() rather than to a named widget, so they land wherever
    // the dialog put its focus; with no focused widget the QVERIFY fails the test.
    QWidget *foco = QApplication::focusWidget();
    QVERIFY(foco);
    QTest::keyClick(foco, key);
}

// Each character is sent as one click whose key code is its upper-case code point and whose text
// is the character itself: 'é' goes as key 'É' with text 'é', so a control that reads the event's
// text receives the accent.
void digita(const QString &texto)
{
    QWidget *foco = QApplication::focusWidget();
    QVERIFY(foco);
    // Character by character with its text, accented letters included.
    for (const QChar letra : texto)
        QTest::sendKeyEvent(QTest::Click, foco, Qt::Key(letra.toUpper().unicode()), QString(letra), Qt::NoModifier);
}

void clicaTitulo(QTableView *grade, int coluna)
{
    QHeaderView *titulos = grade->horizontalHeader();
    // The click lands in the middle of the column's header section, in viewport coordinates that
    // take scrolling into account: a section at 120 and 80 wide on a 24-high header is clicked at
    // (160, 12).
    const QPoint centro(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2,
                        titulos->height() / 2);
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, centro);
}

void clicaDuasVezesNaLinha(QTableView *grade, int linha, int coluna)
{
    // A negative column means the first column not hidden: the scan starts at 0 and skips hidden
    // ones, so with columns 0 and 1 hidden the click goes to column 2.
    if (coluna < 0) {
        coluna = 0;
        while (grade->isColumnHidden(coluna))
            ++coluna;
    }
    const QRect celula = grade->visualRect(grade->model()->index(linha, coluna));
    // What a double click delivers: press, release, double click, release.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseRelease(grade->viewport(), Qt::LeftButton, {}, celula.center());
}

void clicaComMouse(QWidget *controle)
{
    QTest::mouseClick(controle, Qt::LeftButton, {}, controle->rect().center());
}

QStringList textosDaColuna(const QTableView *grade, int coluna)
{
    QStringList textos;
    // Reads the model's display data row by row, so the texts come in model order, each converted
    // to a string.
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
        textos << grade->model()->index(linha, coluna).data().toString();
    return textos;
}

QStringList linhasWhere(const QStringList &comando)
{
    QStringList linhas;
    for (const QString &linha : comando) {
        // The match is case-sensitive and on the line's start, so an indented or lower-case
        // "where" line is not returned.
        if (linha.startsWith(QLatin1String("WHERE")))
            linhas << linha;
    }
    return linhas;
}

MensagensMostradas::MensagensMostradas()
{
    // Every message is answered with mrOk, whatever buttons it offers. The hook captures this, so
    // it must be removed before the object goes.
    widgets::MessageSeam::setMessageHook([this](const QString &texto, widgets::MsgDlgType tipo, widgets::MsgDlgButtons) {
        textos << texto;
        tipos << tipo;
        return int(widgets::mrOk);
    });
}

MensagensMostradas::~MensagensMostradas()
{
    // An empty hook removes this one, whose captured this pointer would otherwise outlive the
    // object.
    widgets::MessageSeam::setMessageHook({});
}
