#include "textpagelayout.h"

#include <cmath>

namespace spool {
namespace {

class PageBuilder
{
public:
    explicit PageBuilder(const TextPageGeometry &geometry) : g(geometry) { pages.append(TextPage()); }

    void character(QStringView c)
    {
        const qreal width = g.advance(c);
        // A character that does not fit goes to the next line, unless the line
        // is empty: at least one character per line, so that every text ends.
        if (x + width > g.pageWidth && x > 0)
            lineEnd();
        if (run.isEmpty())
            runX = x;
        run += c;
        x += width;
    }

    void tab()
    {
        flush();
        x = (std::floor(x / g.tabWidth) + 1) * g.tabWidth;
        if (x > g.pageWidth)
            lineEnd();
    }

    void lineEnd()
    {
        flush();
        ++line;
        x = 0;
    }

    void formFeed()
    {
        flush();
        pages.append(TextPage());
        line = 0;
        x = 0;
    }

    QList<TextPage> finish()
    {
        flush();
        return pages;
    }

private:
    void flush()
    {
        if (run.isEmpty())
            return;
        // A full page is only left once something is placed after it, so that
        // text ending on the last line of a page adds no blank page.
        const int linesPerPage = qMax(g.linesPerPage, 1);
        while (line >= linesPerPage) {
            pages.append(TextPage());
            line -= linesPerPage;
        }
        pages.last().append({line, runX, run});
        run.clear();
    }

    const TextPageGeometry &g;
    QList<TextPage> pages;
    int line = 0;
    qreal x = 0;
    qreal runX = 0;
    QString run;
};

} // namespace

QList<TextPage> layoutTextPages(const QString &text, const TextPageGeometry &geometry)
{
    PageBuilder builder(geometry);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            builder.lineEnd();
        } else if (c == QLatin1Char('\n')) {
            builder.lineEnd();
        } else if (c == QLatin1Char('\f')) {
            builder.formFeed();
        } else if (c == QLatin1Char('\t')) {
            builder.tab();
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            builder.character(QStringView(text).mid(i, 2));
            ++i;
        } else {
            builder.character(QStringView(text).mid(i, 1));
        }
    }
    return builder.finish();
}

} // namespace spool
