/*
 * Lays out a fixed A4 report with a header holding the company logo, a title and a rule, and a
 * footer holding a rule, the product name, the print date and time, and the page number. The
 * constructor builds every band and printable and hooks two print callbacks. Both callbacks call
 * CarregaLogotipo. Its tag check fetches the logo through the data module's context at most once
 * per report object. That makes the global DataModule_Library a precondition for printing.
 */
#include "U_Relatorio_Default5.h"

#include "U_Datamodule_Library.h"
#include "U_Rotinas.h"

using report::Band;

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject *owner) : report::Report(owner)
{
    setObjectName(QStringLiteral("TF_Relatorio_Default5"));
    title = tr("Visualização");
    pageSize = QPageSize(QPageSize::A4);
    marginsMm = QMarginsF(10, 10, 10, 10);
    font = report::reportFont(QStringLiteral("Arial"), 10);

    // The header is 56 units high, so the rule placed at y 54 with a height of 1 sits on its lower
    // edge.
    QRBand2 = addBand(QStringLiteral("QRBand2"), Band::Type::PageHeader, 56);
    QRImage1 = QRBand2->add(std::make_unique<report::Image>(QStringLiteral("QRImage1")), 4, 2, 145, 47);
    QRLabel1 = QRBand2->add(std::make_unique<report::Label>(QStringLiteral("QRLabel1")), 0, 26, 0, 22);
    QRLabel1->caption = tr("Título do Relatório");
    QRLabel1->font = report::reportFont(QStringLiteral("Arial"), 14);
    QRLabel1->alignment = Qt::AlignRight;
    QRLabel1->alignToBand = true;
    // Passing the band's width makes the rule span the full header.
    QRShape2 = QRBand2->add(std::make_unique<report::Shape>(QStringLiteral("QRShape2")), 0, 54, QRBand2->width(), 1);

    QRBand4 = addBand(QStringLiteral("QRBand4"), Band::Type::PageFooter, 33);
    // The footer rule sits at the very top of the 33-unit footer, above the text line at y 8.
    ShapeRodape = QRBand4->add(std::make_unique<report::Shape>(QStringLiteral("ShapeRodape")), 0, 0, QRBand4->width(), 3);
    const QFont rodape = report::reportFont(QStringLiteral("Arial"), 10);
    QRLabel4 = QRBand4->add(std::make_unique<report::Label>(QStringLiteral("QRLabel4")), 0, 8, 0, 17);
    QRLabel4->caption = NomeProduto();
    QRLabel4->alignToBand = true;
    QRLabel5 = QRBand4->add(std::make_unique<report::Label>(QStringLiteral("QRLabel5")), 388, 8, 0, 17);
    QRLabel5->caption = tr("Emissão:");
    QRSysData1 = QRBand4->add(std::make_unique<report::SysData>(QStringLiteral("QRSysData1"), report::SysData::Kind::DateTime),
                      446, 8, 0, 17);
    QRLabel6 = QRBand4->add(std::make_unique<report::Label>(QStringLiteral("QRLabel6")), 624, 8, 0, 17);
    QRLabel6->caption = tr("Página:");
    QRSysData2 = QRBand4->add(std::make_unique<report::SysData>(QStringLiteral("QRSysData2"), report::SysData::Kind::PageNumber),
                      0, 8, 46, 17);
    // With autoSize off, the fixed width of 46 stays in force, and the right alignment places the
    // number within it.
    QRSysData2->autoSize = false;
    QRSysData2->alignment = Qt::AlignRight;
    QRSysData2->alignToBand = true;
    // The casts give the braced list one element type, which the range-for needs; each of the five
    // footer items gets the same 10-point font.
    for (report::Printable *p : {static_cast<report::Printable *>(QRLabel4), static_cast<report::Printable *>(QRLabel5),
                                 static_cast<report::Printable *>(QRSysData1), static_cast<report::Printable *>(QRLabel6),
                                 static_cast<report::Printable *>(QRSysData2)})
        p->font = rodape;

    // The report and its header band both load the logo, so the picture is set whichever callback
    // runs first.
    beforePrint = [this] { QuickRepBeforePrint(); };
    QRBand2->beforePrint = [this] { QRBand2BeforePrint(); };
}

QString TF_Relatorio_Default5::NomeProduto()
{
    return tr("Korva - Gestão Empresarial");
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::CarregaLogotipo()
{
    // Read once per report: a preview draws its pages again and again.
    if (!QRImage1->enabled || QRImage1->tag != 0)
        return;
    // The tag is set before the read, so a logo that comes back null (none, or unreadable) is not
    // fetched again for later pages.
    QRImage1->tag = 1;
    // The logo belongs to the company the session currently has set on the server.
    QRImage1->picture = LogotipoEmpresa(DataModule_Library->Contexto());
}
