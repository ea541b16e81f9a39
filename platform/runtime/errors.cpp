/*
 * Maps run-time error numbers to the platform's texts and turns them into RuntimeError exceptions.
 * raise throws one, carrying either the looked-up text or the given one. reportFatal shows an
 * uncaught error in a critical message box captioned with appTitle, then ends the program through
 * End.
 */
#include "runtime/errors.h"

#include "runtime/end.h"
#include "runtime/msgbox.h"
#include "runtime/program.h"

#include <map>

namespace rt {

QString errorDescription(int number) {
    // Built once, on the first call; numbers it does not hold, such as 0 or 4, get the generic
    // text below.
    static const std::map<int, const char*> texts = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {380, "Invalid property value"},
        {381, "Invalid property array index"},
        {382, "Set not supported at runtime"},
        {383, "Set not supported (read-only property)"},
        {384, "Can't move or size a minimized or maximized window"},
        {393, "Get not supported at runtime"},
        {394, "Get not supported (write-only property)"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
        {459, "Object or class does not support the set of events"},
        {481, "Invalid picture"},
        {35600, "Index out of bounds"},
    };
    const auto it = texts.find(number);
    // fromLatin1 is enough because every text in the table is plain ASCII.
    return QString::fromLatin1(it != texts.end() ? it->second : "Application-defined or object-defined error");
}

// The description goes into std::runtime_error as a std::string for what(), and the QString is
// also kept for description().
RuntimeError::RuntimeError(int number, QString description)
    : std::runtime_error(description.toStdString()), number_(number), description_(std::move(description)) {}

void raise(int number) { throw RuntimeError(number, errorDescription(number)); }

void raise(int number, const QString& description) { throw RuntimeError(number, description); }

void reportFatal(const RuntimeError& error) {
    // For number 53 the box reads "Run-time error '53':", a blank line, then "File not found".
    MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number()).arg(error.description()), MsgBoxCritical,
           appTitle());
    // End does not return here; with an End handler set, it calls that handler instead of leaving
    // the process (see end.h).
    End();
}

}  // namespace rt
