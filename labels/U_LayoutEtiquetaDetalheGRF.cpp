// The label layout editor's "Pacotes GRF" page: the GRF image packages linked
// to the layout shown. Links are written and removed at once, each by its own
// statement, apart from the layout's save.
#include "U_LayoutEtiquetaDetalhe.h"

#include "C_PesquisaGlobal5.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"

#include <QHeaderView>

void TF_LayoutEtiquetaDetalhe::ligaPacotesGRF()
{
    Q_PacotesGRF = new db::Query(this);
    Q_PacotesGRF->setObjectName(QStringLiteral("Q_PacotesGRF"));
    Q_PacotesGRF->setDatabaseName(DataBaseName());
    Q_PacotesGRF->setCachedUpdates(true);
    Q_PacotesGRF->setSql(QStringList{
        QStringLiteral("SELECT"), QStringLiteral("EXG.ID_LAYOUT_EXP_GRF,"), QStringLiteral("EXG.ID_LAYOUT_EXP,"),
        QStringLiteral("EXG.ID_PACOTE_GRF EXG_PACOTE_GRF,"), QStringLiteral("GRF.ID_PACOTE_GRF,"),
        QStringLiteral("GRF.DESCRICAO"), QStringLiteral("FROM KORVA_VEN.LAYOUT_EXP_GRF EXG,"),
        QStringLiteral("KORVA_PCP.PACOTE_GRF GRF"), QStringLiteral("WHERE EXG.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF"),
        QStringLiteral("AND   EXG.ID_LAYOUT_EXP = :LAYOUT_EXP")});
    // Insert only: the page never changes or deletes links through the query.
    Q_PacotesGRF->setUpdateObject(db::UpdateSql{
        {QStringLiteral("INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF"), QStringLiteral("("), QStringLiteral("ID_LAYOUT_EXP_GRF,"),
         QStringLiteral("ID_LAYOUT_EXP,"), QStringLiteral("ID_PACOTE_GRF"), QStringLiteral(")"), QStringLiteral("VALUES"),
         QStringLiteral("("), QStringLiteral(":ID_LAYOUT_EXP_GRF,"), QStringLiteral(":ID_LAYOUT_EXP,"),
         QStringLiteral(":ID_PACOTE_GRF"), QStringLiteral(")")},
        {},
        {}});
    Q_PacotesGRF->beforeOpen = [this](db::Query &) { Q_PacotesGRFBeforeOpen(); };
    Q_PacotesGRF->afterInsert = [this](db::Query &) { Q_PacotesGRFAfterInsert(); };
    DS_PacotesGRF = new DataSource(Q_PacotesGRF, this);
    DS_PacotesGRF->setObjectName(QStringLiteral("DS_PacotesGRF"));
    DS_PacotesGRF->attach(CXG_GRF);
    CXG_GRF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Two columns: the link's own key and the package's description.
    connect(DS_PacotesGRF->model(), &QAbstractItemModel::modelReset, this, [this] {
        DataSetModel *modelo = DS_PacotesGRF->model();
        QHeaderView *titulos = CXG_GRF->horizontalHeader();
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            titulos->setSectionHidden(coluna, true);
        const struct
        {
            const char *campo;
            const char *titulo;
            int largura;
        } colunas[] = {{"ID_LAYOUT_EXP_GRF", "Código", 88}, {"DESCRICAO", "Descrição", 752}};
        for (const auto &c : colunas) {
            const int coluna = modelo->fieldColumn(QLatin1String(c.campo));
            if (coluna < 0)
                continue;
            modelo->setColumnTitle(QLatin1String(c.campo), QString::fromUtf8(c.titulo));
            titulos->setSectionHidden(coluna, false);
            titulos->resizeSection(coluna, c.largura);
        }
    });
    Dispatch(B_Adiciona, &QAbstractButton::clicked, this, [this] { B_AdicionaClick(); });
    Dispatch(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(); });
}

void TF_LayoutEtiquetaDetalhe::reabrePacotesGRF()
{
    Q_PacotesGRF->close();
    Q_PacotesGRF->open();
}

void TF_LayoutEtiquetaDetalhe::Q_PacotesGRFBeforeOpen()
{
    Q_PacotesGRF->paramByName(QStringLiteral("LAYOUT_EXP")).setAsFloat(idLayoutAtual());
}

void TF_LayoutEtiquetaDetalhe::Q_PacotesGRFAfterInsert()
{
    Q_PacotesGRF->setFieldValue(QStringLiteral("ID_LAYOUT_EXP_GRF"),
                                DataModule_Library->Contexto().ProximoValorSequence(QStringLiteral("KORVA_VEN.SQ_LAYOUT_EXP_GRF")));
}

void TF_LayoutEtiquetaDetalhe::B_AdicionaClick()
{
    // A link needs its layout's row: a layout not saved yet is saved first,
    // as the edit buttons save it before they write a text.
    if (idLinhaNova)
        gravaLinha();
    const double id = idLayoutAtual();
    const QString sql =
        QStringLiteral(" SELECT GRF.ID_PACOTE_GRF \"Código\", GRF.DESCRICAO \"Descrição\" "
                       "FROM KORVA_PCP.PACOTE_GRF GRF  WHERE NOT EXISTS(SELECT 1 FROM KORVA_VEN.LAYOUT_EXP_GRF G2 "
                       "WHERE G2.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF  AND G2.ID_LAYOUT_EXP = ")
        + QString::number(qint64(id)) + QStringLiteral(")");
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString());
    if (escolhido.isNull() || !escolhido.isValid())
        Abort();
    if (!Q_PacotesGRF->isActive())
        Q_PacotesGRF->open();
    Q_PacotesGRF->insert();
    Q_PacotesGRF->setFieldValue(QStringLiteral("ID_PACOTE_GRF"), escolhido.toDouble());
    Q_PacotesGRF->setFieldValue(QStringLiteral("ID_LAYOUT_EXP"), id);
    Q_PacotesGRF->post();
    try {
        Q_PacotesGRF->applyUpdates();
    } catch (...) {
        // The link is not in the database: the list must not show it.
        Q_PacotesGRF->cancelUpdates();
        throw;
    }
    reabrePacotesGRF();
}

void TF_LayoutEtiquetaDetalhe::B_ExcluiClick()
{
    const QVariant link = Q_PacotesGRF->isActive() && !Q_PacotesGRF->isEmpty()
                              ? Q_PacotesGRF->fieldByName(QStringLiteral("ID_LAYOUT_EXP_GRF")).value()
                              : QVariant();
    if (link.isNull() || !link.isValid()) {
        MessageDlg(QStringLiteral("Não existem pacotes para excluir."), MsgDlgType::Warning, mbOK);
        Abort();
    }
    if (MessageDlg(QStringLiteral("Excluir pacote GRF?"), MsgDlgType::Confirmation, mbYesNo) != mrYes)
        Abort();
    try {
        db::Query comando;
        comando.setDatabaseName(DataBaseName());
        comando.setSql(QStringLiteral("DELETE FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP_GRF = :ID"));
        comando.paramByName(QStringLiteral("ID")).setAsFloat(link.toDouble());
        comando.execSql();
    } catch (...) {
        reabrePacotesGRF();
        throw;
    }
    reabrePacotesGRF();
}
