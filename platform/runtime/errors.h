#pragma once
// Run-time errors with the platform's numbers and descriptions.
#include <QString>
#include <stdexcept>

namespace rt {

enum ErrorNumber {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrDeviceUnavailable = 68,
    ErrPathNotFound = 76,
    ErrObjectNotSet = 91,
    ErrInvalidPropertyValue = 380,
    ErrInvalidArrayIndex = 381,
    ErrNotSettableAtRunTime = 382,
    ErrCantSizeMinimized = 384,
    ErrCannotCreateObject = 429,
    ErrNoSuchEvent = 459,
    ErrInvalidPicture = 481,
    ErrIndexOutOfBounds = 35600,  // raised by the common controls' collections
};

// The platform's text for an error number ("Application-defined or object-defined error" for
// numbers it does not know).
QString errorDescription(int number);

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, QString description);
    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const QString& description);

// The fatal path of an error that no handler caught: a message box with "Run-time error 'N':"
// and the description, captioned with the program title, then End.
[[noreturn]] void reportFatal(const RuntimeError& error);

// Runs `body`; a RuntimeError escaping it takes the fatal path. Used where the platform's
// event dispatch calls the system's handlers.
template <typename F>
void runHandler(F&& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        reportFatal(e);
    }
}

}  // namespace rt
