#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;

namespace widgets {

// A white strip, 30 pixels high, that holds flat buttons, gaps and dividers
// side by side from the left.
class FlatToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit FlatToolBar(QWidget *parent = nullptr);

    // Places `widget` after the last item.
    void addWidget(QWidget *widget);
    // A blank gap of `width` pixels.
    QWidget *addGap(int width);
    // A gap of `width` pixels with a vertical rule in its middle.
    QFrame *addDivider(int width);

private:
    QHBoxLayout *m_layout;
};

} // namespace widgets
