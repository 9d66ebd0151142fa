#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace widgets {

// The one way the module shows a standard message box and a modal window, so
// that tests can answer them as a user would.

enum class MsgDlgType { Warning, Error, Information, Confirmation };

enum MsgDlgButton { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
using MsgDlgButtons = int;
inline constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Modal results, with the classic values (6 is yes).
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Shows the message and returns the button pressed. Closing the box without a
// button gives mrCancel when there is a Cancel button, else the result of the
// box's only/last "no" choice (mrNo, or mrOk for a box with OK only).
int MessageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons);

// Shows a window modally and returns its result.
int ShowModal(QDialog *dialog);

namespace MessageSeam {

// A test installs these to answer instead of a user; an empty function restores
// the real box / modal loop. The message hook gets what MessageDlg got and
// returns the button; the modal hook gets the dialog and returns its result
// (it may drive the dialog, which is fully set up and visible, before returning).
using MessageHook = std::function<int(const QString &text, MsgDlgType type, MsgDlgButtons buttons)>;
using ModalHook = std::function<int(QDialog *dialog)>;

void setMessageHook(MessageHook hook);
void setModalHook(ModalHook hook);

} // namespace MessageSeam

} // namespace widgets
