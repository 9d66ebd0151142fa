#pragma once

// The list window as the label layout editor sees it, for the editor's tests:
// the list's main query (cached updates, its update statements, its
// new-layout defaults and its after-post writers), its data source and the
// editor it owns.
#include "LayoutRepository.h"
#include "ModuleContext.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "datasource.h"
#include "query.h"

#include <QtTest>

class ListaTeste : public QWidget
{
public:
    ListaTeste()
    {
        MainTable = new db::Query(this);
        MainTable->setDatabaseName(session::DataBaseName());
        MainTable->setCachedUpdates(true);
        MainTable->setSql(QStringList{
            "SELECT l.id_layout_exp,", "l.codigo_empresa,", "l.descricao,", "l.ativo,", "l.id_idioma,",
            "l.data_ultima_impressao,", "l.novo_layout,", "i.descricao descricao_idioma",
            "FROM korva_ven.layout_exp l,", "korva_pcp.idioma i", "WHERE i.id_idioma(+) = l.id_idioma",
            "AND l.novo_layout = 1", "ORDER BY l.id_layout_exp ASC"});
        MainTable->setUpdateObject(layouts::LayoutRepository::rowUpdate());
        MainTable->afterInsert = [this](db::Query &q) {
            q.setFieldValue("ID_LAYOUT_EXP", proximoCodigo);
            if (!semEmpresa)
                q.setFieldValue("CODIGO_EMPRESA", 1);
            q.setFieldValue("NOVO_LAYOUT", 1);
            q.setFieldValue("ATIVO", 0);
        };
        MainTable->afterPost = [this](db::Query &q) {
            editor->documento->rowPosted(q.fieldByName("ID_LAYOUT_EXP").asFloat());
        };
        DS_MainTable = new widgets::DataSource(MainTable, this);
        editor = new TF_LayoutEtiquetaDetalhe(this);
        MainTable->open();
    }

    // Shows the editor on layout `id` (0: a new layout) as Novo and Altera
    // do; the test's user works in it while it is shown.
    void editar(int id)
    {
        if (id == 0) {
            editor->NovoRegistro(*MainTable);
        } else {
            moveTo(id);
            editor->AlteraRegistro(*MainTable);
        }
        editor->hide();
    }

    void moveTo(int id)
    {
        for (MainTable->first(); !MainTable->eof(); MainTable->next()) {
            if (MainTable->fieldByName("ID_LAYOUT_EXP").asInteger() == id)
                return;
        }
        QFAIL("no such layout in the list");
    }

    db::Query *MainTable;
    widgets::DataSource *DS_MainTable;
    TF_LayoutEtiquetaDetalhe *editor;
    double proximoCodigo = 0;   // the key of the next new layout
    bool semEmpresa = false;    // new layouts lack their company
};

