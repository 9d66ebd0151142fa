#pragma once

#include "C_DetailGrid5.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QUrl>

#include <optional>

class CodeEditor;
class DBCheckBox;
class DBEdit;
class DBText;
class DataSource;
class DataTableView;
class ImageView;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;
class TF_LayoutEtiquetaDetalheVariaveisZPL;

// The label layout editor ("Detalhes Layout Etiqueta"). It edits the record
// it is handed (the list hands it the layout read by its id, apart from the
// list's own rows), and the four long texts of the layout (the data query and
// the ZPL templates for 203, 300 and 600 dpi), each in a code editor of its
// own that is unlocked for editing and written back by a statement of its own.
//
// Each ZPL page also previews its template as a picture drawn by the
// rendering service, zoomed and turned locally, and prints test labels
// through the label engine (the handlers live in their own source file).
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
    DBEdit *edtCodigo;
    DBCheckBox *ckbAtivo;
    QLabel *lblDescricao;
    DBEdit *edtDescricao;
    QLabel *lblIdioma;
    DBEdit *edtIdioma;
    FlatToolButton *btnIdioma;
    DBText *txtIdioma;
    QLabel *lblUltimaImpressao;
    DBText *txtUltimaImpressao;

    QTabWidget *pgCtrl;
    QWidget *tabSQLPrincipal;
    QGroupBox *gbComandoSQL;
    CodeEditor *edtComandoSQL;
    QGroupBox *gbParametros;
    QTableWidget *vlParametros;
    QWidget *pnlDireitoSQL;
    FlatToolButton *btnHabilitaEdicaoSQL;
    FlatToolButton *btnCarregarParametros;
    FlatToolButton *btnValidaSQL;

    QWidget *tabCodigoZPL203dpi;
    QSplitter *Splitter2;
    QGroupBox *gbCodigoZPL;
    CodeEditor *edtCodigoZPL;
    QWidget *pnlControleZPL;
    FlatToolButton *btnHabilitaEdicaoZPL;
    FlatToolButton *btnAdicionarCampos;
    FlatToolButton *btnParametrosEtiqueta;
    FlatToolButton *btnRedesenhar;
    FlatToolButton *SpeedButton3;
    QGroupBox *gbImagem;
    QScrollArea *ScrollBox1;
    ImageView *ImageEtiqueta;
    QWidget *pnlControleEtiqueta;
    FlatToolButton *btnGirarImagem;
    FlatToolButton *btnMaisZoom;
    FlatToolButton *btnMenosZoom;

    QWidget *tabCodigoZPL300dpi;
    QGroupBox *gbCodigoZPL300dpi;
    CodeEditor *edtCodigoZPL300dpi;
    QWidget *Panel1;
    FlatToolButton *btnHabilitaEdicaoZPL300dpi;
    FlatToolButton *btnAdicionarCampos300dpi;
    FlatToolButton *btnParametrosEtiqueta300dpi;
    FlatToolButton *btnRedesenhar300dpi;
    FlatToolButton *SpeedButton5;
    QGroupBox *gbImagem300dpi;
    QScrollArea *ScrollBox2;
    ImageView *ImageEtiqueta300dpi;
    QWidget *Panel2;
    FlatToolButton *SpeedButton7;
    FlatToolButton *SpeedButton8;
    FlatToolButton *SpeedButton9;

    QWidget *tabCodigoZPL600dpi;
    QGroupBox *gbCodigoZPL600dpi;
    CodeEditor *edtCodigoZPL600dpi;
    QWidget *Panel3;
    FlatToolButton *btnHabilitaEdicaoZPL600dpi;
    FlatToolButton *btnAdicionarCampos600dpi;
    FlatToolButton *btnParametrosEtiqueta600dpi;
    FlatToolButton *btnRedesenhar600dpi;
    FlatToolButton *SpeedButton12;
    QGroupBox *gbImagem600dpi;
    QScrollArea *ScrollBox3;
    ImageView *ImageEtiqueta600dpi;
    QWidget *Panel4;
    FlatToolButton *SpeedButton14;
    FlatToolButton *SpeedButton15;
    FlatToolButton *SpeedButton16;

    QWidget *TBS_GRF;
    QWidget *PNL_GridGRF;
    DataTableView *CXG_GRF;
    QWidget *PNL_Botoes;
    FlatToolButton *B_Adiciona;
    FlatToolButton *B_Exclui;

    // The list's data source on MainTable, which the data-aware controls show.
    DataSource *DS_MainTable = nullptr;

    // The GRF packages linked to the layout shown.
    db::Query *Q_PacotesGRF;
    DataSource *DS_PacotesGRF;

    // State.
    QImage OrignBitmap;
    bool carregouSQL = false;
    bool carregouZPL = false;
    bool sqlEmEdicao = false;
    bool zplEmEdicao = false;
    QString SQLOld;
    QString ZPLOld;
    QString ZPLOld300dpi;
    QString ZPLOld600dpi;
    qint32 zoomImagem = 100;
    qint32 alturaDefault = 0;
    qint32 larguraDefault = 0;
    // "<<" + column + ">>" per column of the data query, from the last successful validation.
    QStringList listaCampos;
    // The columns of the data query at its last successful validation of the
    // layout shown; empty before one. The template shown is checked against
    // them: its placeholders no column fills are marked in its editor, and
    // the columns none of its placeholders uses are listed in colunasNaoUsadas.
    QStringList colunasConsulta;
    QStringList colunasNaoUsadas;
    QString portaImpressora;
    double alturaRotulo = 0;
    double larguraRotulo = 0;

    // Writers of the long texts of layout `idLayoutExp` (the layout shown):
    // each writes its text when its edit flag is set and the text differs from
    // its baseline. A text whose row does not exist yet stays pending.
    void gravarSQL(double idLayoutExp);
    void gravarZPL(double idLayoutExp);
    void gravarZPL300dpi(double idLayoutExp);
    void gravarZPL600dpi(double idLayoutExp);

    // Appends one row to the change log.
    void Registra_Log_Etiqueta(const QString &info, const QString &action, const QString &form);

    // The data query run with the values typed in the parameter list; fills listaCampos.
    bool validarSQL();

    // The ZPL variables window, created with the editor.
    TF_LayoutEtiquetaDetalheVariaveisZPL *F_LayoutEtiquetaDetalheVariaveisZPL;

    // Preview of the active ZPL page: the template filled with the first row
    // of the data query, drawn by the rendering service.
    void gerarImagemEtiqueta();
    // The rendering request's address for the active page and the label size.
    QUrl montarUrlLabelary() const;
    // Shows the base picture at the current zoom on the active page.
    void aplicarZoom();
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
    void edtCodigoZPLChange();
    void btnHabilitaEdicaoSQLClick();
    void btnHabilitaEdicaoZPLClick();
    void btnHabilitaEdicaoZPL300dpiClick();
    void btnHabilitaEdicaoZPL600dpiClick();
    void btnCarregarParametrosClick();
    void btnValidaSQLClick();
    void btnRedesenharClick();
    void btnRedesenhar300dpiClick();
    void btnRedesenhar600dpiClick();
    void btnMaisZoomClick();
    void btnMenosZoomClick();
    void btnGirarImagemClick();
    void SpeedButton7Click();
    void SpeedButton14Click();
    void btnAdicionarCamposClick();
    void btnParametrosEtiquetaClick();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton12Click();
    void Q_PacotesGRFBeforeOpen();
    void Q_PacotesGRFAfterInsert();
    void B_AdicionaClick();
    void B_ExcluiClick();

