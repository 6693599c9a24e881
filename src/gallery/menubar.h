// MenuBar: the drop-down menu bar of the finished menu as the editor holds it, six top menus with their
// numbered items, and the records of its file "data\Menu.mnu".
#pragma once

#include <QString>
#include <array>
#include <map>
#include <variant>
#include <vector>

namespace plendra {

struct MenuItem
{
    QString caption;
    QString tag; // the item's action list, kept whole
};

struct TopMenu
{
    QString caption;
    QString tag;                   // only what a file brought; the editor never sets it
    std::map<int, MenuItem> items; // by number, 2 and up
};

struct MenuBar
{
    static constexpr int kMenus = 6;
    static constexpr int kFirstNumber = 2;
    static constexpr int kLastNumber = 32767; // item numbers are 16-bit element indexes
    // Items with this exact caption stay in the editor but are never written.
    static const QString kDeleted;

    MenuBar();
    std::array<TopMenu, kMenus> menus;
};

struct MenuItemRecord
{
    int menu = 1; // 1 to 6
    int number = 0;
    QString caption;
    QString tag;
};

struct MenuCaptionRecord
{
    int menu = 1;
    QString caption;
    QString tag;
};

using MenuRecord = std::variant<MenuItemRecord, MenuCaptionRecord>;

} // namespace plendra
