// The layout copy dialog on the embedded database, used as a user would: the
// proposed destination code, the lookups with F3, every check and message in
// its order, the copy and copying again, and a destination code taken by
// another session on the same database file.
#include "U_LayoutEtiquetaCopiar.h"

#include "C_PesquisaGlobal5.h"
#include "U_LayoutEtiqueta.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "numedit.h"
#include "query.h"

#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>

namespace {

enum Empresa { Korva = 1, Norte = 2, Sul = 3 };

const QString Confirma1 = QStringLiteral("Confirma a cópia do layout 1 ?");
const QString OrigemNaoLocalizada = QStringLiteral("ATENÇÃO! Layout Etiqueta Origem não localizado. Por favor verifique.");
const QString EmpresaNaoLocalizada = QStringLiteral("ATENÇÃO! Empresa Destino não localizada. Por favor verifique.");
const QString DestinoEmUso = QStringLiteral(
    "Atenção! O Código Layout de Destino informado já está sendo utilizado. Por favor informorme um novo código.");

QString gerado(int destino)
{
    return QStringLiteral("Layout Etiqueta %1 gerado com suscesso! Deseja realizar uma nova cópia").arg(destino);
}

// Companies 1 and 2 are the user's, 3 is not. Layouts 1 to 3 and 5 exist, 2
// of the old kind (NOVO_LAYOUT 0), so the first free code drawn is 4. Layout 1
// has its texts and a GRF package.
void semeia(FormsFixture &fixture)
{
    fixture.addCompanies();
    const TestDatabase &host = fixture.host;
    const struct
    {
        int id;
        int empresa;
        const char *descricao;
        int novo;
    } layouts[] = {{1, Korva, "ETIQUETA CAIXA", 1}, {2, Korva, "LAYOUT VELHO", 0}, {3, Sul, "SUL CAIXA", 1}, {5, Norte, "NORTE CAIXA", 1}};
    for (const auto &l : layouts)
        host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT) "
                  "VALUES (:id, :empresa, :descricao, 1, :novo)",
                  {{"id", l.id}, {"empresa", l.empresa}, {"descricao", QString::fromLatin1(l.descricao)}, {"novo", l.novo}});
    host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT 1 A FROM DUAL', LAYOUT_ETIQUETA = '^XA^FD<<A>>^XZ' "
              "WHERE ID_LAYOUT_EXP = 1");
    host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (7, 'LOGO')");
    host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) "
              "VALUES (KORVA_VEN.SQ_LAYOUT_EXP_GRF.NEXTVAL, 1, 7)");
}

} // namespace

