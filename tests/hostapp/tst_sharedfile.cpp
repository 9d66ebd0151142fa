// A program that has the database open shares it with other programs (the
// host program's `sql` command here) while it shows a file dialog on the
// database's folder, or while some code of it reads the database's files:
// no commit of either side may be lost.
#include "filedialogs.h"
#include "korvahostprocess.h"
#include "testdatabase.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestSharedFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settings;
    std::unique_ptr<TestDatabase> db;

    KorvaHostRun otherProgram(const QString &statement)
    {
        return runKorvaHost(QStringLiteral(KORVA_HOST), settings.filePath("module.ini"),
                            {"sql", "--db", db->file(), "--user", "DEMO", statement});
    }

    static QString language(int id)
    {
        return QStringLiteral("insert into korva_pcp.idioma (id_idioma, descricao) values (%1, 'IDIOMA %1')").arg(id);
    }

    // Empty when the statement committed here; the error otherwise.
    QString writeHere(int id)
    {
        QSqlQuery insert(db->connection());
        return insert.exec(language(id)) ? QString() : insert.lastError().text();
    }

    // The languages as another program finds them once this one has closed the file.
    QString languagesAfterClosing()
    {
        db->connection().close();
        const KorvaHostRun r = otherProgram("select id_idioma from korva_pcp.idioma order by 1");
        return r.exitCode == 0 ? QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts).mid(1).join(' ') : r.err;
    }

    // Until the model has told the type of each of the database's files.
    bool typesTold(const QFileSystemModel *model)
    {
        return model && QTest::qWaitFor([&] {
                   for (const char *suffix : {"", "-wal", "-shm"}) {
                       if (model->type(model->index(db->file() + suffix)).isEmpty())
                           return false;
                   }
                   return true;
               });
    }

private slots:
    void init() { db = std::make_unique<TestDatabase>(); }
    void cleanup() { db.reset(); }

    // The listing's "Salvar PDF..." dialog, and the print dialog, whose file
    // name completion lists the home folder (here the database's).
    void fileDialogOnTheFolderLosesNoCommit_data()
    {
        QTest::addColumn<bool>("printing");
        QTest::newRow("save dialog") << false;
        QTest::newRow("print dialog") << true;
    }

    void fileDialogOnTheFolderLosesNoCommit()
    {
        QFETCH(bool, printing);
        QCOMPARE(writeHere(101), QString());
        const QString folder = QFileInfo(db->file()).absolutePath();
        bool listed = false;
        if (printing) {
            const QByteArray home = qgetenv("HOME");
            qputenv("HOME", QFile::encodeName(folder));
            {
                QPrinter printer;
                QPrintDialog dialog(&printer);
                widgets::FileDialogs::listByNameOnly(&dialog);
                listed = typesTold(dialog.findChild<QFileSystemModel *>());
            }
            qputenv("HOME", home);
        } else {
            QTimer::singleShot(0, this, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                listed = dialog && typesTold(dialog->findChild<QFileSystemModel *>());
                if (dialog)
                    dialog->reject();
            });
            QCOMPARE(widgets::FileDialogs::getSaveFileName(nullptr, "Salvar PDF", folder + "/listagem.pdf", "Documentos PDF (*.pdf)"),
                     QString());
        }
        QVERIFY(listed);

        const KorvaHostRun first = otherProgram(language(201));
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        QCOMPARE(writeHere(102), QString());
        const KorvaHostRun second = otherProgram(language(202));
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        QCOMPARE(languagesAfterClosing(), QStringLiteral("101 102 201 202"));
    }

    // Code that opens and closes one of the files drops the process's locks
    // on it; the next write is refused, and closing the session folds no
    // stale log over what the other program committed.
    void lostLocksStopTheWrites_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("database") << "";
        QTest::newRow("log index") << "-shm";
    }

    void lostLocksStopTheWrites()
    {
        QFETCH(QString, file);
        QCOMPARE(writeHere(101), QString());
        QFile reader(db->file() + file);
        QVERIFY(reader.open(QIODevice::ReadOnly));
        reader.read(100);
        reader.close();

        const KorvaHostRun first = otherProgram(language(201));
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        const QString refused = writeHere(102);
        QVERIFY2(refused.startsWith("ORA-03113") && refused.contains("lost its locks"), qPrintable(refused));
        const KorvaHostRun second = otherProgram(language(202));
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        QCOMPARE(languagesAfterClosing(), QStringLiteral("101 201 202"));
    }
};

QTEST_MAIN(TestSharedFile)
#include "tst_sharedfile.moc"
