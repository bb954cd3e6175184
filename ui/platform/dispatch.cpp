/*
 * Runs a handler and turns any throw escaping it into a report: a std::exception as it is,
 * anything else as UnknownFailure, through the application's HandleException when one exists,
 * otherwise straight into the error box.
 */
#include "platform/dispatch.h"

#include "platform/application.h"
#include "platform/dialogs.h"

#include <exception>

namespace {

// Anything thrown that is not a std::exception.
class UnknownFailure : public std::exception {
public:
    const char* what() const noexcept override { return "Unknown exception"; }
};

void Report(const std::exception& failure)
{
    if (TApplication* const application = TApplication::instance())
        application->HandleException(failure);
    else
        ShowErrorBox(QString::fromUtf8(failure.what()));
}

}  // namespace

void Dispatch(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        Report(failure);
    } catch (...) {
        Report(UnknownFailure{});
    }
}
