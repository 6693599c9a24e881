// The designer's page file operations: save the page shown, load a page, load a picture element's
// picture. Saving replaces the file whole through a temporary file, so a crash, a kill or a full disk
// leaves the old page or the new one. A page file that exists but cannot be read (or is a link leading
// out of the project) is reported once per load, with why, and is not saved over until a later load
// has read it.
#pragma once

#include "pagefile/pagereader.h"
#include "system/result.h"

#include <QSet>
#include <QString>

namespace plendra {

class App;
class Form1;
class Image;
class PageContext;

class PageFile
{
public:
    PageFile(Form1 &form, App &app) : m_form(form), m_app(app) {}

    // Writes the page shown to "data\sys<page> .esr" of the project folder. Errors: 76 no project or
    // data folder, 61 disk full, 75 the file cannot be written or its page could not be read.
    Status save();
    // Removes the page's objects and rebuilds the page from the file of the number in `Form1.page`.
    // A missing file is a page never saved: the page stays empty and keeps its other settings.
    void loadOpen();
    // Loads the picture element's own file; `path` is not used.
    void picpath(Image &pic, const QString &path);
    // Whether the page shown is held back: its file exists but could not be read, or leads out of the
    // project, so it is not saved over.
    bool holdsBackPage() const;
    // Removes every page object, the load's first step.
    static void removeObjects(Form1 &form);

private:
    // The page's records read onto the designer, its objects shown together at the end.
    PageReader::Outcome readObjects(const PageContext &page, const QByteArray &bytes);
    void finishLoad();
    void showMainBar();
    void tellUnreadable(const PageContext &page, const QString &path, const QString &why);
    // One word for what the page's budgets left out, if anything.
    void tellFilesNotShown(const PageContext &page);

    Form1 &m_form;
    App &m_app;
    // Page files that exist but could not be read, each as its folder and name wherever the project is:
    // not replaced until read.
    QSet<QString> m_unread;
};

} // namespace plendra