class TestLayoutEtiquetaCopiar : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FormsFixture> fixture;
    TF_LayoutEtiquetaCopiar *dialogo = nullptr;
    std::function<void()> noDialogo;                          // what the user does in the copy dialog
    std::function<void(TF_PesquisaGlobal5 *)> naPesquisa;   // and in a lookup

    // Opens the dialog as the list does, on layout 1 for company 1, and runs `user` in it.
    void abre(std::function<void()> user)
    {
        noDialogo = std::move(user);
        TF_LayoutEtiquetaCopiar::Copia(nullptr, OrigemCopia{1, QStringLiteral("ETIQUETA CAIXA"), Korva,
                                                            QStringLiteral("KORVA ALIMENTOS LTDA")});
    }

    // Types `valor` over the whole field: a click into it, the whole text
    // marked (a click that brings the focus marks it already).
    static void digita(TNumEdit *campo, const QString &valor)
    {
        QTest::mouseClick(campo, Qt::LeftButton);
        QVERIFY(campo->hasFocus());
        if (campo->selectedText() != campo->text()) {
            QTest::keyClick(campo, Qt::Key_Home);
            QTest::keyClick(campo, Qt::Key_End, Qt::ShiftModifier);
        }
        if (valor.isEmpty())
            QTest::keyClick(campo, Qt::Key_Backspace);
        else
            QTest::keyClicks(campo, valor);
    }

    QVariant noBanco(const QString &coluna, int id) const
    {
        return fixture->host.value(QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :id").arg(coluna),
                                   {{"id", id}});
    }

    int layouts() const { return fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP").toInt(); }

private slots:
    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        semeia(*fixture);
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5(fixture->dataBase());
        fixture->user = [this](QDialog *janela) {
            if (auto *copia = qobject_cast<TF_LayoutEtiquetaCopiar *>(janela)) {
                dialogo = copia;
                if (noDialogo)
                    noDialogo();
            } else if (auto *pesquisa = qobject_cast<TF_PesquisaGlobal5 *>(janela)) {
                if (naPesquisa)
                    naPesquisa(pesquisa);
            }
        };
    }

    void cleanup()
    {
        noDialogo = nullptr;
        naPesquisa = nullptr;
        dialogo = nullptr;
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        fixture.reset();
    }

    // The list's current layout and company come in; the destination code
    // proposed is the first one drawn that no layout uses.
    void abertura()
    {
        abre([this] {
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Layout Etiqueta - Copiar"));
            QCOMPARE(dialogo->edtLayoutOrigem->Value(), 1.0);
            QCOMPARE(dialogo->txtLayoutOrigem->text(), QStringLiteral("ETIQUETA CAIXA"));
            QCOMPARE(dialogo->edtEmpresa->Value(), double(Korva));
            QCOMPARE(dialogo->txtEmpresa->text(), QStringLiteral("KORVA ALIMENTOS LTDA"));
            QCOMPARE(dialogo->edtLayoutDestino->Value(), 4.0);
            QVERIFY(dialogo->B_Copiar->x() < dialogo->B_Sair->x());
        });
        QVERIFY(dialogo != nullptr);
        QVERIFY(fixture->messages.empty());
    }

    void copia_data()
    {
        QTest::addColumn<QString>("campo");      // the field the user types into, if any
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QList<int>>("respostas");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<int>("empresaCopiada");   // 0: nothing copied
        QTest::addColumn<bool>("fechado");
        QTest::newRow("para a mesma empresa, e fecha") << "" << "" << QList<int>{widgets::mrYes, widgets::mrNo}
                                                     << QStringList{Confirma1, gerado(4)} << int(Korva) << true;
        QTest::newRow("para outra empresa, e copia de novo")
            << "edtEmpresa" << "2" << QList<int>{widgets::mrYes, widgets::mrYes} << QStringList{Confirma1, gerado(4)} << int(Norte) << false;
        QTest::newRow("para outro código") << "edtLayoutDestino" << "1234" << QList<int>{widgets::mrYes, widgets::mrNo}
                                           << QStringList{Confirma1, gerado(1234)} << int(Korva)
                                           << true;
        QTest::newRow("não confirmada") << "" << "" << QList<int>{widgets::mrNo} << QStringList{Confirma1} << 0 << false;
        QTest::newRow("sem origem") << "edtLayoutOrigem" << "" << QList<int>{widgets::mrYes}
                                    << QStringList{"Confirma a cópia do layout  ?",
                                                   "Atenção! É necessário informar o Layout de Origem. Por favor verifique."}
                                    << 0 << false;
        QTest::newRow("sem destino") << "edtLayoutDestino" << "0" << QList<int>{widgets::mrYes}
                                     << QStringList{Confirma1, "Atenção! É necessário informar o Layout de Destino. Por favor verifique."}
                                     << 0 << false;
        QTest::newRow("sem empresa") << "edtEmpresa" << "" << QList<int>{widgets::mrYes}
                                     << QStringList{Confirma1, "Atenção! É necessário informar a Empresa de Destino. Por favor verifique."}
                                     << 0 << false;
        // A negative code counts as none: it would otherwise be copied to.
        QTest::newRow("origem negativa") << "edtLayoutOrigem" << "1-" << QList<int>{widgets::mrYes}
                                         << QStringList{"Confirma a cópia do layout -1 ?",
                                                        "Atenção! É necessário informar o Layout de Origem. Por favor verifique."}
                                         << 0 << false;
        QTest::newRow("destino negativo") << "edtLayoutDestino" << "9-" << QList<int>{widgets::mrYes}
                                          << QStringList{Confirma1, "Atenção! É necessário informar o Layout de Destino. Por favor verifique."}
                                          << 0 << false;
        QTest::newRow("empresa negativa") << "edtEmpresa" << "2-" << QList<int>{widgets::mrYes}
                                          << QStringList{Confirma1, "Atenção! É necessário informar a Empresa de Destino. Por favor verifique."}
                                          << 0 << false;
        QTest::newRow("origem do tipo antigo") << "edtLayoutOrigem" << "2" << QList<int>{widgets::mrYes}
                                               << QStringList{"Confirma a cópia do layout 2 ?", OrigemNaoLocalizada} << 0 << false;
        QTest::newRow("origem inexistente") << "edtLayoutOrigem" << "99" << QList<int>{widgets::mrYes}
                                            << QStringList{"Confirma a cópia do layout 99 ?", OrigemNaoLocalizada} << 0 << false;
        QTest::newRow("empresa sem permissão") << "edtEmpresa" << "3" << QList<int>{widgets::mrYes}
                                               << QStringList{Confirma1, EmpresaNaoLocalizada} << 0 << false;
        QTest::newRow("empresa inexistente") << "edtEmpresa" << "9" << QList<int>{widgets::mrYes}
                                             << QStringList{Confirma1, EmpresaNaoLocalizada} << 0 << false;
        QTest::newRow("destino em uso") << "edtLayoutDestino" << "5" << QList<int>{widgets::mrYes}
                                        << QStringList{Confirma1, DestinoEmUso} << 0 << false;
    }

    // The user changes one field, then presses Copiar and answers the questions.
    void copia()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QList<int>, respostas);
        QFETCH(QStringList, mensagens);
        QFETCH(int, empresaCopiada);
        QFETCH(bool, fechado);
        const int antes = layouts();
        int destino = 0;
        bool visivel = false;
        abre([&] {
            if (!campo.isEmpty())
                digita(dialogo->findChild<TNumEdit *>(campo), valor);
            destino = int(dialogo->edtLayoutDestino->Value());
            fixture->answers.assign(respostas.begin(), respostas.end());
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
            visivel = dialogo->isVisible();
        });
        QCOMPARE(fixture->messageTexts(), mensagens);
        QCOMPARE(visivel, !fechado);
        if (empresaCopiada == 0) {
            QCOMPARE(layouts(), antes);
            return;
        }
        QCOMPARE(layouts(), antes + 1);
        QCOMPARE(noBanco("CODIGO_EMPRESA", destino).toInt(), empresaCopiada);
        QCOMPARE(noBanco("DESCRICAO", destino).toString(), QStringLiteral("ETIQUETA CAIXA"));
        QCOMPARE(noBanco("NOVO_LAYOUT", destino).toInt(), 1);
        QCOMPARE(noBanco("SQL", destino).toString(), QStringLiteral("SELECT 1 A FROM DUAL"));
        QCOMPARE(noBanco("LAYOUT_ETIQUETA", destino).toString(), QStringLiteral("^XA^FD<<A>>^XZ"));
        QCOMPARE(fixture->host.value("SELECT ID_PACOTE_GRF FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP = :id",
                                     {{"id", destino}}).toInt(), 7);
    }

    // After a copy answered "copy again", the same destination code is refused;
    // a new one typed copies again.
    void copiaDeNovo()
    {
        abre([this] {
            fixture->answers = {widgets::mrYes, widgets::mrYes, widgets::mrYes, widgets::mrOk, widgets::mrYes, widgets::mrNo};
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
            QVERIFY(dialogo->isVisible());
            QCOMPARE(dialogo->edtLayoutDestino->Value(), 4.0);
            digita(dialogo->edtLayoutDestino, "6");
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
            QVERIFY(!dialogo->isVisible());
        });
        QCOMPARE(fixture->messageTexts(),
                 (QStringList{Confirma1, gerado(4), Confirma1, DestinoEmUso, Confirma1, gerado(6)}));
        QCOMPARE(noBanco("DESCRICAO", 6).toString(), QStringLiteral("ETIQUETA CAIXA"));
    }

    void pesquisa_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("palavra");     // typed in the lookup's search box; empty: the user cancels
        QTest::addColumn<int>("oferecidos");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("descricao");
        // Layouts of the current kind of every company.
        QTest::newRow("layout de origem") << "edtLayoutOrigem" << "NORTE" << 3 << 5.0 << "NORTE CAIXA";
        QTest::newRow("layout de origem cancelada") << "edtLayoutOrigem" << "" << 3 << 1.0 << "ETIQUETA CAIXA";
        // Only the companies the user may work with.
        QTest::newRow("empresa de destino") << "edtEmpresa" << "NORTE" << 2 << 2.0 << "DISTRIBUIDORA NORTE S.A.";
        QTest::newRow("empresa de destino cancelada") << "edtEmpresa" << "" << 2 << 1.0 << "KORVA ALIMENTOS LTDA";
    }

    // F3 in a field opens its lookup; the row chosen fills the field and its description.
    void pesquisa()
    {
        QFETCH(QString, campo);
        QFETCH(QString, palavra);
        QFETCH(int, oferecidos);
        QFETCH(double, valor);
        QFETCH(QString, descricao);
        int vistos = -1;
        naPesquisa = [&](TF_PesquisaGlobal5 *pesquisa) {
            vistos = pesquisa->Query->recordCount();
            if (palavra.isEmpty()) {
                pesquisa->B_Cancela->click();
                return;
            }
            pesquisa->Word_Search->setFocus();
            pesquisa->Word_Search->selectAll();
            QTest::keyClicks(pesquisa->Word_Search, palavra);
            QTest::keyClick(pesquisa->Word_Search, Qt::Key_Return);
        };
        abre([&] {
            TNumEdit *edit = dialogo->findChild<TNumEdit *>(campo);
            QLabel *texto = campo == "edtEmpresa" ? dialogo->txtEmpresa : dialogo->txtLayoutOrigem;
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_F3);
            QCOMPARE(vistos, oferecidos);
            QCOMPARE(edit->Value(), valor);
            QCOMPARE(texto->text(), descricao);
        });
        QVERIFY(fixture->messages.empty());
    }

    void campoVazio_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::newRow("origem") << "edtLayoutOrigem";
        QTest::newRow("empresa") << "edtEmpresa";
    }

    // Emptying a field and leaving it clears its description.
    void campoVazio()
    {
        QFETCH(QString, campo);
        abre([&] {
            TNumEdit *edit = dialogo->findChild<TNumEdit *>(campo);
            digita(edit, QString());
            QTest::keyClick(edit, Qt::Key_Tab);
            QLabel *texto = campo == "edtEmpresa" ? dialogo->txtEmpresa : dialogo->txtLayoutOrigem;
            QCOMPARE(texto->text(), QString());
        });
        QVERIFY(fixture->messages.empty());
    }

    // From the list, as the module wires it: Copiar opens the dialog on the
    // list's current layout and company; afterwards the list, queried again,
    // stands on its last row, the copy.
    void daLista()
    {
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        TF_LayoutEtiqueta lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        QCOMPARE(lista.MainTable->fieldByName("ID_LAYOUT_EXP").asInteger(), 1);
        noDialogo = [&] {
            QCOMPARE(dialogo->parentWidget(), &lista);
            QCOMPARE(dialogo->edtLayoutOrigem->Value(), 1.0);
            QCOMPARE(dialogo->txtLayoutOrigem->text(), QStringLiteral("ETIQUETA CAIXA"));
            QCOMPARE(dialogo->edtEmpresa->Value(), double(Korva));
            QCOMPARE(dialogo->txtEmpresa->text(), QStringLiteral("KORVA ALIMENTOS LTDA"));
            fixture->answers = {widgets::mrYes, widgets::mrNo};
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
        };
        QTest::mouseClick(lista.B_Copiar, Qt::LeftButton);
        QCOMPARE(fixture->messageTexts(), (QStringList{Confirma1, gerado(4)}));
        // Released when it closed.
        QVERIFY(lista.findChildren<TF_LayoutEtiquetaCopiar *>().isEmpty());
        QCOMPARE(lista.MainTable->recordCount(), 2);
        QCOMPARE(lista.MainTable->fieldByName("ID_LAYOUT_EXP").asInteger(), 4);
    }

    // The server failing half-way (the package link's code already taken)
    // shows its error and leaves nothing of the copy; the dialog stays open.
    void copiaQueFalha()
    {
        const QVariant proximoVinculo = fixture->host.value("SELECT KORVA_VEN.SQ_LAYOUT_EXP_GRF.NEXTVAL FROM DUAL");
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) "
                           "VALUES (:id + 1, 3, 7)",
                           {{"id", proximoVinculo}});
        const int antes = layouts();
        abre([this] {
            fixture->answers = {widgets::mrYes};
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
            QVERIFY(dialogo->isVisible());
        });
        QCOMPARE(fixture->messages.size(), size_t(2));
        QVERIFY2(fixture->messages.back().text.startsWith("ORA-00001"), qPrintable(fixture->messages.back().text));
        QCOMPARE(layouts(), antes);
    }

    // Another session takes the proposed code after the dialog checked it: the
    // server refuses the copy, the failure is shown, nothing is half copied, and
    // the dialog goes on working.
    void destinoTomadoPorOutraSessao()
    {
        QSqlDatabase outra = fixture->host.openSession(QStringLiteral("DEMO"), QStringLiteral("KORVA_BUSY_TIMEOUT_SECS=0"));
        const int antes = layouts();
        abre([&] {
            // The other session writes layout 4 and has not committed when the copy runs.
            QVERIFY(outra.transaction());
            QSqlQuery insere(outra);
            QVERIFY2(insere.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT) "
                                 "VALUES (4, 2, 'DA OUTRA SESSAO', 1, 1)"),
                     qPrintable(insere.lastError().text()));
            fixture->answers = {widgets::mrYes};
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
            QVERIFY(dialogo->isVisible());
            QCOMPARE(fixture->messages.size(), size_t(2));
            QVERIFY2(fixture->messages.back().text.startsWith("ORA-"), qPrintable(fixture->messages.back().text));
            QCOMPARE(fixture->messages.back().type, widgets::MsgDlgType::Error);
            QVERIFY(outra.commit());
            // Copiar again meets the code now taken; a new code copies.
            fixture->answers = {widgets::mrYes, widgets::mrOk, widgets::mrYes, widgets::mrNo};
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
            digita(dialogo->edtLayoutDestino, "7");
            QTest::mouseClick(dialogo->B_Copiar, Qt::LeftButton);
            QVERIFY(!dialogo->isVisible());
        });
        QCOMPARE(fixture->messageTexts().mid(2), (QStringList{Confirma1, DestinoEmUso, Confirma1, gerado(7)}));
        QCOMPARE(layouts(), antes + 2);
        QCOMPARE(noBanco("DESCRICAO", 4).toString(), QStringLiteral("DA OUTRA SESSAO"));
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP = 4").toInt(), 0);
        QCOMPARE(noBanco("DESCRICAO", 7).toString(), QStringLiteral("ETIQUETA CAIXA"));
    }
};

QTEST_MAIN(TestLayoutEtiquetaCopiar)
#include "tst_layoutetiquetacopiar.moc"
