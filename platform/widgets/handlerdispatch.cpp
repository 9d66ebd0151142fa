#include "handlerdispatch.h"

#include "failure.h"
#include "messagedialog.h"

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace widgets {

namespace HandlerDispatch {
namespace {

UnhandledHandler &handlerSlot()
{
    static UnhandledHandler handler;
    return handler;
}

} // namespace

UnhandledFailures::UnhandledFailures(UnhandledHandler handler)
{
    if (handlerSlot())
        throw std::logic_error("a handler of unhandled exceptions is already installed");
    handlerSlot() = std::move(handler);
}

UnhandledFailures::~UnhandledFailures() { handlerSlot() = {}; }

void report(const std::exception &failure)
{
    if (dynamic_cast<const core::EAbort *>(&failure))
        return;
    if (handlerSlot()) {
        // The handler itself may fail (no connection to translate the text);
        // nothing may escape into the event loop, so the raw text is shown.
        try {
            handlerSlot()(failure);
            return;
        } catch (const std::exception &) {
        }
    }
    MessageDlg(core::failureMessage(failure), MsgDlgType::Error, mbOK);
}

bool run(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &failure) {
        report(failure);
    } catch (...) {
        MessageDlg(QCoreApplication::translate("Dispatch", "Falha desconhecida."), MsgDlgType::Error, mbOK);
    }
    return false;
}

} // namespace HandlerDispatch

} // namespace widgets
