#include "filedialogs.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTemporaryDir>

namespace widgets {

namespace FileDialogs {
namespace {

// Icons and type texts from the file name; a file is never opened.
class NameOnlyIconProvider : public QFileIconProvider
{
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }

    QIcon icon(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info.isDir() ? Folder : File);
        return QIcon::fromTheme(typeOf(info).iconName(), QFileIconProvider::icon(File));
    }

    QString type(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = typeOf(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType typeOf(const QFileInfo &info) const
    {
        return m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase m_types;
};

// Shared by every dialog, also by their listing threads (it keeps no state).
NameOnlyIconProvider &nameOnlyProvider()
{
    static NameOnlyIconProvider provider;
    return provider;
}

} // namespace

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
{
    // The dialog starts listing the folder it is made with at once, before
    // it can be given the provider: it is made on an empty folder.
    const QTemporaryDir empty;
    QFileDialog dialog(parent, caption, empty.isValid() ? empty.path() : QStringLiteral("/nonexistent"), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&nameOnlyProvider());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QFileInfo suggested(directory);
    if (suggested.isDir()) {
        dialog.setDirectory(directory);
    } else {
        dialog.setDirectory(suggested.absolutePath());
        dialog.selectFile(suggested.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void listByNameOnly(QObject *dialog)
{
    for (QFileSystemModel *model : dialog->findChildren<QFileSystemModel *>())
        model->setIconProvider(&nameOnlyProvider());
}

} // namespace FileDialogs

} // namespace widgets
