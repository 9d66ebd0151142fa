#pragma once

#include <QDialog>
#include <QPointer>

// The label layout list window.
class TF_LayoutEtiqueta : public QDialog
{
    Q_OBJECT
public:
    explicit TF_LayoutEtiqueta(QWidget *owner = nullptr);
};

// The list window created by the most recent call of the module's open export.
extern QPointer<TF_LayoutEtiqueta> F_LayoutEtiqueta;
