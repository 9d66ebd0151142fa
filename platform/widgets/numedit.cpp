#include "numedit.h"

#include "handlerdispatch.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <cmath>

namespace {

// Accepts a text only when it is a number as the edit writes it: an optional
// leading "-", digits, and with decimals the separator followed by at most
// Decimals digits. Typing always yields such a text; a pasted or dropped text
// that is not one is undone whole by the line edit.
class ValidadorNumero : public QValidator
{
public:
    explicit ValidadorNumero(TNumEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        QString padrao = QStringLiteral("-?[0-9]*");
        if (m_edit->Decimals() > 0)
            padrao += QStringLiteral("(%1[0-9]{0,%2})?")
                          .arg(QRegularExpression::escape(m_edit->locale().decimalPoint()))
                          .arg(m_edit->Decimals());
        const QRegularExpression numero(QRegularExpression::anchoredPattern(padrao));
        return numero.match(input).hasMatch() ? Acceptable : Invalid;
    }

private:
    TNumEdit *m_edit;
};

} // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new ValidadorNumero(this));
    connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

void TNumEdit::setAlignment(Qt::Alignment alignment)
{
    if (alignment == this->alignment())
        return;
    QLineEdit::setAlignment(alignment);
    if (hasFocus())
        selectAll();
}

void TNumEdit::setDecimals(int decimals)
{
    const double valor = Value();
    m_decimals = qBound(0, decimals, 255);
    setValue(valor);
}

void TNumEdit::setShowSeparator(bool show)
{
    if (show == m_showSeparator)
        return;
    m_showSeparator = show;
    update();
}

QChar TNumEdit::separador() const
{
    return locale().decimalPoint().at(0);
}

double TNumEdit::Value() const
{
    const QString texto = text();
    const QChar sep = separador();
    QString buffer = QStringLiteral("0");
    bool temSeparador = false;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            buffer += c;
        } else if (c == sep && !temSeparador) {
            buffer += QLatin1Char('.');
            temSeparador = true;
        }
    }
    const double valor = buffer.toDouble();
    // A zero stays 0, never -0, whatever sign the text carries.
    return valor != 0 && texto.startsWith(QLatin1Char('-')) ? -valor : valor;
}

double TNumEdit::arredonda(double value) const
{
    // Adding 0 turns a -0 into 0: a value that rounds to zero carries no sign.
    return QString::number(value, 'f', m_decimals).toDouble() + 0.0;
}

QString TNumEdit::textoSimples(double value) const
{
    return QString::number(arredonda(value), 'f', m_decimals).replace(QLatin1Char('.'), separador());
}

void TNumEdit::setValue(double value)
{
    setText(textoSimples(value));
    if (hasFocus())
        selectAll();
    update();
}

QString TNumEdit::shownText() const
{
    if (hasFocus())
        return text();
    QLocale formato = locale();
    formato.setNumberOptions(m_showSeparator ? formato.numberOptions() & ~QLocale::OmitGroupSeparator
                                             : formato.numberOptions() | QLocale::OmitGroupSeparator);
    return formato.toString(arredonda(Value()), 'f', m_decimals);
}

bool TNumEdit::todoSelecionado() const
{
    return text().isEmpty() || selectedText().size() == text().size();
}

bool TNumEdit::dentroDaFaixa() const
{
    if (m_minValue == 0 && m_maxValue == 0)
        return true;
    const double valor = Value();
    return m_minValue <= valor && valor <= m_maxValue;
}

void TNumEdit::rejeita()
{
    QApplication::beep();
}

QChar TNumEdit::trataCaractere(QChar c)
{
    const QChar sep = separador();
    // Filter.
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        c = sep;
    if (!(c.isDigit() && c.unicode() < 128) && c != sep && c != QLatin1Char('-') && c != QLatin1Char('\b')) {
        rejeita();
        return {};
    }
    if (Value() < 0 && cursorPosition() == 0 && !hasSelectedText() && c != QLatin1Char('-')) {
        rejeita();   // nothing goes in front of the minus sign
        return {};
    }
    if (c == sep && m_decimals == 0) {
        rejeita();
        return {};
    }
    if (c == QLatin1Char('\b'))
        return c;

    // Sign: the minus key toggles it, unless it replaces the whole text.
    if (c == QLatin1Char('-')) {
        if (todoSelecionado())
            return c;
        const int posicao = cursorPosition();
        const int antes = text().size();
        const double valor = Value();
        if (valor > 0)
            setText(QLatin1Char('-') + text());
        else if (valor < 0)
            setText(text().mid(1));
        setCursorPosition(qMax(0, posicao + text().size() - antes));
        return {};
    }

    // Separator: one only, with at most Decimals characters after it.
    if (c == sep) {
        const int existente = text().indexOf(sep);
        if (existente >= 0 && !todoSelecionado()) {
            setCursorPosition(existente + 1);
            return {};
        }
        const int posicao = cursorPosition();
        if (!todoSelecionado() && posicao + m_decimals < text().size()) {
            setText(text().left(posicao + m_decimals));
            setCursorPosition(posicao);
        }
        return c;
    }

    // Room for decimals: with the decimals full, a digit typed among them
    // pushes the last one out; typed at the end it is refused.
    const int p = text().indexOf(sep) + 1;
    if (p > 0 && cursorPosition() >= p && text().size() - p >= m_decimals && !hasSelectedText()) {
        const int posicao = cursorPosition();
        if (posicao < text().size()) {
            setText(text().left(text().size() - 1));
            setCursorPosition(posicao);
        } else {
            rejeita();
            return {};
        }
    }
    return c;
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString texto = event->text();
    const bool atalho = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    const bool caractere = texto.size() == 1 && texto.at(0).isPrint() && !atalho;
    if (!caractere && event->key() != Qt::Key_Backspace) {
        // Control characters other than copy, cut and paste are refused;
        // keys that type nothing (moves, Delete, Enter, F keys) work as usual.
        if (atalho && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
            rejeita();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const QChar c = trataCaractere(caractere ? texto.at(0) : QLatin1Char('\b'));
    if (c.isNull())
        return;
    if (c == QLatin1Char('\b'))
        backspace();
    else
        insert(QString(c));
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    setText(textoSimples(Value()));
    QLineEdit::focusInEvent(event);
    m_temFoco = true;
    m_selecionaNoClique = event->reason() == Qt::MouseFocusReason;
    if (onEnter)
        widgets::HandlerDispatch::run([this] { onEnter(this); });
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Only a focus that was taken in; another window, a popup or the menu bar
    // taking the focus is no exit from the control.
    const Qt::FocusReason razao = event->reason();
    if (!m_temFoco || razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason
        || razao == Qt::MenuBarFocusReason)
        return;
    m_temFoco = false;
    if (!dentroDaFaixa()) {
        if (OnOutOfRange)
            widgets::HandlerDispatch::run([this] { OnOutOfRange(this); });
        else
            rejeita();
        setFocus(Qt::OtherFocusReason);
        selectAll();
        return;
    }
    update();
    if (onExit)
        widgets::HandlerDispatch::run([this] { onExit(this); });
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // A click that brought the focus selects the whole number.
    if (m_selecionaNoClique && event->button() == Qt::LeftButton)
        selectAll();
    m_selecionaNoClique = false;
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame painel;
    initStyleOption(&painel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &painel, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &painel, this).marginsRemoved(textMargins());
    // The line edit's own inner margins.
    area.adjust(2, 1, -2, -1);
    painter.setClipRect(area);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shownText());
}
