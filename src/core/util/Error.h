#pragma once
#include <QString>
#include <stdexcept>

namespace tamblor {

// The one error type of the core: carries the message the user sees.
class TamblorError : public std::runtime_error {
public:
    explicit TamblorError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

} // namespace tamblor
