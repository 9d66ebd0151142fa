// Fidelity of the ZPL renderer against a folder of reference pictures (NAME.zpl
// beside NAME.png): renders each label at the reference's size, prints the
// share of differing pixels per label and the median.
//   zpl_fidelity FOLDER [--dpmm 8] [--size 101.6x203.2] [--diff OUTDIR]
// With --diff, our picture and a difference picture of each label are written
// to OUTDIR.
#include "picturecomparison.h"
#include "zplrenderer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

// Renders each NAME.zpl in the folder that has a loadable NAME.png beside it, in name order, and
// prints per label the share of pixels that differ from the reference, the render time and the
// warning count, then a summary. Options follow the folder in pairs. The label size defaults to 4
// x 8 in. Each label is drawn at its reference's pixel size when that differs. The exit code is 2
// without a folder, 1 when no label was compared and 0 otherwise.
int main(int argc, char **argv)
{
    // A platform already set in the environment is kept; only an unset or empty one becomes
    // offscreen.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    if (args.isEmpty()) {
        out << "usage: zpl_fidelity FOLDER [--dpmm 8] [--size WIDTHxHEIGHT(mm)] [--diff OUTDIR]\n";
        return 2;
    }
    const QDir folder(args.takeFirst());
    zpl::RenderOptions options;
    options.labelSizeMm = QSizeF(101.6, 203.2); // the corpus: 4 x 8 in
    QString diffDir;
    // An unknown option is dropped with its value. A last option without a value is ignored.
    while (args.size() >= 2) {
        const QString option = args.takeFirst();
        const QString value = args.takeFirst();
        if (option == QLatin1String("--dpmm"))
            options.dotsPerMm = value.toInt();
        else if (option == QLatin1String("--size"))
            options.labelSizeMm = QSizeF(value.section(u'x', 0, 0).toDouble(), value.section(u'x', 1, 1).toDouble());
        else if (option == QLatin1String("--diff"))
            diffDir = value;
    }
    if (!diffDir.isEmpty())
        QDir().mkpath(diffDir);

    QList<double> shares;
    int atOrAbove15 = 0;
    out << QStringLiteral("%1 %2 %3 %4\n").arg(QStringLiteral("label"), -32).arg(QStringLiteral("differs"), 9)
               .arg(QStringLiteral("ms"), 7).arg(QStringLiteral("warnings"), 8);
    const QStringList files = folder.entryList({QStringLiteral("*.zpl")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString base = file.chopped(4);
        QFile zplFile(folder.filePath(file));
        const QImage reference(folder.filePath(base + QStringLiteral(".png")));
        // A label whose template cannot be opened or whose picture does not load is skipped and
        // left out of every count.
        if (!zplFile.open(QIODevice::ReadOnly) || reference.isNull())
            continue;
        const QByteArray zpl = zplFile.readAll();
        // The reference's own size: a few were drawn from a size in millimetres.
        zpl::RenderOptions labelOptions = options;
        // At 8 dpmm the default size expects 813 x 1626 px (812.8 and 1625.6 rounded). A 812 x
        // 1218 px reference is drawn at 101.5 x 152.25 mm instead.
        if (reference.width() != qRound(options.labelSizeMm.width() * options.dotsPerMm)
            || reference.height() != qRound(options.labelSizeMm.height() * options.dotsPerMm))
            labelOptions.labelSizeMm = QSizeF(reference.size()) / options.dotsPerMm;
        QElapsedTimer timer;
        timer.start();
        const zpl::RenderResult result = zpl::render(zpl, labelOptions);
        // Only the render is timed, not the comparison.
        const double ms = timer.nsecsElapsed() / 1e6;
        // A failed render counts as wholly different, so it raises the median and falls in the
        // at-or-above-15 % count.
        const double share = result.ok() ? zpl::differingShare(result.image, reference) : 1.0;
        shares.append(share);
        atOrAbove15 += share >= 0.15;
        out << QStringLiteral("%1 %2 % %3 %4\n").arg(base, -32).arg(share * 100, 7, 'f', 2).arg(ms, 7, 'f', 1)
                   .arg(result.warnings.size(), 8);
        if (!diffDir.isEmpty() && result.ok()) {
            result.image.save(QDir(diffDir).filePath(base + QStringLiteral(".png")));
            zpl::differenceImage(result.image, reference).save(QDir(diffDir).filePath(base + QStringLiteral("-diff.png")));
        }
    }
    if (shares.isEmpty()) {
        out << "no labels with reference pictures in " << folder.path() << "\n";
        return 1;
    }
    std::sort(shares.begin(), shares.end());
    const int n = int(shares.size());
    // For 0.01, 0.02, 0.05 and 0.10 the median is 0.035. After the sort, the last share is the
    // worst.
    const double median = n % 2 ? shares[n / 2] : (shares[n / 2 - 1] + shares[n / 2]) / 2;
    double sum = 0;
    for (double share : std::as_const(shares))
        sum += share;
    // Each arg fills the lowest remaining placeholder, so the calls fill %1 to %5 in order and the
    // mean lands in %5.
    out << QStringLiteral("labels %1, median %2 %, mean %5 %, at or above 15 % %3, worst %4 %\n")
               .arg(n)
               .arg(median * 100, 0, 'f', 2)
               .arg(atOrAbove15)
               .arg(shares.last() * 100, 0, 'f', 2)
               .arg(sum / n * 100, 0, 'f', 2);
    return 0;
}
