#pragma once

#include "C_DetailGrid5.h"
#include "LayoutDocument.h"
#include "LayoutRepository.h"
#include "LinhasConsulta.h"

#include <QStringList>

#include <array>
#include <functional>

namespace widgets {
class CodeEditor;
class DBCheckBox;
class DBEdit;
class DBText;
class DataSource;
class DataTableView;
}
class QGroupBox;
class QLabel;
class QTabWidget;
class QTableWidget;
namespace labels {
class PaginaZPL;
}
class TF_LayoutEtiquetaDetalheVariaveisZPL;

// The label layout editor ("Detalhes Layout Etiqueta"). It edits the record
// it is handed (the list hands it the layout read by its id, apart from the
// list's own rows), and shows the layout document (`documento`): the four
// long texts of the layout (the data query and the ZPL templates for 203, 300
// and 600 dpi), each in a code editor of its own that is unlocked for
// editing and written back by the document's rules. The editor hands the
// user's actions to the document and follows its signals.
//
// Each ZPL page also previews its template in a preview panel, filled with a
// row of the data query, and prints test labels through the label engine (the handlers live in their own source file).
// The "Pacotes GRF" page links GRF image packages to the layout; each link is
// written at once by its own statement.
class TF_LayoutEtiquetaDetalhe : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_LayoutEtiquetaDetalhe(QWidget *owner = nullptr);

    // Components.
    QWidget *pnlDados;
    QLabel *lblCodigo;
    widgets::DBEdit *edtCodigo;
    widgets::DBCheckBox *ckbAtivo;
    QLabel *lblDescricao;
    widgets::DBEdit *edtDescricao;
    QLabel *lblIdioma;
    widgets::DBEdit *edtIdioma;
    widgets::FlatToolButton *btnIdioma;
    widgets::DBText *txtIdioma;
    QLabel *lblUltimaImpressao;
    widgets::DBText *txtUltimaImpressao;

    QTabWidget *pgCtrl;
    QWidget *tabSQLPrincipal;
    QGroupBox *gbComandoSQL;
    widgets::CodeEditor *edtComandoSQL;
    QGroupBox *gbParametros;
    QTableWidget *vlParametros;
    QWidget *pnlDireitoSQL;
    widgets::FlatToolButton *btnHabilitaEdicaoSQL;
    widgets::FlatToolButton *btnCarregarParametros;
    widgets::FlatToolButton *btnValidaSQL;

    // The three ZPL pages (203, 300 and 600 dpi), each with its template,
    // its preview and their buttons.
    labels::PaginaZPL *tabCodigoZPL203dpi;
    labels::PaginaZPL *tabCodigoZPL300dpi;
    labels::PaginaZPL *tabCodigoZPL600dpi;

    QWidget *TBS_GRF;
    QWidget *PNL_GridGRF;
    widgets::DataTableView *CXG_GRF;
    QWidget *PNL_Botoes;
    widgets::FlatToolButton *B_Adiciona;
    widgets::FlatToolButton *B_Exclui;

    // The list's data source on MainTable, which the data-aware controls show.
    widgets::DataSource *DS_MainTable = nullptr;

    // The GRF packages linked to the layout shown.
    db::Query *Q_PacotesGRF;
    widgets::DataSource *DS_PacotesGRF;

    // The layout shown: its texts, their states and the values it is tried with.
    layouts::LayoutDocument *documento;

    // Appends one row to the change log.
    void Registra_Log_Etiqueta(const QString &info, const QString &action, const QString &form);

    // The data query run with the values typed in the parameter list; its
    // columns become the document's columns (none when it fails).
    bool validarSQL();

    // The ZPL variables window, created with the editor.
    TF_LayoutEtiquetaDetalheVariaveisZPL *F_LayoutEtiquetaDetalheVariaveisZPL;

    // Preview of the active ZPL page: the template filled with the row of the
    // data query chosen on its panel (the first by default), drawn at 100 %.
    void gerarImagemEtiqueta();
    // Inserts `texto` at the caret of the active page's template being edited.
    void adicionaCampoCodigoZPL(const QString &texto);
    // Shows on the record being edited the last printing the server recorded.
    void atualizarUltimaImpressao();

    // Handlers.
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    bool FormCloseQuery();
    void pgCtrlChange();
    void btnIdiomaClick();
    void edtIdiomaExit();
    void edtIdiomaKeyDown(int key);
    void edtComandoSQLEnter();
    void edtComandoSQLExit();
    void edtCodigoZPLEnter();
    void edtCodigoZPLExit();
    void edtComandoSQLChange();
    void edtCodigoZPLChange(labels::PaginaZPL *pagina);
    void btnHabilitaEdicaoSQLClick();
    void btnHabilitaEdicaoZPLClick();
    void btnHabilitaEdicaoZPL300dpiClick();
    void btnHabilitaEdicaoZPL600dpiClick();
    void btnCarregarParametrosClick();
    void btnValidaSQLClick();
    void btnRedesenharClick();
    void btnRedesenhar300dpiClick();
    void btnRedesenhar600dpiClick();
    void btnAdicionarCamposClick();
    void btnParametrosEtiquetaClick();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton12Click();
    void Q_PacotesGRFBeforeOpen();
    void B_AdicionaClick();
    void B_ExcluiClick();

