// Pictures of the base forms as a user sees them: each base with a small
// descendant on demo rows of the embedded database, saved as PNG files into
// the folder given as the only argument.
#include "C_DetailGrid5.h"
#include "C_EntryGrid5.h"
#include "C_FiltroGlobal2.h"
#include "C_Form5.h"
#include "U_Listagem5.h"
#include "U_Datamodule_Library.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "database.h"
#include "datasource.h"
#include "datasetmodel.h"
#include "datatableview.h"
#include "dbcheckbox.h"
#include "dbedit.h"
#include "dbtext.h"
#include "flattoolbutton.h"
#include "languagedispatcher.h"
#include "messagedialog.h"
#include "query.h"
#include "testdatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A list window whose grid is bound to the base's DS_MainTable and stretches its columns; the grid
// is handed to the base through cxGridTV.
class TF_ListaExemplo : public TF_EntryGrid5
{
public:
    TF_ListaExemplo()
    {
        setWindowTitle(QStringLiteral("Layout Etiqueta"));
        resize(700, 330);
        auto *grade = new widgets::DataTableView(this);
        DS_MainTable->attach(grade);
        ClientLayout->addWidget(grade, 1);
        // main opens MainTable only after the first picture of this window has been taken.
        MainTable->setSql(QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, ATIVO, DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP "
                                         "ORDER BY ID_LAYOUT_EXP"));
        // Column titles are set on the model by field name, so they hold whatever order the SELECT
        // gives.
        DS_MainTable->model()->setColumnTitle(QStringLiteral("ID_LAYOUT_EXP"), QStringLiteral("Código"));
        DS_MainTable->model()->setColumnTitle(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
        DS_MainTable->model()->setColumnTitle(QStringLiteral("ATIVO"), QStringLiteral("Ativo"));
        DS_MainTable->model()->setColumnTitle(QStringLiteral("DATA_ULTIMA_IMPRESSAO"), QStringLiteral("Última Impressão"));
        grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        cxGridTV = grade;
    }
};

class TF_DetalheExemplo : public TF_DetailGrid5
{
public:
    // Its controls bind to whatever source it is given; main passes the list's DS_MainTable, so
    // the form shows the list's current row.
    explicit TF_DetalheExemplo(widgets::DataSource *fonte)
    {
        setWindowTitle(QStringLiteral("Detalhes Layout Etiqueta"));
        resize(520, 230);
        auto *campos = new QFormLayout;
        campos->setContentsMargins(12, 12, 12, 12);
        auto *edtCodigo = new widgets::DBEdit(this);
        edtCodigo->setDataSource(fonte);
        edtCodigo->setDataField(QStringLiteral("ID_LAYOUT_EXP"));
        edtCodigo->setReadOnly(true);
        // The read-only code field takes the button colour as its base, which sets it apart from
        // the editable fields.
        QPalette faceDeBotao = edtCodigo->palette();
        faceDeBotao.setColor(QPalette::Base, faceDeBotao.color(QPalette::Button));
        edtCodigo->setPalette(faceDeBotao);
        auto *ckbAtivo = new widgets::DBCheckBox(this);
        ckbAtivo->setDataSource(fonte);
        ckbAtivo->setDataField(QStringLiteral("ATIVO"));
        auto *edtDescricao = new widgets::DBEdit(this);
        edtDescricao->setDataSource(fonte);
        edtDescricao->setDataField(QStringLiteral("DESCRICAO"));
        auto *txtUltimaImpressao = new widgets::DBText(this);
        txtUltimaImpressao->setDataSource(fonte);
        txtUltimaImpressao->setDataField(QStringLiteral("DATA_ULTIMA_IMPRESSAO"));
        txtUltimaImpressao->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
        campos->addRow(QStringLiteral("Código"), edtCodigo);
        campos->addRow(QStringLiteral("Layout Ativo"), ckbAtivo);
        campos->addRow(QStringLiteral("Descrição"), edtDescricao);
        campos->addRow(QStringLiteral("Última Impressão"), txtUltimaImpressao);
        ClientLayout->addLayout(campos);
        ClientLayout->addStretch();
        // The description is the first editable field, since the code field above it is read-only.
        FirstTabField = edtDescricao;
    }
};

class TF_DialogoExemplo : public TF_Single_Form5
{
public:
    // Two unbound line edits with fixed texts, nothing else; it stands for the plain single-window
    // base.
    TF_DialogoExemplo()
    {
        setWindowTitle(QStringLiteral("Copiar Layout"));
        auto *campos = new QFormLayout;
        campos->setContentsMargins(12, 12, 12, 12);
        campos->addRow(QStringLiteral("Layout Origem"), new QLineEdit(QStringLiteral("3"), this));
        campos->addRow(QStringLiteral("Empresa Destino"), new QLineEdit(QStringLiteral("1"), this));
        ClientLayout->addLayout(campos);
        ClientLayout->addStretch();
    }
};

