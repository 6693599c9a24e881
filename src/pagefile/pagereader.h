// Rebuilds page objects and page settings from the records of a page file. Records are handled by
// their tag alone, in any order and with any gaps between indexes; an unknown tag (the wizard's
// "text") is read and ignored; a step that fails leaves its one property as it was.
#pragma once

#include "pagefile/pagecontext.h"
#include "pagefile/recordfields.h"

#include <QByteArray>

namespace plendra {

class PageReader
{
public:
    explicit PageReader(const PageContext &page) : m_page(page) {}

    // Reads every record of a page file's content.
    void read(const QByteArray &bytes) const;
    // The record is the reader's: a long field may be taken out of it rather than copied.
    void readRecord(RecordFields record) const;

    // One of the eighteen tags the writer emits.
    static bool knowsTag(const QString &tag);
    // Whether the content can be a page file: text without NUL bytes in which some record has a tag
    // the reader knows or the wizard's "text" record; an empty file is an empty page.
    static bool looksLikePageFile(const QByteArray &bytes);
    enum class Outcome { Read, NotAPage, TooManyObjects };
    // Reads every record when the content can be a page file of no more than `kMostPageObjects`
    // objects, as the two calls above would: the objects are counted by the records' tags first, then
    // the records are read one by one, so a load holds little beyond the file's bytes and its objects.
    // Nothing is read from a page of more objects.
    Outcome readPage(const QByteArray &bytes) const;

private:
    PageContext m_page;
};

} // namespace plendra
