// How the writers spell the values that page records carry inside text fields, and the shared
// steps of the records: the object's place and size, the font style code.
#pragma once

#include "pagefile/recordfields.h"
#include "system/seqwriter.h"
#include "toolkit/colors.h"

#include <QString>

namespace plendra {

class PageContext;

class Control;
class SharedFont;

// A font size as the records keep it: the nearest whole point, a half going to the even neighbour
// (9.75 gives 10, 10.5 gives 10, 13.5 gives 14).
int wholePointsValue(double points);
// A flag inside a text field: "True" or "False".
QStringView booleanText(bool on);

// 1 regular, 2 italic, 3 bold, 4 bold italic.
int fontStyleCode(bool bold, bool italic);
// Sets bold and then italic for the codes "1" to "4", compared as text; false for any other text.
bool applyFontStyleCode(const QString &code, SharedFont &font);

// A position or size in twips as a control takes it from a record: any finite place, any finite size
// that is not negative (a control refuses a negative size).
std::optional<float> positionField(const RecordFields &record, int field);
std::optional<float> sizeField(const RecordFields &record, int field);
// A font size as a font takes it: above 0 and at most 2048 points.
std::optional<float> fontPoints(const std::optional<QString> &text);

// Fields 4 to 7 of an object record: Left, Top, Height, Width.
void writePlace(SeqWriter &writer, const Control &control);

// The usual first steps of an object record: Left and Top from fields 4 and 5, visible (through the
// page, which may show it later with the others), then Height and Width from fields 6 and 7.
void readPosition(Control &control, const RecordFields &record);
void readSize(Control &control, const RecordFields &record);
void readPlace(const PageContext &page, Control &control, const RecordFields &record);

} // namespace plendra