void save(QWidget &window, const QString &folder, const QString &name)
{
    // Showing the window and then processing events lets layout and painting finish before grab().
    // Hiding it afterwards leaves the next window pictured on its own.
    window.show();
    QApplication::processEvents();
    window.grab().save(QDir(folder).filePath(name));
    window.hide();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // QApplication takes argc by reference and strips the options Qt recognises, so the count
    // checked here is what remains; any other count ends with exit code 2.
    if (argc != 2) {
        qWarning("usage: forms_screenshots FOLDER");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates any missing parent folders.
    QDir().mkpath(folder);

    TestDatabase host;
    // Five layouts with ids 1 to 5; the one at index i is given day 10 + i as its last print, so
    // id 1 gets day 10 and id 5 gets day 14.
    const QStringList descriptions{"CAIXA PADRAO", "ADESIVO PRODUTO", "BANDEJA 1KG", "PALLET EXPEDICAO", "ETIQUETA GONDOLA"};
    for (int i = 0; i < descriptions.size(); ++i) {
        host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, "
                  "DATA_ULTIMA_IMPRESSAO) VALUES (:id, 1, :d, 1, 1, TO_DATE(:data, 'DD/MM/YYYY'))",
                  {{"id", i + 1}, {"d", descriptions[i]}, {"data", QStringLiteral("%1/03/2024").arg(10 + i)}});
    }
    // Every form reads DataModule_Library, so it and its database must exist before the first form
    // is built; it is deleted at the end of main.
    DataModule_Library = new TDataModule_Library;
    DataModule_Library->Database1->adopt(host.connection());

    TF_DialogoExemplo dialogo;
    save(dialogo, folder, QStringLiteral("TF_Single_Form5.png"));

    TF_ListaExemplo lista;
    save(lista, folder, QStringLiteral("TF_EntryGrid5.png"));

    // The list is opened and moved to position 2, then put in edit so that the detail form shows
    // that row as it is being edited; cancel drops the edit after the picture.
    lista.MainTable->open();
    lista.MainTable->moveTo(2);
    TF_DetalheExemplo detalhe(lista.DS_MainTable);
    lista.MainTable->edit();
    save(detalhe, folder, QStringLiteral("TF_DetailGrid5.png"));
    lista.MainTable->cancel();

    // Fourteen rows with keys 35001 to 35014 and documents 1201 to 1214; the kind follows i % 3,
    // so i = 1 gives CTE, i = 2 NFSE and i = 3 NFE.
    const char *especies[] = {"NFE", "CTE", "NFSE"};
    for (int i = 1; i <= 14; ++i)
        host.exec("INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, "
                  "DESCRICAO_ERRO) VALUES (1, TO_DATE('14/12/2026','DD/MM/YYYY'), :c, :e, :d, :t)",
                  {{"c", QStringLiteral("%1").arg(35000 + i)}, {"e", QString::fromLatin1(especies[i % 3])},
                   {"d", QStringLiteral("%1").arg(1200 + i)},
                   {"t", QStringLiteral("Conta contabil nao cadastrada para o historico %1").arg(i)}});
    // Built only after its rows have been inserted.
    TF_ProcessarContabilizacaoInconsistencia inconsistencias;
    save(inconsistencias, folder, QStringLiteral("TF_ProcessarContabilizacaoInconsistencia.png"));

    // The list, its filter with one criterion and its listing in Spanish and English.
    for (const auto &[idioma, sufixo] : {std::pair{2, "es"}, std::pair{3, "en"}}) {
        // Languages 2 and 3 with their file suffixes. nome keeps a %1 for the window's name, so
        // the list's picture becomes "TF_EntryGrid5_es.png".
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(idioma);
        QApplication::processEvents();
        const QString nome = QStringLiteral("%1_") + QLatin1String(sufixo) + QStringLiteral(".png");
        save(lista, folder, nome.arg(QStringLiteral("TF_EntryGrid5")));
        // save hid the list; it is shown again while its buttons open their windows.
        lista.show();
        // Every modal window the buttons open comes through this hook in place of its own run. A
        // filter window gets two criteria filled in; every window is pictured and answered with
        // mrCancel.
        widgets::MessageSeam::setModalHook([&](QDialog *janela) {
            if (auto *filtro = qobject_cast<TF_FiltroGlobal2 *>(janela)) {
                filtro->B_Insere->click();
                filtro->DBComboBox1->setCurrentText(QStringLiteral("DESCRICAO"));
                filtro->DBComboBox2->setCurrentIndex(filtro->DBComboBox2->findData(QStringLiteral("STARTS_WITH")));
                // setText alone never emits textEdited, so the signal is emitted here by hand, as
                // typing would emit it.
                const auto digita = [](QLineEdit *caixa, const QString &texto) {
                    caixa->setText(texto);
                    emit caixa->textEdited(texto);
                };
                digita(filtro->DBEdit1, QStringLiteral("CAIXA"));
                // A second criterion: B_Insere once more, DBComboBox3 on index 1, and
                // ID_LAYOUT_EXP between 2 and 4.
                filtro->B_Insere->click();
                filtro->DBComboBox3->setCurrentIndex(1);
                filtro->DBComboBox1->setCurrentText(QStringLiteral("ID_LAYOUT_EXP"));
                filtro->DBComboBox2->setCurrentIndex(filtro->DBComboBox2->findData(QStringLiteral("BETWEEN")));
                digita(filtro->DBEdit1, QStringLiteral("2"));
                digita(filtro->DBEdit2, QStringLiteral("4"));
            }
            // Several passes let the events posted by these changes be handled before grab().
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            // The file is named after the window's class without its namespace: a class
            // "ns::TF_FiltroGlobal2" gives "TF_FiltroGlobal2_es.png".
            janela->grab().save(QDir(folder).filePath(nome.arg(QString::fromLatin1(janela->metaObject()->className())
                                                                   .split(QStringLiteral("::"))
                                                                   .last())));
            return int(widgets::mrCancel);
        });
        // B_Filtro and then B_Print each open one modal window through the hook; the hook is
        // emptied once both have run.
        lista.B_Filtro->click();
        lista.B_Print->click();
        widgets::MessageSeam::setModalHook({});
        lista.hide();
    }

    delete DataModule_Library;
    DataModule_Library = nullptr;
    return 0;
}
