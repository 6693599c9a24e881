// PageState: the page's own settings, whole, as one value. Every value the page file's "Label3" and
// "Form" records keep is a member, and so is what the page's own objects carry besides (the player's
// placeholder, the background picture, the unlock of the project password). A default-made one is the
// page an open starts from; the page writer writes from one taken of the page.
#pragma once

#include "system/picture.h"
#include "toolkit/colors.h"

#include <QString>

namespace plendra {

class App;

struct PageState
{
    // A place and size in twips.
    struct Box
    {
        float left = 0, top = 0, width = 0, height = 0;
        friend bool operator==(const Box &, const Box &) = default;
    };

    // "Form": the page's title and the value kept beside it, colour, size, window mode, the player's
    // movie-end actions with the project password, the start-up movie, the title-bar mode and the
    // number carried with it.
    QString caption;
    QString captionExtra;
    OleColor backColor = systemColor(SysButtonFace);
    // A page of 640 x 480 pixels where its file gives no size.
    float width = 9600;
    float height = 7200;
    QString windowMode = QStringLiteral("0");
    QString movieEndActions;
    QString password;
    QString startMovie = QStringLiteral("0");
    QString titleBarMode = QStringLiteral("1");
    int drawWidth = 1;
    // "Label3": the page-load actions, the player bar, the comment's place, size, colour and font size.
    QString loadActions;
    QString playerBar = QStringLiteral("&H00E18C2F&");
    Box comment;
    OleColor commentColor = systemColor(SysButtonText);
    double commentFontSize = 8.25;
    // Both records: the graphic text's and the player's place and size.
    Box graphic;
    Box player;
    // The page's own objects besides: where a page read parks the player's place until the "Form"
    // record, the background picture, and whether the project password was given ("0": not yet).
    Box playerPlace;
    Picture picture;
    QString unlocked = QStringLiteral("0");

    // The window-mode boxes of the properties panel, as the page's window mode `Text1` says.
    static void showWindowMode(App &app);
};

} // namespace plendra
