#pragma once

#include "report.h"

// The framework's default report: A4 portrait with 10 mm margins, a page header
// with the current company's logo and the title, and a page footer with the
// product, the date and time of printing and the page number.
class TF_Relatorio_Default5 : public report::Report
{
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject *owner = nullptr);

    // The product named in the footers of the module's printed reports.
    static QString NomeProduto();

    report::Band *QRBand2;   // page header
    report::Image *QRImage1;
    report::Label *QRLabel1;   // title
    report::Shape *QRShape2;
    report::Band *QRBand4;   // page footer
    report::Shape *ShapeRodape;
    report::Label *QRLabel4;   // product
    report::Label *QRLabel5;
    report::SysData *QRSysData1;   // date and time of printing
    report::Label *QRLabel6;
    report::SysData *QRSysData2;   // page number

    void QuickRepBeforePrint();
    void QRBand2BeforePrint();

private:
    void CarregaLogotipo();
};
