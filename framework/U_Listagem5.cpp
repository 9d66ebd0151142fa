/*
 * Builds a printed listing from a browse grid. The constructor adjusts the inherited report layout
 * and adds a grey column-header band and a white detail band. CriaRelatorio walks the grid's
 * columns in on-screen order and hands each printable one to AdicionaColuna, which places a bold
 * title above a data field of the same width. Imprime creates a listing held by a unique_ptr,
 * fills it, shows its preview modally and frees it afterwards.
 */
#include "U_Listagem5.h"

#include "datasetmodel.h"
#include "field.h"
#include "messagedialog.h"
#include "reportpreview.h"

#include <QApplication>
#include <QHeaderView>
#include <QSet>
#include <QTableView>

using db::FieldType;
using report::Band;

namespace {

// Field types printed right-aligned, by kind of grid.
bool alinhaADireita(FieldType tipo, TF_EntryGrid5::TipoGrade grade)
{
    // Numeric types are always right-aligned; in grids other than Grid, strings and dates are
    // right-aligned too.
    static const QSet<FieldType> numeros{FieldType::Smallint, FieldType::Integer, FieldType::Word,
                                         FieldType::Float,    FieldType::Currency, FieldType::BCD,
                                         FieldType::Largeint};
    if (numeros.contains(tipo))
        return true;
    return grade != TF_EntryGrid5::TipoGrade::Grid && (tipo == FieldType::String || tipo == FieldType::DateTime);
}

// The width a column has in the grid, also while it is hidden.
int larguraColuna(QTableView *grade, int coluna)
{
    QHeaderView *titulos = grade->horizontalHeader();
    if (!titulos->isSectionHidden(coluna))
        return titulos->sectionSize(coluna);
    // The section is shown briefly so its size can be read; updates are turned off meanwhile so
    // the grid does not repaint, and the earlier setting is restored.
    const bool atualiza = grade->updatesEnabled();
    grade->setUpdatesEnabled(false);
    titulos->showSection(coluna);
    const int largura = titulos->sectionSize(coluna);
    titulos->hideSection(coluna);
    grade->setUpdatesEnabled(atualiza);
    return largura;
}

} // namespace

TF_Listagem5::TF_Listagem5(QObject *owner) : TF_Relatorio_Default5(owner)
{
    setObjectName(QStringLiteral("TF_Listagem5"));
    QRBand2->height = 66;
    QRImage1->height = 61;
    QRLabel1->top = 40;
    QRShape2->enabled = false;

    // Bands print in the order of their kind; the column bands go between header and footer.
    ColumnHeaderBand1 = addBand(QStringLiteral("ColumnHeaderBand1"), Band::Type::ColumnHeader, 20);
    ColumnHeaderBand1->transparent = false;
    ColumnHeaderBand1->color = QColor(0xc0, 0xc0, 0xc0);
    DetailBand1 = addBand(QStringLiteral("DetailBand1"), Band::Type::Detail, 17);
    DetailBand1->transparent = false;
    DetailBand1->color = Qt::white;

    // The shape is disabled and the band gets a top frame line instead; the texts all get top 4 so
    // they sit on one line.
    ShapeRodape->enabled = false;
    QRBand4->frameTop = true;
    QRLabel4->top = 4;
    QRLabel5->left = 393;
    QRLabel5->top = 4;
    QRSysData1->left = 451;
    QRSysData1->top = 4;
    QRLabel6->top = 4;
    QRSysData2->top = 4;
}

void TF_Listagem5::CriaRelatorio(QTableView *grade, TF_EntryGrid5::TipoGrade tipo)
{
    auto *modelo = qobject_cast<widgets::DataSetModel *>(grade->model());
    dataSet = modelo ? modelo->query() : nullptr;
    if (!dataSet)
        return;
    QHeaderView *titulos = grade->horizontalHeader();
    for (int posicao = 0; posicao < titulos->count(); ++posicao) {
        // logicalIndex turns the on-screen position into the model column, so columns print in the
        // order the user arranged them.
        const int coluna = titulos->logicalIndex(posicao);
        // Fields the grid does not make columns of are never printed.
        if (modelo->hasColumnTitles() && !modelo->hasColumnTitle(coluna))
            continue;
        if (tipo == TF_EntryGrid5::TipoGrade::cxGridBandTV && titulos->isSectionHidden(coluna))
            continue;
        // A column past the dataset's fields has no field to print.
        if (coluna >= dataSet->fieldCount())
            continue;
        const db::Field &campo = dataSet->field(coluna);
        const Qt::Alignment alinhamento = alinhaADireita(campo.dataType(), tipo) ? Qt::AlignRight : Qt::AlignLeft;
        AdicionaColuna(modelo->headerData(coluna, Qt::Horizontal).toString(), campo.fieldName(),
                       larguraColuna(grade, coluna), alinhamento);
    }
}

void TF_Listagem5::AdicionaColuna(const QString &titulo, const QString &campo, double largura, Qt::Alignment alinhamento)
{
    report::Label *rotulo = ColumnHeaderBand1->createLabel(QStringLiteral("Titulo_") + campo);
    rotulo->autoSize = false;
    rotulo->caption = titulo;
    rotulo->width = largura;
    rotulo->font.setBold(true);
    rotulo->alignment = alinhamento;
    rotulo->transparent = true;

    report::DataText *texto = DetailBand1->createDataText(QStringLiteral("Campo_") + campo);
    texto->autoSize = false;
    texto->fieldName = campo;
    // The data text takes the heading's position and width, so each value lines up under its
    // title.
    texto->left = rotulo->left;
    texto->width = rotulo->width;
    texto->alignment = alinhamento;

    // The first column that runs past the portrait band width turns the page to landscape, only
    // once, and moves the four page-information items right by GanhoPaisagem.
    if (texto->right() > DetailBand1->width() && orientation() == QPageLayout::Portrait) {
        setOrientation(QPageLayout::Landscape);
        for (report::Printable *p : {static_cast<report::Printable *>(QRLabel5), static_cast<report::Printable *>(QRSysData1),
                                     static_cast<report::Printable *>(QRLabel6), static_cast<report::Printable *>(QRSysData2)})
            p->left += GanhoPaisagem;
    }
    // Left out when it does not fit even across the page; a narrower column
    // after it takes its place.
    if (texto->right() > DetailBand1->width()) {
        // Heading and data text are removed together, so a heading never prints without its
        // column.
        ColumnHeaderBand1->remove(rotulo);
        DetailBand1->remove(texto);
    }
}

void TF_Listagem5::Imprime(QTableView *grade, TF_EntryGrid5::TipoGrade tipo, const QString &titulo)
{
    // The listing is parented to the application object but owned by the unique_ptr, which deletes
    // it when Imprime returns or throws.
    const std::unique_ptr<TF_Listagem5> F_Listagem5(new TF_Listagem5(qApp));
    F_Listagem5->CriaRelatorio(grade, tipo);
    F_Listagem5->QRLabel1->caption = titulo;
    report::PreviewWindow visualizacao(F_Listagem5.get(), grade->window());
    widgets::ShowModal(&visualizacao);
}