protected:
    bool closing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private:
    // One ZPL template: its editor, baseline, column, buttons, picture and
    // resolution code.
    struct ModeloZPL
    {
        QWidget *pagina;
        CodeEditor *editor;
        QString *baseline;
        QString coluna;
        QString perguntaVazio;
        FlatToolButton *btnHabilita;
        FlatToolButton *btnAdicionarCampos;
        ImageView *imagem;
        QString resolucao;
        bool carregado = false;   // the editor holds this layout's text (or what was typed over it)
        FlatToolButton *btnDerivar = nullptr;   // derives the template from another page's
    };

    void FormCreate();
    void criaPaginas();
    // Checks the template shown against colunasConsulta (see there).
    void verificaMarcadores();
    void ligaFonteDados();
    // The layout the editor shows, taken from the list's row at each showing.
    double idLayoutAtual() const;
    bool emEdicao() const;
    // Saves the row and puts it back into edit state, when it is being edited.
    void gravaLinha();
    // Runs a save of the row. The writers run inside it, in its transaction:
    // when it fails and is rolled back, the edit flags and baselines go back
    // to what they were, so that no text counts as written that is not.
    void salvaProtegendoTextos(const std::function<void()> &salva);
    // Runs a write of the layout; one refused because another session changed
    // the layout since it was read is told to the user and ends the action,
    // leaving what was typed on the screen.
    void avisaLayoutAlterado(const std::function<void()> &grava);
    void carregarSQL(double idLayoutExp);
    void carregarZPL(double idLayoutExp);
    void carregarParametros();
    void travaModelo(const ModeloZPL &modelo, bool travado);
    void alternaEdicaoZPL(ModeloZPL &modelo);
    // The data query and the templates, each by its writer's rule.
    void gravarTextos(double idLayoutExp);
    void gravarModelos(double idLayoutExp);
    // The writer of one template.
    void gravarModelo(const ModeloZPL &modelo, double idLayoutExp);
    // The ZPL page shown; null on the other pages.
    const ModeloZPL *modeloAtivo() const;
    // The rows of the parameter grid: name and typed value.
    QList<QPair<QString, QString>> linhasParametros() const;
    void ligaVisualizacao();
    void ligaPacotesGRF();
    // Lists the links of the layout shown again.
    void reabrePacotesGRF();
    void redesenhar(const ModeloZPL &modelo);
    void girarImagem(const ModeloZPL &modelo);
    void imprimirTeste(const ModeloZPL &modelo);
    // Shows a new base picture on a page, from its top left corner.
    void mostraImagem(ImageView *imagem, const QImage &figura);
    // Deriving a page's template from another page's (its own source file).
    void ligaDerivacao();
    void retraduzDerivacao();
    void derivarModelo(ModeloZPL &destino, const ModeloZPL &origem);
    void gravarTexto(double idLayoutExp, bool &pendente, CodeEditor *editor, QString &baseline,
                     const QString &coluna, const QString &perguntaVazio, bool aparado);
    void gravaTextosLinhaNova();

    ModeloZPL m_modelos[3];
    double idLayoutEditado = 0;
    // The id of the layout shown while it is new (its row not saved yet).
    std::optional<double> idLinhaNova;
};
