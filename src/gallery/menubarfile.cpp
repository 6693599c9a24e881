#include "gallery/menubarfile.h"

#include "system/fieldreader.h"
#include "system/folderboundary.h"
#include "system/seqwriter.h"

namespace plendra {

const QString MenuBar::kDeleted = QStringLiteral("Deleted");

namespace {

constexpr int kFields = 4;

// Texts made once for every menu (1 to 6): copies share them, so a menu bar or a file written
// formats none of them again.
struct MenuTexts
{
    std::array<QString, MenuBar::kMenus> defaultCaption, itemTag, captionTag;
};

const MenuTexts &menuTexts()
{
    static const MenuTexts texts = [] {
        MenuTexts made;
        for (int k = 1; k <= MenuBar::kMenus; ++k) {
            made.defaultCaption[size_t(k - 1)] = QStringLiteral("Menu%1").arg(k);
            made.itemTag[size_t(k - 1)] = QStringLiteral("menu%1").arg(k);
            made.captionTag[size_t(k - 1)] = QStringLiteral("Menu%1caption").arg(k);
        }
        return made;
    }();
    return texts;
}

const QString &itemTag(int menu)
{
    return menuTexts().itemTag[size_t(menu - 1)];
}

const QString &captionTag(int menu)
{
    return menuTexts().captionTag[size_t(menu - 1)];
}

// The menu a tag names (1 to 6) and whether it is a caption record; 0 for any other text. Read in
// place rather than compared with the twelve tags formatted anew: that formatting was most of the
// time a file of many records took to read.
std::pair<int, bool> tagOf(QStringView field)
{
    const auto menuAt = [&field](qsizetype at) {
        const char16_t digit = field[at].unicode();
        return digit >= u'1' && digit < u'1' + MenuBar::kMenus ? int(digit - u'0') : 0;
    };
    if (field.size() == 5 && field.startsWith(u"menu"))
        return {menuAt(4), false};
    if (field.size() == 12 && field.startsWith(u"Menu") && field.endsWith(u"caption")) {
        const int menu = menuAt(4);
        return {menu, menu != 0};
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

MenuBar::MenuBar()
{
    for (int k = 0; k < kMenus; ++k)
        menus[size_t(k)].caption = menuTexts().defaultCaption[size_t(k)];
}

QByteArray MenuBarFile::write(const MenuBar &bar)
{
    SeqWriter w;
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        const QString &tag = itemTag(k);
        for (const auto &[number, item] : bar.menus[size_t(k - 1)].items) {
            if (number < MenuBar::kFirstNumber || item.caption == MenuBar::kDeleted)
                continue;
            w.writeText(tag).writeInteger(number).writeText(item.caption).writeText(item.tag).endRecord();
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

Status MenuBarFile::save(const FolderBoundary &project, const MenuBar &bar)
{
    // A link at the name that leads out of the project is named as such, not only as a link.
    if (const Result<QString> place = project.path(kStoredPath); !place)
        return place.error();
    return project.replaceFile(kStoredPath, write(bar));
}

} // namespace plendra
