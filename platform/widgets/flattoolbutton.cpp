/*
 * Configures a fixed-size, auto-raised button that never takes the focus. It paints in two steps:
 * the style draws only the panel, then this code centres the glyph and the caption below it.
 */
#include "flattoolbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace widgets {

FlatToolButton::FlatToolButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFixedSize(65, 26);
    setIconSize(QSize(12, 12));

    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(11);
    setFont(bold);
    QPalette navy = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        navy.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    setPalette(navy);
}

void FlatToolButton::runClick()
{
    // Emitting clicked directly skips the enabled check that a real click goes through.
    emit clicked(false);
}

void FlatToolButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton panel;
    initStyleOption(&panel);
    // With text and icon cleared, the style draws only the frame and the hover or pressed panel.
    panel.text.clear();
    panel.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, panel);

    const QSize glyph = iconSize();
    const int captionHeight = fontMetrics().height();
    const int pressed = isDown() ? 1 : 0;
    // The glyph and one caption line are centred together. For example, 26 pixels, a 12-pixel
    // glyph and a 13-pixel line give top = (26-12-13)/2 = 0, plus 1 while pressed.
    const int top = qMax(0, (height() - glyph.height() - captionHeight) / 2) + pressed;
    const QRect glyphArea((width() - glyph.width()) / 2 + pressed, top, glyph.width(), glyph.height());
    icon().paint(&painter, glyphArea, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // The caption starts right below the glyph and shifts one pixel right while pressed, as the
    // glyph does.
    const QRect captionArea(pressed, glyphArea.bottom() + 1, width(), captionHeight);
    painter.drawItemText(captionArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(),
                         text(), QPalette::ButtonText);
}

} // namespace widgets
