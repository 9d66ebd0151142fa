#pragma once

#include "C_EntryGrid5.h"
#include "dbtypes.h"

#include <QVariantList>

namespace widgets {
class DataSource;
class DataTableView;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Building the WHERE part of a filtered statement from criteria rows. Values
// become SQL text only through valorSql: a quoted literal, a number in SQL
// notation, or a TO_DATE of a valid date.
namespace framework::FiltroSQL {

// Criteria keep their operator and connector as codes that mean the same in
// every language; rows written with the Portuguese captions ("IGUAL", "E")
// are read as well.
struct Criterio
{
    QString conector;   // Conectores code (or "E"/"OU"); ignored on the first row
    QString campo;
    QString operador;   // Operadores code (or its Portuguese caption)
    QString valor1;
    QString valor2;     // upper bound of "ENTRE"
};

struct Opcao
{
    QString codigo;        // what a criteria row stores
    const char *legenda;   // the Portuguese caption, source of the translated one
};

// The twelve operators, in the alphabetical order of their Portuguese captions.
extern const QList<Opcao> Operadores;
// "E" (AND) and "OU" (OR).
extern const QList<Opcao> Conectores;

// The code of a stored operator or connector, written as a code or as its
// Portuguese caption; empty when it is neither.
QString codigoDe(const QList<Opcao> &opcoes, const QString &gravado);
// The caption of a code in the active language.
QString legendaDe(const QList<Opcao> &opcoes, const QString &codigo);

// Why a criterion cannot be written.
struct ValorInvalido
{
    bool data;   // a date-and-time value that is not a date
};

// The value as SQL text for a field of `tipo`; throws ValorInvalido.
QString valorSql(db::FieldType tipo, const QString &valor);

// The condition line of `c` (`primeiro`: without connector); throws ValorInvalido.
QString condicao(const Criterio &c, db::FieldType tipo, bool primeiro);

// The statement `linhas` with its old conditions replaced by `criterios`
// (`tipoDe` gives a field's type); the ORDER BY part goes to `cauda`.
QStringList comandoFiltrado(QStringList linhas, const QList<Criterio> &criterios,
                            const std::function<db::FieldType(const QString &)> &tipoDe, QStringList &cauda);

} // namespace framework::FiltroSQL

// The filter dialog of the browse windows: criteria rows of field, operator
// and value joined by "E"/"OU", tried on the server before the browse query
// takes them.
class TF_FiltroGlobal2 : public widgets::Form, public framework::FiltroDialogo
{
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *owner = nullptr);

    QPushButton *B_OK;
    QPushButton *B_Cancela;
    QPushButton *B_Insere;
    QPushButton *B_Exclui;
    QLabel *Label1;   // "Critério de Seleção"
    widgets::DataTableView *DBCtrlGrid1;
    QComboBox *DBComboBox3;   // connector
    QComboBox *DBComboBox1;   // field
    QComboBox *DBComboBox2;   // operator
    QLineEdit *DBEdit1;
    QLineEdit *DBEdit2;
    db::Query *Q_CriterioQuery;
    widgets::DataSource *DS_Criterio;
    db::Query *QryTeste;

    db::Query &Q_Criterio() override { return *Q_CriterioQuery; }
    void Filtro(db::Query &MTable) override;
    bool OK() const override { return m_ok; }

    void Q_CriterioAfterInsert();
    void DBComboBox2Change();

private:
    void retranslate() override;
    void preencheOpcoes();
    void mostraLinha();
    void gravaLinha();
    QList<framework::FiltroSQL::Criterio> criterios();
    bool valido(const QStringList &comando);

    QVariantList ParametersValues;
    QString CampoDefault;
    bool m_ok = false;
    bool m_mostrando = false;   // the boxes and the row are being brought together
};
