/*
 * Works out cursor file names from the text boxes of the designer page: the selection's text is
 * looked up among four kinds, and the row found supplies the index box and the suffix, while
 * stored() puts the data folder in front of a name.
 */
#include "shell/cursorfile.h"

#include "designer/form1.h"
#include "designer/kindcodes.h"

namespace plendra::cursorfile {

QString pageName()
{
    return QStringLiteral("pagecur.ico");
}

std::optional<QString> objectName(const Form1 &page)
{
    const struct
    {
        const QString &kind;
        const HiddenBox &index;
        const char *suffix;
    } rows[] = {{kind::Button, page.tagg, "btcur"},
                {kind::PictureButton, page.Text7, "cucur"},
                {kind::Label, page.lb, "lecur"},
                {kind::Picture, page.picc, "pccur"}};
    const QString selected = page.copy_id.text();
    for (const auto &row : rows) {
        if (selected != row.kind)
            continue;
        // With page text "2", a button selected and "5" in its index box, the name is
        // "2p5btcur.ico".
        const QString name = page.page.text() + QLatin1Char('p') + row.index.text() +
                             QLatin1String(row.suffix) + QStringLiteral(".ico");
        // The boxes hold numbers; anything that could reach another folder names no cursor file.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name.startsWith(QLatin1Char('.')))
            return std::nullopt;
        return name;
    }
    return std::nullopt;
}

QString stored(const QString &name)
{
    return QStringLiteral("Data\\") + name;
}

} // namespace plendra::cursorfile
