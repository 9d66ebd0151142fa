#pragma once

#include "C_Form5.h"

#include <memory>

namespace widgets {
class DataSource;
class DataTableView;
class FlatToolButton;
}
class QLabel;
namespace db {
class Query;
}
namespace report {
class Label;
class Report;
}

// The accounting inconsistencies the server's checks left: a grid with the
// count of rows under it and a printed list on A4.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Shows the server's list when it has rows; set as the error window's way
    // of showing accounting failures.
    static void Mostra();

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    widgets::FlatToolButton *B_Imprime;
    widgets::DataTableView *cxGrid1DBTableView1;
    QLabel *lblTotal;   // the count footer under the company column
    db::Query *Q_Inconsistencia;
    widgets::DataSource *DS_Inconsistencia;
    report::Report *Relatorio;
    report::Label *pplbEmpresa;
    report::Label *pplbPeriodo;

    void FormShow() override;
    void B_ImprimeClick();
    void RelatorioBeforePrint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void criaRelatorio();
    void atualizaTotal();
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;