protected:
    bool closing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private:
    void FormCreate();
    void criaPaginas();
    // The document's states shown on the controls, and the user's changes
    // handed to it.
    void ligaDocumento();
    void mostraTexto(layouts::LayoutText texto);
    // The user's change of a code editor's text, handed to the document.
    void passaAoDocumento(layouts::LayoutText texto, widgets::CodeEditor *editor);
    void mostraTrava(layouts::LayoutText texto, bool travado);
    void mostraParametros();
    // Checks the template shown against the document's columns: its
    // placeholders no column fills are marked in its editor.
    void verificaMarcadores();
    void ligaFonteDados();
    bool emEdicao() const;
    // Saves the row and puts it back into edit state, when it is being edited.
    void gravaLinha();
    // Runs a save of the row. The document's writers run inside it, in its
    // transaction: when it fails and is rolled back, the edit flags and
    // baselines go back to what they were, so that no text counts as
    // written that is not.
    void salvaProtegendoTextos(const std::function<void()> &salva);
    // Runs a write of the layout; one refused because another session changed
    // the layout since it was read is told to the user and ends the action,
    // leaving what was typed on the screen.
    void avisaLayoutAlterado(const std::function<void()> &grava);
    // The ZPL page shown; null on the other pages.
    labels::PaginaZPL *paginaAtiva() const;
    labels::PaginaZPL *paginaDe(layouts::LayoutText texto) const;
    void ligaVisualizacao();
    void ligaPacotesGRF();
    // Lists the links of the layout shown again.
    void reabrePacotesGRF();
    void redesenhar(labels::PaginaZPL *pagina);
    void imprimirTeste(labels::PaginaZPL *pagina);
    // The page's picture drawn again from the rows read, keeping its zoom:
    // from the template in the editor (typing paused) or, for another row,
    // from the template it was drawn from.
    void redesenharAoVivo(labels::PaginaZPL *pagina, const QString &modelo);
    // Places the variables window at the top right, inside the screen.
    void posicionaVariaveis();
    // Deriving a page's template from another page's (its own source file).
    void ligaDerivacao();
    void derivarModelo(labels::PaginaZPL *destino, labels::PaginaZPL *origem);

    layouts::LayoutRepository m_repositorio;
    // The data query's rows the previews are filled with.
    labels::LinhasConsulta m_linhas;
    std::array<labels::PaginaZPL *, 3> m_paginas{};
    // A text being passed between a control and the document: the change
    // it causes on the other side is not passed back.
    bool m_mostrando = false;
};
