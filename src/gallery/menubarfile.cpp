#include "gallery/menubarfile.h"

#include "system/fieldreader.h"
#include "system/fileops.h"
#include "system/paths.h"
#include "system/seqwriter.h"

namespace plendra {

const QString MenuBar::kDeleted = QStringLiteral("Deleted");

MenuBar::MenuBar()
{
    for (int k = 0; k < kMenus; ++k)
        menus[size_t(k)].caption = QStringLiteral("Menu%1").arg(k + 1);
}

namespace {

constexpr int kFields = 4;

QString itemTag(int menu)
{
    return QStringLiteral("menu%1").arg(menu);
}

QString captionTag(int menu)
{
    return QStringLiteral("Menu%1caption").arg(menu);
}

// The menu a tag names (1 to 6) and whether it is a caption record; 0 for any other text.
std::pair<int, bool> tagOf(const QString &field)
{
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        if (field == itemTag(k))
            return {k, false};
    }
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        if (field == captionTag(k))
            return {k, true};
    }
    return {0, false};
}

std::optional<int> itemNumber(const QString &field)
{
    if (field.isEmpty() || field.size() > 5)
        return std::nullopt;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const int number = field.toInt();
    if (number < MenuBar::kFirstNumber || number > MenuBar::kLastNumber)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<QString> MenuBarFile::path(const QString &projectFolder)
{
    if (projectFolder.isEmpty())
        return std::nullopt;
    return resolveStoredPath(projectFolder, QStringLiteral("data\\Menu.mnu"));
}

QByteArray MenuBarFile::write(const MenuBar &bar)
{
    SeqWriter w;
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        const QString tag = itemTag(k); // once a menu: formatting it per item was a third of a save
        for (const auto &[number, item] : bar.menus[size_t(k - 1)].items) {
            if (number < MenuBar::kFirstNumber || item.caption == MenuBar::kDeleted)
                continue;
            w.writeText(tag)
                .writeInteger(number)
                .writeText(item.caption)
                .writeText(item.tag)
                .endRecord();
        }
    }
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        const TopMenu &menu = bar.menus[size_t(k - 1)];
        w.writeText(captionTag(k))
            .writeText(menu.caption)
            .writeText(menu.tag)
            .writeText(menu.tag)
            .endRecord();
    }
    return w.takeBytes();
}

std::vector<MenuRecord> MenuBarFile::read(const QByteArray &bytes)
{
    std::vector<MenuRecord> records;
    FieldReader reader(bytes);
    while (const std::optional<QStringList> fields = reader.readRecord(kFields)) {
        if (fields->size() < kFields)
            continue; // cut off by the end of the file
        const auto [menu, isCaption] = tagOf(fields->at(0));
        if (menu == 0)
            continue;
        if (isCaption) {
            // The fourth field is the tag that remains.
            records.push_back(MenuCaptionRecord{menu, fields->at(1), fields->at(3)});
            continue;
        }
        if (const std::optional<int> number = itemNumber(fields->at(1)))
            records.push_back(MenuItemRecord{menu, *number, fields->at(2), fields->at(3)});
    }
    return records;
}

void MenuBarFile::apply(MenuBar &bar, const std::vector<MenuRecord> &records)
{
    for (const MenuRecord &record : records) {
        if (const auto *item = std::get_if<MenuItemRecord>(&record)) {
            MenuItem &target = bar.menus[size_t(item->menu - 1)].items[item->number];
            target.caption = item->caption;
            target.tag = item->tag;
        } else {
            const auto &caption = std::get<MenuCaptionRecord>(record);
            TopMenu &menu = bar.menus[size_t(caption.menu - 1)];
            menu.caption = caption.caption;
            menu.tag = caption.tag;
        }
    }
}

Status MenuBarFile::save(const QString &projectFolder, const MenuBar &bar)
{
    const std::optional<QString> file = path(projectFolder);
    if (!file)
        return projectFolder.isEmpty() ? errors::pathNotFound() : errors::leadsOutOfProject();
    return replaceFileContent(*file, write(bar));
}

} // namespace plendra
