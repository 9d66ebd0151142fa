#pragma once

#include "C_EntryGrid5.h"
#include "U_Relatorio_Default5.h"

class QTableView;

// The listing of what a browse grid shows: one column per grid column, titled
// as in the grid and as wide, one line per row of the grid's dataset.
class TF_Listagem5 : public TF_Relatorio_Default5
{
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject *owner = nullptr);

    report::Band *ColumnHeaderBand1;
    report::Band *DetailBand1;

    // Width gained by turning the page to landscape (87 mm).
    static constexpr double GanhoPaisagem = 328;

    // Takes the grid's dataset and adds its columns: a plain grid and a table
    // view give every column, hidden ones included; a banded view its visible
    // columns. A grid that titles some fields has those as its columns, else
    // every field of the dataset is one. Without a dataset no column is added.
    void CriaRelatorio(QTableView *grade, TF_EntryGrid5::TipoGrade tipo);

    // The browse windows' print command: builds the listing of `grade` under
    // `titulo`, shows its preview and frees it.
    static void Imprime(QTableView *grade, TF_EntryGrid5::TipoGrade tipo, const QString &titulo);

private:
    void AdicionaColuna(const QString &titulo, const QString &campo, double largura, Qt::Alignment alinhamento);
};
