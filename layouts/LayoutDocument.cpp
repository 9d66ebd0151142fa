#include "LayoutDocument.h"

#include <QCoreApplication>

#include "LayoutRepository.h"
#include "query.h"

#include <algorithm>

namespace layouts {

namespace {

QString emptyQuestion(LayoutText which)
{
    switch (which) {
    case LayoutText::Sql:
        return QCoreApplication::translate("LayoutDocument", "ATENÇÃO! O campo SQL está vazio. Deseja processeguir?");
    case LayoutText::Zpl203:
        return QCoreApplication::translate("LayoutDocument", "ATENÇÃO! O campo código ZPL está vazio. Deseja processeguir?");
    case LayoutText::Zpl300:
        return QCoreApplication::translate("LayoutDocument", "ATENÇÃO! O campo código ZPL 300dpi está vazio. Deseja processeguir?");
    case LayoutText::Zpl600:
        return QCoreApplication::translate("LayoutDocument", "ATENÇÃO! O campo código ZPL 600dpi está vazio. Deseja processeguir?");
    }
    return {};
}

} // namespace

LayoutDocument::LayoutDocument(LayoutRepository &repository, QObject *parent)
    : QObject(parent), m_repository(repository)
{
}

void LayoutDocument::open(double id, bool newRow)
{
    m_id = id;
    m_newRow = newRow;
    m_sqlEditing = false;
    m_loaded[index(LayoutText::Sql)] = false;
    m_templatesLoaded = false;
    m_baselines = {};
    m_page = LayoutText::Sql;
    // The templates of the layout shown before must never be written into
    // this one: they start empty and locked, with nothing to write.
    for (LayoutText which : Templates) {
        putText(which, QString());
        m_loaded[index(which)] = false;
        setLocked(which, true);
    }
    setEditing(LayoutText::Zpl203, false);
    // A validation of the layout shown before says nothing of this one's columns.
    setColumns({});
    m_labelWidth = 10;
    m_labelHeight = 15;
    m_port = QStringLiteral("TSPRN");
    emit testSettingsChanged();
    emit opened();
    loadSql();
    emit pageChanged();
}

void LayoutDocument::putText(LayoutText which, const QString &text)
{
    if (m_texts[index(which)] == text)
        return;
    m_texts[index(which)] = text;
    emit textChanged(which);
}

void LayoutDocument::setText(LayoutText which, const QString &text)
{
    putText(which, text);
    setEditing(which, true);
}

void LayoutDocument::setEditing(LayoutText which, bool editing)
{
    bool &flag = which == LayoutText::Sql ? m_sqlEditing : m_templatesEditing;
    if (flag == editing)
        return;
    flag = editing;
    emit editingChanged(which, editing);
}

void LayoutDocument::setLocked(LayoutText which, bool locked)
{
    m_locked[index(which)] = locked;
    emit lockChanged(which, locked);
}

void LayoutDocument::changePage(std::optional<LayoutText> page)
{
    m_page = page;
    // The template being edited is written before the loader reloads the templates.
    for (LayoutText which : Templates) {
        if (isLocked(which))
            continue;
        try {
            toggleTemplateEditing(which);
        } catch (...) {
            // Not written (refused or failed): the user stays on its page with
            // the text, still unlocked and pending, instead of on a page whose
            // template was never read.
            m_page = which;
            emit templateKept(which);
            throw;
        }
        break;
    }
    if (m_page == LayoutText::Sql)
        loadSql();
    else
        loadTemplates();
    // The next page change reads the templates again.
    m_templatesLoaded = false;
    emit pageChanged();
}

void LayoutDocument::loadSql()
{
    if (isLoaded(LayoutText::Sql))
        return;
    const QString text = m_repository.readText(m_id, LayoutText::Sql);
    putText(LayoutText::Sql, text);
    m_baselines[index(LayoutText::Sql)] = text;
    loadParameters();
    setLocked(LayoutText::Sql, true);
    setEditing(LayoutText::Sql, false);
    m_loaded[index(LayoutText::Sql)] = true;
}

void LayoutDocument::loadTemplates()
{
    if (m_templatesLoaded)
        return;
    const auto stored = m_repository.readTemplates(m_id);
    // Only the template of the page shown receives its text. A baseline moves
    // with its text: a template that holds no text of this layout must not
    // look changed against the layout's text, or a writer would store what it
    // holds (nothing, after a showing) as the template.
    for (size_t i = 0; i < Templates.size(); ++i) {
        const LayoutText which = Templates[i];
        if (m_page == which) {
            const QString text = stored ? (*stored)[i] : QString();
            putText(which, text);
            m_baselines[index(which)] = text;
            m_loaded[index(which)] = true;
        }
        setLocked(which, true);
    }
    setEditing(LayoutText::Zpl203, false);
    m_templatesLoaded = true;
}

void LayoutDocument::toggleSqlEditing()
{
    if (!m_sqlEditing) {
        setLocked(LayoutText::Sql, false);
        setEditing(LayoutText::Sql, true);
        return;
    }
    if (saveRow)
        saveRow();
    writeSql(m_id);
    setLocked(LayoutText::Sql, true);
    setEditing(LayoutText::Sql, false);
}

void LayoutDocument::toggleTemplateEditing(LayoutText which)
{
    if (isLocked(which)) {
        // Only a template read for this layout is edited: one typed over a
        // template whose reading failed would replace a text the user never saw.
        if (!isLoaded(which)) {
            m_templatesLoaded = false;
            loadTemplates();
            m_templatesLoaded = false;
            if (!isLoaded(which))
                return;
        }
        setEditing(which, true);
        setLocked(which, false);
        return;
    }
    if (saveRow)
        saveRow();
    writeTemplates(m_id);
    setEditing(which, false);
    setLocked(which, true);
}

bool LayoutDocument::isModified(LayoutText which) const
{
    const QString &text = m_texts[index(which)];
    const QString &baseline = m_baselines[index(which)];
    return isTemplate(which) ? text.trimmed() != baseline.trimmed() : text != baseline;
}

void LayoutDocument::write(LayoutText which, double id)
{
    if (!isEditing(which) || !isModified(which))
        return;
    const QString text = m_texts[index(which)];
    QString &baseline = m_baselines[index(which)];
    if (text.trimmed().isEmpty() && !(confirm && confirm(emptyQuestion(which))))
        core::Abort();
    // Written only over the text this document read: a text another session
    // saved meanwhile is refused, not overwritten. A layout not saved yet has
    // no row: its text stays pending until the save has inserted the row.
    bool written = false;
    try {
        written = m_repository.writeText(id, which, text, baseline);
    } catch (const LayoutChanged &refusal) {
        emit writeRefused(refusal.message());
        core::Abort();
    }
    if (!written)
        return;
    setEditing(which, false);
    baseline = text;
}

void LayoutDocument::writeSql(double id)
{
    write(LayoutText::Sql, id);
}

void LayoutDocument::writeTemplate(LayoutText which, double id)
{
    write(which, id);
}

void LayoutDocument::writeTemplates(double id)
{
    for (LayoutText which : Templates)
        write(which, id);
}

void LayoutDocument::writeTexts(double id)
{
    writeSql(id);
    writeTemplates(id);
}

void LayoutDocument::writeBeforeUse(LayoutText which)
{
    if (isEditing(which))
        write(which, m_id);
}

void LayoutDocument::rowPosted(double id)
{
    writeSql(id);
    writeTemplate(LayoutText::Zpl203, id);
}

void LayoutDocument::rowCommitted()
{
    if (!m_newRow)
        return;
    m_newRow = false;
    writeTexts(m_id);
}

void LayoutDocument::prepareGrfLink()
{
    if (m_newRow && saveRow)
        saveRow();
}

QString LayoutDocument::closeQuestion() const
{
    if (!m_sqlEditing && !m_templatesEditing)
        return {};
    return m_sqlEditing
               ? QCoreApplication::translate("LayoutDocument", "Atenção! O comando SQL está em modo de edição, deseja gravar os ajustes?")
               : QCoreApplication::translate("LayoutDocument", "Atenção! O código ZPL está em modo de edição, deseja gravar os ajustes?");
}

void LayoutDocument::saveBeforeClosing()
{
    if (saveRow)
        saveRow();
    writeTexts(m_id);
}

bool LayoutDocument::acceptsField(LayoutText which) const
{
    return isTemplate(which) && m_templatesEditing && !isLocked(which);
}

LayoutDocument::Snapshot LayoutDocument::snapshot() const
{
    return {m_sqlEditing, m_templatesEditing, m_baselines, m_newRow};
}

void LayoutDocument::restore(const Snapshot &snapshot)
{
    setEditing(LayoutText::Sql, snapshot.sqlEditing);
    setEditing(LayoutText::Zpl203, snapshot.templatesEditing);
    m_baselines = snapshot.baselines;
    m_newRow = snapshot.newRow;
}

void LayoutDocument::loadParameters()
{
    m_parameters.clear();
    const QString statement = text(LayoutText::Sql);
    if (!statement.trimmed().isEmpty()) {
        // The statement's parameters as a query lists them, without running it.
        db::Query query;
        query.setSql(statement);
        for (const QString &name : query.paramNames()) {
            const bool listed = std::any_of(m_parameters.cbegin(), m_parameters.cend(), [&](const Parameter &p) {
                return p.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (!listed)
                m_parameters.append({name, QString()});
        }
    }
    emit parametersChanged();
}

void LayoutDocument::setParameterValue(int row, const QString &value)
{
    if (row < 0 || row >= m_parameters.size() || m_parameters[row].value == value)
        return;
    m_parameters[row].value = value;
    emit parametersChanged();
}

QList<QPair<QString, QString>> LayoutDocument::parameterRows() const
{
    QList<QPair<QString, QString>> rows;
    for (const Parameter &parameter : m_parameters)
        rows.append({parameter.name, parameter.value});
    return rows;
}

QString LayoutDocument::parameterValue(const QString &name) const
{
    for (const Parameter &parameter : m_parameters) {
        if (parameter.name.compare(name, Qt::CaseInsensitive) == 0)
            return parameter.value;
    }
    return {};
}

void LayoutDocument::setColumns(const QStringList &columns)
{
    m_columns = columns;
    emit columnsChanged();
}

void LayoutDocument::setUnusedColumns(const QStringList &columns)
{
    if (m_unusedColumns == columns)
        return;
    m_unusedColumns = columns;
    emit unusedColumnsChanged();
}

void LayoutDocument::setLabelSize(double width, double height)
{
    m_labelWidth = width;
    m_labelHeight = height;
    emit testSettingsChanged();
}

void LayoutDocument::setPort(const QString &port)
{
    m_port = port;
    emit testSettingsChanged();
}

} // namespace layouts
