#pragma once

#include <QLineEdit>

#include <functional>

// A single-line edit for numbers with a fixed count of decimals. Typing is
// filtered so that only a well-formed number can be entered ("," and "." both
// stand for the decimal separator of the edit's locale, the minus key toggles
// the sign); a pasted or dropped text that is not such a number is refused
// whole. While it has the focus the box shows the number in plain fixed
// notation; without it, formatted with thousands separators. Leaving it checks
// the range MinValue..MaxValue (none when both are 0) and keeps the focus when
// the value is outside.
class TNumEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
    void setAlignment(Qt::Alignment alignment);
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }
    double MinValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    // The number the text holds: its digits and its first decimal separator,
    // everything else skipped, negative when the text begins with "-".
    double Value() const;
    // Writes the number in plain fixed notation with Decimals decimals.
    void setValue(double value);

    // What the box shows: the text while focused, the formatted number else.
    QString shownText() const;

    // Called instead of the beep when the range check fails, with the edit as
    // sender. The handlers run through the module's handler dispatch.
    std::function<void(QWidget *sender)> OnOutOfRange;
    // Called when the focus has entered, and when it left with the range check passed.
    std::function<void(QWidget *sender)> onEnter;
    std::function<void(QWidget *sender)> onExit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QChar separador() const;
    double arredonda(double value) const;
    QString textoSimples(double value) const;
    bool todoSelecionado() const;
    bool dentroDaFaixa() const;
    // Runs the typed character through the filter, sign, separator and
    // decimal rules; returns the character to insert, or a null QChar.
    QChar trataCaractere(QChar c);
    void rejeita();

    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    bool m_showSeparator = true;
    bool m_temFoco = false;          // between a focus-in and the focus-out that follows it
    bool m_selecionaNoClique = false;   // the focus came with a mouse press
};
