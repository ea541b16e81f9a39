/*
 * Formats a number by a digit pattern. parse reads the pattern into digit counts. Format rounds
 * the scaled value half to even and splits its decimal text into integer and fraction digits,
 * padding or trimming zeros as the pattern asks. grouped then inserts blanks between groups of
 * three.
 */
#include "runtime/format.h"

#include "runtime/numbers.h"

#include <cmath>

namespace rt {
namespace {
struct Pattern {
    int minIntegerDigits = 0;
    int decimals = 0;
    int minDecimals = 0;
    int groups = 1;  // blank-separated groups in the integer part
};

Pattern parse(const QString& text) {
    Pattern p;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? text : text.left(point);
    const QString decimalPart = point < 0 ? QString() : text.mid(point + 1);
    // Every digit place from the leftmost '0' on shows a digit: "0#" gives 7 as "07".
    const qsizetype firstZero = integerPart.indexOf(QLatin1Char('0'));
    if (firstZero >= 0)
        for (QChar c : integerPart.mid(firstZero))
            if (c == QLatin1Char('0') || c == QLatin1Char('#')) ++p.minIntegerDigits;
    // Blanks between digit places count the groups, trimmed first so that outer blanks do not:
    // "### ### ###" gives 3.
    p.groups = static_cast<int>(integerPart.trimmed().count(QLatin1Char(' '))) + 1;
    for (QChar c : decimalPart) {
        if (c == QLatin1Char('0'))
            ++p.minDecimals, ++p.decimals;
        else if (c == QLatin1Char('#'))
            ++p.decimals;
    }
    return p;
}

QString grouped(const QString& digits, int groups) {
    QString out = digits;
    for (int g = 1; g < groups; ++g) {
        // For "1234567" with 3 groups, g=1 inserts at 7-3=4, giving "1234 567", and g=2 inserts at
        // 8-7=1, giving "1 234 567".
        const qsizetype at = out.size() - (g * 4 - 1);  // 3 digits plus the blanks already added
        // Stops once the digits left would not fill a group, so 999 with three groups stays "999".
        if (at <= 0) break;
        out.insert(at, QLatin1Char(' '));
    }
    return out;
}
}  // namespace

QString Format(double value, const QString& pattern) {
    const Pattern p = parse(pattern);
    const double scale = std::pow(10.0, p.decimals);
    const double scaled = roundHalfEven(std::fabs(value) * scale);
    // A value that rounds to zero gets no minus sign, so -0.04 with "#.0" prints as "".
    const bool negative = value < 0 && scaled != 0;

    // Split the scaled whole number into integer and decimal digits as text, so that large
    // values keep every digit.
    QString all = QString::number(scaled, 'f', 0);
    // Pads so the integer part has at least one digit: 0.5 with one decimal scales to 5, becomes
    // "05", and splits into "0" and "5".
    if (all.size() <= p.decimals) all = QString(p.decimals - all.size() + 1, QLatin1Char('0')) + all;
    QString integer = all.left(all.size() - p.decimals);
    QString decimal = all.right(p.decimals);

    // A lone zero counts as no digit, so "###" prints 0 as "" while "0#" pads it back to "00".
    if (integer == QLatin1String("0")) integer.clear();
    if (integer.size() < p.minIntegerDigits)
        integer = QString(p.minIntegerDigits - integer.size(), QLatin1Char('0')) + integer;
    while (decimal.size() > p.minDecimals && decimal.endsWith(QLatin1Char('0'))) decimal.chop(1);

    QString out = grouped(integer, p.groups);
    // The point shows only when a decimal digit remains or the pattern requires one, so "#.#"
    // prints 2 as "2".
    if (p.decimals > 0 && (p.minDecimals > 0 || !decimal.isEmpty())) out += QLatin1Char('.') + decimal;
    // No sign is added when no digits print.
    if (negative && !out.isEmpty()) out.prepend(QLatin1Char('-'));
    return out;
}

}  // namespace rt
