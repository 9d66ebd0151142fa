#pragma once

// What the lookup dialogs' tests share: the embedded host database adopted as
// "Data_Base" with rows of the tests, a user who drives a modal dialog from the
// keyboard and mouse, and the messages the dialogs show.
#include "messagedialog.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class TestDatabase;
class QTableView;

namespace db {
class Database;
}

class BaseDePesquisa
{
public:
    // Languages (KORVA_PCP.IDIOMA), GRF packages and companies:
    //   IDIOMA 1 PORTUGUÊS, 2 ESPAÑOL, 3 ENGLISH, 4 D'ÁVILA, 5 100% ALGODÃO,
    //          6 A_B, 7 AXB, 8 CAFÉ
    //   PACOTE_GRF 10 LOGO CAIXA, 11 LOGO PALETE, 12 SELO
    //   EMPRESA 1 FRIGORÍFICO SÃO JOÃO LTDA, 2 LATICÍNIOS BOA VISTA S/A
    BaseDePesquisa();
    ~BaseDePesquisa();

    void exec(const QString &statement) const;
    // The component the dialogs under test run on.
    db::Database &dataBase() const { return *m_dataBase; }

private:
    std::unique_ptr<TestDatabase> m_host;
    std::unique_ptr<db::Database> m_dataBase;
};

// Runs `roteiro` once `dialogo` is shown modally and is the active window, as a
// user acting on it. A dialog the script leaves open is cancelled afterwards,
// so a failing check never leaves a test waiting. The flag returned tells
// whether the script ran: not when the dialog never showed, nor when it
// closed by itself as it showed.
std::shared_ptr<bool> quandoMostrar(QDialog *dialogo, std::function<void()> roteiro);

// Keys and text typed into the focused control, and clicks, as a user would.
void tecla(Qt::Key key);
void digita(const QString &texto);
void clicaTitulo(QTableView *grade, int coluna);
// On the cell of `coluna`, by default the first column shown.
void clicaDuasVezesNaLinha(QTableView *grade, int linha, int coluna = -1);
void clicaComMouse(QWidget *controle);

// The texts the grid shows in one column, in the grid's order.
QStringList textosDaColuna(const QTableView *grade, int coluna);
// The statement's lines that start with "WHERE".
QStringList linhasWhere(const QStringList &comando);

// The messages shown through MessageDlg while it lives, answered with OK.
class MensagensMostradas
{
public:
    MensagensMostradas();
    ~MensagensMostradas();
    QStringList textos;
    QList<widgets::MsgDlgType> tipos;
};
