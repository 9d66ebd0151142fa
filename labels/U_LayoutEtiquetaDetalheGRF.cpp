// The label layout editor's "Pacotes GRF" page: the GRF image packages linked
// to the layout shown. Links are written and removed at once, each by its own
// statement, apart from the layout's save, through the layout repository.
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
    m_repositorio.prepareGrfLinks(*Q_PacotesGRF);
    Q_PacotesGRF->beforeOpen = [this](db::Query &) { Q_PacotesGRFBeforeOpen(); };
    DS_PacotesGRF = new widgets::DataSource(Q_PacotesGRF, this);
    DS_PacotesGRF->setObjectName(QStringLiteral("DS_PacotesGRF"));
    DS_PacotesGRF->attach(CXG_GRF);
    CXG_GRF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Two columns: the link's own key and the package's description.
    connect(DS_PacotesGRF->model(), &QAbstractItemModel::modelReset, this, [this] {
        widgets::DataSetModel *modelo = DS_PacotesGRF->model();
        QHeaderView *titulos = CXG_GRF->horizontalHeader();
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            titulos->setSectionHidden(coluna, true);
        const struct
        {
            const char *campo;
            const char *titulo;
            int largura;
        } colunas[] = {{"ID_LAYOUT_EXP_GRF", QT_TRANSLATE_NOOP("TF_LayoutEtiquetaDetalhe", "Código"), 88},
                       {"DESCRICAO", QT_TRANSLATE_NOOP("TF_LayoutEtiquetaDetalhe", "Descrição"), 752}};
        for (const auto &c : colunas) {
            const int coluna = modelo->fieldColumn(QLatin1String(c.campo));
            if (coluna < 0)
                continue;
            modelo->setColumnTitle(QLatin1String(c.campo), tr(c.titulo));
            titulos->setSectionHidden(coluna, false);
            titulos->resizeSection(coluna, c.largura);
        }
    });
    widgets::Dispatch(B_Adiciona, &QAbstractButton::clicked, this, [this] { B_AdicionaClick(); });
    widgets::Dispatch(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(); });
}

void TF_LayoutEtiquetaDetalhe::reabrePacotesGRF()
{
    Q_PacotesGRF->close();
    Q_PacotesGRF->open();
}

void TF_LayoutEtiquetaDetalhe::Q_PacotesGRFBeforeOpen()
{
    Q_PacotesGRF->paramByName(QStringLiteral("LAYOUT_EXP")).setAsFloat(documento->id());
}

void TF_LayoutEtiquetaDetalhe::B_AdicionaClick()
{
    // A link needs its layout's row: a layout not saved yet is saved first,
    // as the edit buttons save it before they write a text.
    documento->prepareGrfLink();
    const double id = documento->id();
    const QVariant escolhido = F_PesquisaGlobal5->Open(layouts::LayoutRepository::availableGrfPackagesLookup(id, {tr("Código"), tr("Descrição")}), 1,
                                                       2, 1, pgWordSearch, QString());
    if (escolhido.isNull() || !escolhido.isValid())
        core::Abort();
    // A link the database refuses is not listed: the list is read again only after it was written.
    m_repositorio.addGrfLink(DataModule_Library->Contexto().ProximoValorSequence(QStringLiteral("KORVA_VEN.SQ_LAYOUT_EXP_GRF")), id,
                             escolhido.toDouble());
    reabrePacotesGRF();
}

void TF_LayoutEtiquetaDetalhe::B_ExcluiClick()
{
    const QVariant link = Q_PacotesGRF->isActive() && !Q_PacotesGRF->isEmpty()
                              ? Q_PacotesGRF->fieldByName(QStringLiteral("ID_LAYOUT_EXP_GRF")).value()
                              : QVariant();
    if (link.isNull() || !link.isValid()) {
        widgets::MessageDlg(tr("Não existem pacotes para excluir."), widgets::MsgDlgType::Warning, widgets::mbOK);
        core::Abort();
    }
    if (widgets::MessageDlg(tr("Excluir pacote GRF?"), widgets::MsgDlgType::Confirmation, widgets::mbYesNo) != widgets::mrYes)
        core::Abort();
    try {
        m_repositorio.removeGrfLink(link.toDouble());
    } catch (...) {
        reabrePacotesGRF();
        throw;
    }
    reabrePacotesGRF();
}
