/*
 * Shows message boxes and modal dialogs through two replaceable hooks. When a hook is set, it
 * answers in place of the real box or modal loop. MessageDlg builds a QMessageBox with a
 * translated title and an icon taken from the type. It adds the requested buttons in the fixed
 * order Yes, No, OK, Cancel and maps the clicked one back to a modal result.
 */
#include "messagedialog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace widgets {

namespace {

// Function-local statics exist from their first use, whatever the order in which other static
// objects are initialised.
MessageSeam::MessageHook &messageHook()
{
    static MessageSeam::MessageHook hook;
    return hook;
}

MessageSeam::ModalHook &modalHook()
{
    static MessageSeam::ModalHook hook;
    return hook;
}

QString title(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return QApplication::translate("MessageDlg", "Advertência");
    case MsgDlgType::Error: return QApplication::translate("MessageDlg", "Erro");
    case MsgDlgType::Information: return QApplication::translate("MessageDlg", "Informação");
    case MsgDlgType::Confirmation: return QApplication::translate("MessageDlg", "Confirmação");
    }
    // Reached only for a value outside the enumerators; it gives an empty title.
    return {};
}

QMessageBox::Icon icon(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return QMessageBox::Warning;
    case MsgDlgType::Error: return QMessageBox::Critical;
    case MsgDlgType::Information: return QMessageBox::Information;
    case MsgDlgType::Confirmation: return QMessageBox::Question;
    }
    // Same fallback as title(): an unknown type gets no icon.
    return QMessageBox::NoIcon;
}

} // namespace

int MessageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons)
{
    if (messageHook())
        return messageHook()(text, type, buttons);

    QMessageBox box(icon(type), title(type), text, QMessageBox::NoButton, QApplication::activeWindow());
    // Without an active window the box stands alone; closing it must not end
    // the host program as its last window (see Form).
    box.setAttribute(Qt::WA_QuitOnClose, false);
    struct Choice { MsgDlgButton flag; QString caption; QMessageBox::ButtonRole role; int result; };
    const Choice choices[] = {
        {mbYes, QApplication::translate("MessageDlg", "&Sim"), QMessageBox::YesRole, mrYes},
        {mbNo, QApplication::translate("MessageDlg", "&Não"), QMessageBox::NoRole, mrNo},
        {mbOK, QApplication::translate("MessageDlg", "OK"), QMessageBox::AcceptRole, mrOk},
        {mbCancel, QApplication::translate("MessageDlg", "Cancela"), QMessageBox::RejectRole, mrCancel},
    };
    // Each added button is paired with its result so that clickedButton() can be mapped back to it
    // after exec().
    QList<QPair<QAbstractButton *, int>> made;
    int escapeResult = mrNone;
    for (const Choice &c : choices) {
        if (!(buttons & c.flag))
            continue;
        made.append({box.addButton(c.caption, c.role), c.result});
        escapeResult = c.result;   // the last button answers Esc / the close box
    }
    // For example, mbYesNo escapes to mrNo, mbOK to mrOk, and any set with Cancel to mrCancel.
    if (buttons & mbCancel)
        escapeResult = mrCancel;
    box.exec();
    for (const auto &[button, result] : made) {
        if (box.clickedButton() == button)
            return result;
    }
    // Reached when clickedButton() matches none of the added buttons, as after the close box.
    return escapeResult;
}

int ShowModal(QDialog *dialog)
{
    if (modalHook()) {
        // The dialog is shown first so the hook gets a visible, set-up window. It is hidden
        // afterwards, as exec() would leave it.
        dialog->show();
        const int result = modalHook()(dialog);
        dialog->hide();
        return result;
    }
    return dialog->exec();
}

namespace MessageSeam {
void setMessageHook(MessageHook hook) { messageHook() = std::move(hook); }
void setModalHook(ModalHook hook) { modalHook() = std::move(hook); }
} // namespace MessageSeam

} // namespace widgets
