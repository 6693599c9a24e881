// Reading and writing the custom controls' stored settings with the types each key holds: a value of
// the wrong type in a store reads as the key's default, so a damaged store never breaks a control.
#pragma once

#include "system/picture.h"
#include "toolkit/colors.h"
#include "toolkit/propertybag.h"
#include "toolkit/sharedfont.h"

namespace plendra::stored {

int readInt(const PropertyBag &bag, const QString &key, int defaultValue);
// A 16-bit field: a stored value outside -32768..32767 reads as the default.
qint16 readShort(const PropertyBag &bag, const QString &key, qint16 defaultValue);
float readSingle(const PropertyBag &bag, const QString &key, float defaultValue);
bool readBool(const PropertyBag &bag, const QString &key, bool defaultValue);
OleColor readColor(const PropertyBag &bag, const QString &key, OleColor defaultValue);
QString readString(const PropertyBag &bag, const QString &key, const QString &defaultValue);
// A fresh font object with the stored settings, or a copy of the default when the key is absent.
FontRef readFont(const PropertyBag &bag, const QString &key, const FontRef &defaultFont);
// The stored picture, or the empty picture.
Picture readPicture(const PropertyBag &bag, const QString &key);

void writeColor(PropertyBag &bag, const QString &key, OleColor value, OleColor defaultValue);
// Stores a snapshot of the font, so later changes to the control's font object leave the store alone;
// a font with the same settings as the default is left out.
void writeFont(PropertyBag &bag, const QString &key, const FontRef &font, const FontRef &defaultFont);
// The empty picture is left out.
void writePicture(PropertyBag &bag, const QString &key, const Picture &picture);

bool sameFontSettings(const SharedFont &a, const SharedFont &b);

} // namespace plendra::stored
