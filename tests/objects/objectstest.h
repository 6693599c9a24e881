// The page canvas of a fresh App with a project folder, and helpers to run its commands as the main
// window does (through the command box `t`).
#pragma once

#include "designer/form1.h"
#include "objects/objectkind.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace plendra::test {

class ObjectsTest : public AppFixture
{
protected:
    ObjectsTest() : form(app().form1())
    {
        form.Pat.setText(projectFolder());
        form.page.setText(QStringLiteral("1"));
        app().mdiForm1().show();
        form.parentWidget()->show();
        form.show();
    }

    void command(const QString &code) { form.t.setText(code); }
    QString data(const QString &name) const { return dataFolder() + QLatin1Char('/') + name; }
    static Control *element(Form1 &f, const QString &kindCode, int index)
    {
        return objectKindByCode(kindCode)->find(f, index);
    }
    Control *element(const QString &kindCode, int index) { return element(form, kindCode, index); }

    // Saves through the command box and loads the page again from its file.
    void saveAndReload()
    {
        command(QStringLiteral("3"));
        ASSERT_TRUE(form.lastSaveStatus().ok());
        form.LoadOpen();
    }

    // A small picture file of one colour.
    static void writePicture(const QString &path, QColor colour)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "BMP"));
    }
    static QRgb centreOf(const Picture &picture)
    {
        return picture.isNull() ? 0
                                : picture.image().pixel(picture.width() / 2, picture.height() / 2) & 0xFFFFFF;
    }

    Form1 &form;
};

} // namespace plendra::test
