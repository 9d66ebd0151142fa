#pragma once

#include "imageview.h"

namespace preview {

// The label's picture with its outline (the paper edge), so that a label
// smaller than the view shows as such; a picture out of date has a dashed
// orange outline instead.
class VistaEtiqueta : public widgets::ImageView
{
    Q_OBJECT
public:
    explicit VistaEtiqueta(QWidget *parent = nullptr);

    void setDesatualizada(bool desatualizada);
    bool desatualizada() const { return m_desatualizada; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_desatualizada = false;
};

} // namespace preview
