/*
 * Converts between the variants in a PropertyBag and the typed values the controls use. Each
 * reader checks that the stored variant converts, and the numeric ones also check the range where
 * it matters, before falling back on a default. Fonts are cloned in both directions, so a control
 * and its store do not share one object. The functions keep no state of their own.
 */
#include "controls/storedvalues.h"

#include <cmath>
#include <limits>

namespace plendra::stored {

int readInt(const PropertyBag &bag, const QString &key, int defaultValue)
{
    bool ok = false;
    const int v = bag.read(key, defaultValue).toInt(&ok);
    return ok ? v : defaultValue;
}

// Reads a full int and checks the range before narrowing: 40000 cast straight to 16 bits would
// typically come out as -25536, while here it gives the default.
qint16 readShort(const PropertyBag &bag, const QString &key, qint16 defaultValue)
{
    bool ok = false;
    const int v = bag.read(key, defaultValue).toInt(&ok);
    if (!ok || v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return defaultValue;
    return qint16(v);
}

float readSingle(const PropertyBag &bag, const QString &key, float defaultValue)
{
    bool ok = false;
    const float v = bag.read(key, defaultValue).toFloat(&ok);
    // Infinity and NaN can convert without an error, so the ok flag alone would let them through.
    return ok && std::isfinite(v) ? v : defaultValue;
}

bool readBool(const PropertyBag &bag, const QString &key, bool defaultValue)
{
    const QVariant v = bag.read(key, defaultValue);
    return v.canConvert<bool>() ? v.toBool() : defaultValue;
}

OleColor readColor(const PropertyBag &bag, const QString &key, OleColor defaultValue)
{
    const QVariant v = bag.read(key, defaultValue);
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // Colours may come back in their signed file form (&H8000000F as -2147483633).
    if (!ok || n < std::numeric_limits<qint32>::min() || n > qlonglong(std::numeric_limits<quint32>::max()))
        return defaultValue;
    // The cast wraps modulo 2^32, so -2147483633 becomes 2147483663, which is &H8000000F again.
    return OleColor(quint32(n));
}

QString readString(const PropertyBag &bag, const QString &key, const QString &defaultValue)
{
    const QVariant v = bag.read(key, defaultValue);
    return v.canConvert<QString>() ? v.toString() : defaultValue;
}

// The result is not null as long as clone and makeFont deliver: an absent key, a wrong type and a
// stored null reference all end at the last line.
FontRef readFont(const PropertyBag &bag, const QString &key, const FontRef &defaultFont)
{
    const QVariant v = bag.read(key);
    if (v.canConvert<FontRef>()) {
        const FontRef f = v.value<FontRef>();
        if (f)
            return f->clone();
    }
    return defaultFont ? defaultFont->clone() : makeFont();
}

Picture readPicture(const PropertyBag &bag, const QString &key)
{
    const QVariant v = bag.read(key);
    return v.canConvert<Picture>() ? v.value<Picture>() : Picture();
}

void writeColor(PropertyBag &bag, const QString &key, OleColor value, OleColor defaultValue)
{
    bag.write(key, QVariant::fromValue<quint32>(value), QVariant::fromValue<quint32>(defaultValue));
}

void writeFont(PropertyBag &bag, const QString &key, const FontRef &font, const FontRef &defaultFont)
{
    if (!font || (defaultFont && sameFontSettings(*font, *defaultFont))) {
        // Removing the key also clears a font from an earlier write, which would otherwise be read
        // back in place of the default.
        bag.remove(key);
        return;
    }
    bag.write(key, QVariant::fromValue(font->clone()));
}

void writePicture(PropertyBag &bag, const QString &key, const Picture &picture)
{
    if (picture.isNull())
        bag.remove(key);
    else
        bag.write(key, QVariant::fromValue(picture));
}

// writeFont drops a font that compares equal here, so a setting missing from this comparison would
// be lost on saving when it is the only difference.
bool sameFontSettings(const SharedFont &a, const SharedFont &b)
{
    return a.name() == b.name() && a.size() == b.size() && a.bold() == b.bold() && a.italic() == b.italic() &&
           a.underline() == b.underline() && a.strikethrough() == b.strikethrough() &&
           a.charset() == b.charset();
}

} // namespace plendra::stored
