#pragma once

#include <QDialog>

#include <exception>
#include <functional>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The error message window: shows the server's text for a failure and keeps the
// raw text for the copy command.
class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    // `mostrarInconsistencias` shows the accounting inconsistencies the
    // server stored: the window that lists them belongs to a layer above.
    explicit TF_Erro(std::function<void()> mostrarInconsistencias, QWidget *parent = nullptr);

    // The module's handler of unhandled exceptions.
    void Translate(const std::exception &failure);

    QString sMensagemTecnica;

    QLabel *Image1;
    QLabel *Image2;
    QPlainTextEdit *Memo1;
    QPushButton *SpeedButton1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    const std::function<void()> m_mostrarInconsistencias;
    void TranslateAccountingFailure();
};

extern TF_Erro *F_Erro;
