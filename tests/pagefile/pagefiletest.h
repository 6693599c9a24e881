// Shared setup of the page file tests: a designer with known templates and page settings, golden
// files, picture files, and a page with one object of every kind.
#pragma once

#include "designer/form1.h"
#include "support/appfixture.h"

#include <QColor>

namespace plendra::test {

class PageFileTest : public AppFixture
{
protected:
    PageFileTest();

    Form1 &form() { return app().form1(); }

    // The golden file's bytes (tests/pagefile/golden/<name>).
    static QByteArray golden(const QString &name);
    // "<project>/Data/sys<page> .esr".
    QString pagePath(int page) const;
    QString dataPath(const QString &name) const { return dataFolder() + QLatin1Char('/') + name; }

    // Writes a page file and loads it as page `page`.
    void loadPage(const QByteArray &bytes, int page = 1);
    void loadPageText(const QString &text, int page = 1) { loadPage(text.toLatin1(), page); }
    // Saves and returns the file's bytes.
    QByteArray saveAndRead();

    // A small picture of one colour, written as a bitmap whatever the name says.
    static void writePicture(const QString &path, const QColor &color);
    static QRgb centreOf(const Picture &picture);

    // Settings of the templates that the records never read back, set so the files are known.
    void prepareTemplates();
    // The page settings of golden/empty.esr.
    void setEmptyPageSettings();
    // The objects and settings of golden/everykind.esr.
    void buildEveryKindPage();
    // The picture, folder and text files that golden/everykind.esr refers to, for page `page`.
    void writeEveryKindFiles(int page);
};

} // namespace plendra::test
