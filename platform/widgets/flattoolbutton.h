#pragma once

#include <QToolButton>

namespace widgets {

// The flat button of the module's tool bars: glyph above the caption, bold
// navy text, 65 by 26 pixels. Like a classic speed button it never takes the
// focus, so text being typed stays in its control until a handler writes it.
class FlatToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit FlatToolButton(QWidget *parent = nullptr);

    // Runs the click handlers as a click does, also while the button is
    // disabled: code that clicks a button has decided already.
    void runClick();

protected:
    // Glyph and caption laid out as on a classic speed button: both centred,
    // the glyph right above the caption, so that they fit the 26 pixels.
    void paintEvent(QPaintEvent *event) override;
};

} // namespace widgets
