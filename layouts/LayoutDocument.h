#pragma once

#include "LayoutText.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace layouts {

class LayoutRepository;

// One label layout being edited: its id and whether its row is still to be
// saved, its four long texts each with the text last read from or written
// to the database (its baseline), their lock and load states, whether a
// text is being edited, the columns of the last validation of the data query
// and the values to try the layout out with. It holds the rules of when a
// text is read and written; the screens show it, forward the user's actions
// and react to its signals.
//
// A text is written only when its edit flag is set and it differs from its
// baseline: the data query compared as typed, a template after trimming
// blanks at both ends. One edit flag serves the data query, one the three
// templates together; after a write the flag is cleared and the baseline is
// the text written.
class LayoutDocument : public QObject
{
    Q_OBJECT
public:
    // A parameter of the data query with the value typed for it.
    struct Parameter
    {
        QString name;
        QString value;
        bool operator==(const Parameter &other) const { return name == other.name && value == other.value; }
    };

    // What a failed save must put back: the edit flags, the baselines and
    // whether the row is new.
    struct Snapshot
    {
        bool sqlEditing;
        bool templatesEditing;
        std::array<QString, 4> baselines;
        bool newRow;
    };

    explicit LayoutDocument(LayoutRepository &repository, QObject *parent = nullptr);

    LayoutRepository &repository() const { return m_repository; }

    // Asked before an empty text is written: false ends the user's action
    // silently, writing nothing. Unset: the empty text is not written.
    std::function<bool(const QString &question)> confirm;
    // Saves the layout's row and keeps it being edited, when it is being
    // edited: a text is written into an existing row.
    std::function<void()> saveRow;

    // Showing layout `id` (`newRow`: its row is not saved yet): every state
    // of the layout shown before goes, the data query is read and the data
    // query's page is the one shown.
    void open(double id, bool newRow);
    double id() const { return m_id; }
    bool isNewRow() const { return m_newRow; }

    QString text(LayoutText which) const { return m_texts[index(which)]; }
    QString baseline(LayoutText which) const { return m_baselines[index(which)]; }
    // The user's change of a text: it is being edited from now on.
    void setText(LayoutText which, const QString &text);
    bool isLocked(LayoutText which) const { return m_locked[index(which)]; }
    // The text was read for the layout shown (the data query once per
    // showing; a template when its page was shown).
    bool isLoaded(LayoutText which) const { return m_loaded[index(which)]; }
    // The text differs from its baseline by the rule above.
    bool isModified(LayoutText which) const;
    // The edit flag of the data query or of the templates.
    bool isEditing(LayoutText which) const { return which == LayoutText::Sql ? m_sqlEditing : m_templatesEditing; }
    void setEditing(LayoutText which, bool editing);
    // Whether the templates were read since the last page change.
    bool templatesLoaded() const { return m_templatesLoaded; }

    // The page shown: a text's page, or none for another page.
    std::optional<LayoutText> page() const { return m_page; }
    // The user moved to `page`: a template being edited is written and
    // locked first (when that fails, templateKept names its page, which the
    // screen shows again, and the failure propagates), then the page's text
    // is read when it was not yet.
    void changePage(std::optional<LayoutText> page);

    // Reads the data query, once per showing, and lists its parameters.
    void loadSql();
    // Reads the templates: the one of the page shown gets its text, all three
    // their baselines; all are locked.
    void loadTemplates();

    // The data query's edit button: unlocks it, or saves the row, writes the
    // data query and locks it.
    void toggleSqlEditing();
    // A template's edit button: unlocks it (reading it first when it was not
    // read), or saves the row, writes the templates and locks it.
    void toggleTemplateEditing(LayoutText which);

    // The writers, each into layout `id` by the rule above.
    void writeSql(double id);
    void writeTemplate(LayoutText which, double id);
    void writeTemplates(double id);
    // The data query, then the templates: what Grava and Novo write first.
    void writeTexts(double id);
    // Before a text is used (validated, previewed, printed): written when its
    // edit flag is set.
    void writeBeforeUse(LayoutText which);
    // The list posted the row of layout `id`: the data query and the 203 dpi
    // template are written with it.
    void rowPosted(double id);
    // The save of a new row reached the database: the texts typed for it are
    // written now, in the same transaction.
    void rowCommitted();
    // A GRF link needs its layout's row: a new layout is saved first.
    void prepareGrfLink();

    // The question to ask before the editor closes while a text is being
    // edited; empty when it may close without asking.
    QString closeQuestion() const;
    // The answer Yes: the row is saved and every text written.
    void saveBeforeClosing();

    // A placeholder may be inserted into the template of `which`.
    bool acceptsField(LayoutText which) const;

    Snapshot snapshot() const;
    void restore(const Snapshot &snapshot);

    // The data query's parameters, one per distinct name (without regard to
    // case), in the order they first appear, with the values typed.
    const QList<Parameter> &parameters() const { return m_parameters; }
    // Lists the parameters of the data query anew; typed values are lost.
    void loadParameters();
    void setParameterValue(int row, const QString &value);
    // The rows of the parameter list as name and value pairs.
    QList<QPair<QString, QString>> parameterRows() const;
    // The value typed for parameter `name` (without regard to case); empty
    // when it has no row.
    QString parameterValue(const QString &name) const;

    // The columns of the data query at its last successful validation of the
    // layout shown; empty before one or after a failed one.
    const QStringList &columns() const { return m_columns; }
    void setColumns(const QStringList &columns);
    // The columns no placeholder of the template shown uses.
    const QStringList &unusedColumns() const { return m_unusedColumns; }
    void setUnusedColumns(const QStringList &columns);

    // Label size in centimetres and printer port of test prints; 10 x 15 and
    // "TSPRN" at each showing.
    double labelWidth() const { return m_labelWidth; }
    double labelHeight() const { return m_labelHeight; }
    void setLabelSize(double width, double height);
    QString port() const { return m_port; }
    void setPort(const QString &port);

signals:
    void opened();
    void textChanged(layouts::LayoutText which);
    void lockChanged(layouts::LayoutText which, bool locked);
    void editingChanged(layouts::LayoutText which, bool editing);
    void pageChanged();
    void templateKept(layouts::LayoutText which);
    void parametersChanged();
    void columnsChanged();
    void unusedColumnsChanged();
    void testSettingsChanged();
    // A write refused because another session changed the layout meanwhile;
    // the action then ends silently.
    void writeRefused(const QString &message);

private:
    static size_t index(LayoutText which) { return size_t(which); }
    void putText(LayoutText which, const QString &text);
    void setLocked(LayoutText which, bool locked);
    void write(LayoutText which, double id);

    LayoutRepository &m_repository;
    double m_id = 0;
    bool m_newRow = false;
    std::array<QString, 4> m_texts;
    std::array<QString, 4> m_baselines;
    std::array<bool, 4> m_locked{true, true, true, true};
    std::array<bool, 4> m_loaded{};
    bool m_sqlEditing = false;
    bool m_templatesEditing = false;
    bool m_templatesLoaded = false;
    std::optional<LayoutText> m_page = LayoutText::Sql;
    QList<Parameter> m_parameters;
    QStringList m_columns;
    QStringList m_unusedColumns;
    double m_labelWidth = 10;
    double m_labelHeight = 15;
    QString m_port = QStringLiteral("TSPRN");
};

} // namespace layouts
