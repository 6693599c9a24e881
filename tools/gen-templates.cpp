// Writes the sample templates: gen-templates SMP makes one project folder per template under SMP,
// each built on the designer's own page and saved with its own save, and beside each folder a
// preview of its first page, "<folder>.png", at the size of the start screen's template buttons.
// Runs under the offscreen platform; nothing is asked and no setting is stored.
#include "templates/catalogue.h"

#include "app/app.h"
#include "designer/form1.h"
#include "system/quietservices.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPixmap>
#include <cstdio>

using namespace plendra;

namespace {

int g_prompts = 0; // messages the designer wanted to show: each one is a fault of a template

class QuietPrompts final : public Prompts
{
public:
    MsgResult message(const QString &text, MsgButtons, MsgIcon, const QString &) override
    {
        ++g_prompts;
        std::fprintf(stderr, "gen-templates: the designer said: %s\n", qPrintable(text));
        return MsgResult::OK;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

class MemorySettings final : public SettingsStore
{
public:
    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &defaultValue) const override
    {
        // No tip of the day over the pages being drawn.
        if (app == QLatin1String("Vantor") && key == QLatin1String("show"))
            return QStringLiteral("0");
        return m_values.value(app + '/' + section + '/' + key, defaultValue);
    }
    void setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value) override
    {
        m_values.insert(app + '/' + section + '/' + key, value);
    }
    void remove(const QString &app, const QString &section, const QString &key) override
    {
        m_values.remove(app + '/' + section + '/' + key);
    }

private:
    QMap<QString, QString> m_values;
};

Services quietServices(const QString &programFolder)
{
    Services s = quiet::services(programFolder);
    s.prompts = std::make_unique<QuietPrompts>();
    s.settings = std::make_unique<MemorySettings>();
    return s;
}

// Every page read back and saved again, so each file is what the designer itself writes for it.
int resave(Form1 &form)
{
    int pages = 0;
    for (int n = 1; QFileInfo::exists(form.Pat.text() + QStringLiteral("/Data/sys%1 .esr").arg(n)); ++n) {
        form.page.assign(QString::number(n));
        form.LoadOpen();
        if (!form.Save())
            return -1;
        pages = n;
    }
    return pages;
}

bool writePreview(Form1 &form, const QString &path)
{
    form.page.assign(QStringLiteral("1"));
    form.LoadOpen();
    form.resize(twipsToPixelSize(form.Width()), twipsToPixelSize(form.Height()));
    const QPixmap page = form.grab(QRect(QPoint(0, 0), form.size()));
    // The start screen's buttons are 1575 by 1215 twips; the picture leaves room for their edge.
    const QPixmap preview = page.scaled(QSize(twipsToPixelSize(1575) - 8, twipsToPixelSize(1215) - 8),
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The start screen's shape takes pure magenta as its see-through key: no preview pixel may be it.
    QImage image = preview.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffffu) == 0xff00ffu)
                image.setPixel(x, y, qRgb(0xfe, 0x00, 0xfe));
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-templates SMP\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QString smp = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    App app(quietServices(QDir(smp).absoluteFilePath(QStringLiteral(".."))));
    Form1 &form = app.form1();
    form.showDesigner();

    std::vector<templates::Template> all = templates::menuTemplates();
    for (const templates::Template &t : templates::mediaTemplates())
        all.push_back(t);
    int failures = 0;
    for (const templates::Template &t : all) {
        const QString folder = smp + QLatin1Char('/') + QString::fromLatin1(t.folder);
        QDir(folder).removeRecursively();
        templates::PageBuilder builder(app, folder);
        t.build(builder);
        const int prompts = g_prompts;
        const bool saved = builder.ok() && resave(form) > 0;
        if (!saved || g_prompts != prompts ||
            !writePreview(form,
                          smp + QLatin1Char('/') + QString::fromLatin1(t.folder) + QStringLiteral(".png"))) {
            std::fprintf(stderr, "gen-templates: the template \"%s\" failed\n", t.folder);
            ++failures;
        }
    }
    if (all.size() != 23 || g_prompts != 0)
        ++failures;
    return failures == 0 ? 0 : 1;
}
