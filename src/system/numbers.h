// Numbers as the program writes and reads them in files and code boxes: the point is the decimal
// separator whatever the user's locale, and conversions follow the classic BASIC rules.
#pragma once

#include "system/result.h"

#include <QString>
#include <QStringView>

namespace plendra {

// CStr of a single: at most 7 significant digits; of a double: at most 15. No leading blank, a
// leading zero before the point ("0.5"), no point for whole values ("1545"), trailing zeros dropped.
// Exponent form is used when the decimal exponent is below -4 or at least the digit count (7 or
// 15): mantissa, "E", sign and at least two exponent digits ("1E+20", "1.5E-05", "1.234568E+07").
QString formatSingle(float value);
QString formatDouble(double value);
// formatSingle's text as Latin-1 characters written to `out`, which has room for kNumberTextSize;
// returns how many were written. For writers that build bytes, not text.
inline constexpr int kNumberTextSize = 32;
int formatSingleTo(float value, char *out);

// CInt and CLng: round halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); error 6 out of range.
Result<qint16> toInteger16(double value);
Result<qint32> toInteger32(double value);
// Int (towards minus infinity: -1.5 -> -2) and Fix (towards zero: -1.5 -> -1).
double basicInt(double value);
double basicFix(double value);

// Val: the longest numeric prefix after dropping blanks, tabs and line feeds anywhere ("1 2" is
// 12); "&H" hex and "&O" octal; anything unreadable gives 0. Never fails; a value too large for a
// double gives 0.
double val(QStringView text);

// CDbl, CSng, CInt, CLng on text: blanks around the number are allowed, junk is error 13 (Type
// mismatch), a value out of range error 6 (Overflow). Accepts a sign, digits with one point, an
// exponent ("1E3", "2.5e-3", also "D"), "&H" hex and "&O" octal. Hex and octal of up to 4 hex (6
// octal) digits are 16-bit ("&HFFFF" is -1), longer ones 32-bit; a trailing "&" makes them 32-bit
// ("&HFFFF&" is 65535).
Result<double> parseDouble(QStringView text);
Result<float> parseSingle(QStringView text);
Result<qint16> parseInteger16(QStringView text);
Result<qint32> parseInteger32(QStringView text);

// A flag field: "#TRUE#"/"#FALSE#", "True"/"False" (any case), or a number where 0 is false.
Result<bool> parseFlag(QStringView text);

} // namespace plendra
