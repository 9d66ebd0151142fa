#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace spool {

// Where plain text lands on printed pages when a printer's text device prints
// it: lines from the top of the page; a line wider than the page continues on
// the next line; a tab advances to the next multiple of the tab width; a line
// end is CR LF, LF or CR alone; a form feed starts a new page, and so does a
// line that no longer fits the page.
struct PlacedText
{
    int line;      // 0-based line on its page
    qreal x;       // from the left edge of the printable area
    QString text;  // a piece of the line without control characters
};
using TextPage = QList<PlacedText>;

struct TextPageGeometry
{
    qreal pageWidth;
    int linesPerPage;   // at least one line is placed on every page
    qreal tabWidth;     // eight character widths on a printer
    std::function<qreal(QStringView)> advance;   // width of one character
};

// The pages of `text`; always at least one (empty when the text places nothing).
QList<TextPage> layoutTextPages(const QString &text, const TextPageGeometry &geometry);

} // namespace spool
