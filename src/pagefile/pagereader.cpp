#include "pagefile/pagereader.h"

#include "pagefile/buttonrecords.h"
#include "pagefile/linkshaperecords.h"
#include "pagefile/pagebound.h"
#include "pagefile/pagerecords.h"
#include "pagefile/textrecords.h"
#include "pagefile/viewrecords.h"
#include "system/fieldreader.h"

#include <QHash>

namespace plendra {

namespace {

using ReadRecord = void (*)(const PageContext &, RecordFields &);

const QHash<QString, ReadRecord> &readers()
{
    static const QHash<QString, ReadRecord> table = {
        {QStringLiteral("obj1"), &ButtonRecords::readButton},
        {QStringLiteral("obj2"), &TextRecords::readLabel},
        {QStringLiteral("txt"), &TextRecords::readTextBox},
        {QStringLiteral("picture2"), &ViewRecords::readFlashMovie},
        {QStringLiteral("Image"), &ViewRecords::readPicture},
        {QStringLiteral("file"), &ViewRecords::readFileList},
        {QStringLiteral("lnk"), &LinkShapeRecords::readLinkLabel},
        {QStringLiteral("rt"), &ViewRecords::readRichText},
        {QStringLiteral("web"), &ViewRecords::readWebView},
        {QStringLiteral("picture3"), &ViewRecords::readTimer},
        {QStringLiteral("gif"), &LinkShapeRecords::readAnimatedPicture},
        {QStringLiteral("opt"), &TextRecords::readOptionButton},
        {QStringLiteral("Scroll1"), &LinkShapeRecords::readScroll},
        {QStringLiteral("Shaper1"), &LinkShapeRecords::readShape},
        {QStringLiteral("imageover"), &ButtonRecords::readPictureButton},
        {QStringLiteral("GradientLabel1"), &ButtonRecords::readGradientLabel},
        {QStringLiteral("Label3"), &PageRecords::readLabel3},
        {QStringLiteral("Form"), &PageRecords::readForm},
    };
    return table;
}

} // namespace

bool PageReader::knowsTag(const QString &tag)
{
    return readers().contains(tag);
}

bool PageReader::looksLikePageFile(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    FieldReader reader(bytes);
    if (reader.atEnd())
        return true;
    while (const auto record = reader.readRecord(14)) {
        const QString tag = record->value(0);
        if (knowsTag(tag) || tag == QLatin1String("text"))
            return true;
    }
    return false;
}

PageReader::Outcome PageReader::readPage(const QByteArray &bytes) const
{
    if (bytes.contains('\0'))
        return Outcome::NotAPage;
    // The objects are counted first, by the records' tags alone: a page past the bound is refused before
    // any object is made, and a file of millions of empty records is not held as millions of lists.
    FieldReader counter(bytes);
    bool page = counter.atEnd();
    qsizetype objects = 0;
    while (const std::optional<QString> tag = counter.readTag(14)) {
        page = page || knowsTag(*tag) || *tag == QLatin1String("text");
        // The writer writes one record for each object and one each for the page's two settings.
        if (*tag != QLatin1String("Form") && *tag != QLatin1String("Label3") && knowsTag(*tag))
            ++objects;
    }
    if (!page)
        return Outcome::NotAPage;
    if (objects > kMostPageObjects)
        return Outcome::TooManyObjects;
    // Then each record is read and made into its object before the next is read.
    FieldReader reader(bytes);
    while (auto record = reader.readRecord(14))
        readRecord(RecordFields(std::move(*record)));
    return Outcome::Read;
}

void PageReader::read(const QByteArray &bytes) const
{
    FieldReader reader(bytes);
    while (auto record = reader.readRecord(14))
        readRecord(RecordFields(std::move(*record)));
}

void PageReader::readRecord(RecordFields record) const
{
    if (const ReadRecord read = readers().value(record.tag()))
        read(m_page, record);
}

} // namespace plendra
