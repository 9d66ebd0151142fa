/*
 * Builds and drives the frameless error dialog. Translate sends a failure's text to the server for
 * a readable message, keeps the raw text for copying, and shows the dialog modally. A message
 * containing CTB_ONLINE goes to the accounting path instead. That path records the server's
 * inconsistencies, runs the injected callback to show them, and always clears them. Texts are set
 * in retranslate and refreshed on every language change.
 */
#include "U_Erro.h"

#include "failure.h"
#include "messagedialog.h"
#include "query.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Created at module start-up and released at exit; the failure handler calls Translate through
// this pointer.
TF_Erro *F_Erro = nullptr;

namespace {

void executeBlock(const QString &text)
{
    // Each block runs in its own query on the data module's context.
    db::Query query;
    DataModule_Library->Contexto().use(query).setSql(QStringList{text});
    query.execSql();
}

} // namespace

TF_Erro::TF_Erro(std::function<void()> mostrarInconsistencias, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_mostrarInconsistencias(std::move(mostrarInconsistencias))
{
    setObjectName(QStringLiteral("F_Erro"));
    setAttribute(Qt::WA_QuitOnClose, false);   // never the host's last window (see Form)
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setStyleSheet(QStringLiteral("TF_Erro { border: 1px solid #0a246a; }"));

    // Not in the layout: it is placed absolutely behind the laid-out widgets and covers the whole
    // dialog.
    Image1 = new QLabel(this);   // background artwork: a plain frame here
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);

    // These widgets start without a parent and become the dialog's children when the layout is
    // installed on it.
    Image2 = new QLabel;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(53, 57);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFixedSize(305, 90);
    Memo1->setStyleSheet(QStringLiteral("color: navy; background: white;"));
    // The default menu is replaced; the handler connected below opens PopupMenu1 at the click
    // point.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFlat(true);
    SpeedButton1->setFixedSize(100, 25);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    addAction(Fechar1);   // Enter closes the window wherever the focus is
    // Must run after both actions and the button exist, since it sets their texts.
    retranslate();

    auto *text = new QHBoxLayout;
    text->addWidget(Image2, 0, Qt::AlignTop);
    text->addWidget(Memo1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 16);
    layout->addLayout(text);
    layout->addStretch();
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);

    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->exec(Memo1->mapToGlobal(at)); });
}

void TF_Erro::Translate(const std::exception &failure)
{
    const QString message = core::failureMessage(failure);
    // Accounting failures never reach the message lookup or this dialog.
    if (message.contains(QLatin1String("CTB_ONLINE"))) {
        TranslateAccountingFailure();
        return;
    }
    // Kept for the copy command, which pairs it with the displayed text.
    sMensagemTecnica = message;
    {
        // The scope frees the query before the modal loop starts.
        db::Query query(this);
        DataModule_Library->Contexto().use(query).setSql(QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        query.paramByName(QStringLiteral("1")).setAsString(message);
        query.open();
        // The server maps the raw message to the text the user sees.
        Memo1->setPlainText(query.fieldByName(QStringLiteral("mensagem")).asString());
    }
    widgets::ShowModal(this);
}

void TF_Erro::TranslateAccountingFailure()
{
    // Records the inconsistencies on the server before the callback shows them.
    executeBlock(QStringLiteral("BEGIN") + QStringLiteral("  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;")
                 + QStringLiteral("END;"));
    // The server's list is cleared whether or not showing it worked.
    const auto clear = [] {
        executeBlock(QStringLiteral("BEGIN") + QStringLiteral("  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;")
                     + QStringLiteral("  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;"));
    };
    // Clearing runs on both paths, and any failure from showing is rethrown after the clear.
    try {
        // With no callback, the list is recorded and cleared without being shown.
        if (m_mostrarInconsistencias)
            m_mostrarInconsistencias();
    } catch (...) {
        clear();
        throw;
    }
    clear();
}

// The window is made at load, before the host tells the language.
void TF_Erro::changeEvent(QEvent *event)
{
    // Texts follow the language chosen after the dialog was built.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::SpeedButton1Click()
{
    // Both the button and the Close action end the dialog as accepted.
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QString crlf = QStringLiteral("\r\n");
    // Shown text and technical text each go under a heading, with CR LF line ends.
    QApplication::clipboard()->setText(tr("****** Mensagem Exibida ******") + crlf
                                       + Memo1->toPlainText() + crlf + crlf
                                       + tr("****** Mensagem Técnica ******") + crlf
                                       + sMensagemTecnica + crlf);
}
