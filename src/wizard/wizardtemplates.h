// The design texts of the wizard's hidden template boxes: whole records or the pieces around a title,
// written into the page as they stand.
#pragma once

#include <QString>

namespace plendra::wizardtemplate {

// Banner label " Welcome" of "style2".
inline const QString t7 = QStringLiteral(
    R"("obj2",1," Welcome",-15,5610,630,7290,"",1,"",8421504,#TRUE#,"8421504**wa**0","14.25**wa**Arial Black")");
// Heads of the title label: its tag, index and the opening quote of its caption.
inline const QString t8 = QStringLiteral(R"("obj2",2,")");
inline const QString tk2 = QStringLiteral(R"("obj2",1,")");
// Tails of the title label: the closing quote of its caption and the fields after it.
inline const QString tk1 =
    QStringLiteral(R"(",-15,0,630,7290,"",1,"",8421504,#TRUE#,"16777215**wa**0","18.75**wa**Tahoma")");
inline const QString tk3 =
    QStringLiteral(R"(",75,30,270,7485,"",0,"",-2147483643,#TRUE#,"16744448**wa**0","12**wa**Arial")");
inline const QString tk4 =
    QStringLiteral(R"(",75,3585,270,7485,"",0,"",-2147483643,#FALSE#,"16744448**wa**0","8.25**wa**Arial")");
inline const QString kl5 =
    QStringLiteral(R"(",135,4905,345,9165,"",0,"",-2147483643,#TRUE#,"16744448**wa**0","12**wa**Arial")");
// Picture records, element 1 of the page's pictures.
inline const QString t9 = QStringLiteral(R"("Image",1,"pic.ico",75,795,3345,7005,#TRUE#,,,,#TRUE#,"",0)");
inline const QString p1 = QStringLiteral(R"("Image",1,"pic.ico",2610,420,4425,4950,#TRUE#,,,,#TRUE#,"",0)");
inline const QString kls = QStringLiteral(R"("Image",1,"pic.ico",150,420,4425,4950,#TRUE#,,,,#TRUE#,"",0)");
inline const QString p2 = QStringLiteral(R"("Image",1,"pic.ico",525,120,1020,2115,#TRUE#,,,,#TRUE#,"",0)");
inline const QString p3 =
    QStringLiteral(R"("Image",1,"D:\Menus\art\stairs.jpg",5910,255,2625,3405,#TRUE#,,,,#TRUE#,"",0)");
inline const QString p6 =
    QStringLiteral(R"("Image",1,"D:\Menus\art\ring.jpg",105,720,3510,7710,#TRUE#,,,,#TRUE#,"",0)");
// The fields after a link's action list in "style7".
inline const QString v = QStringLiteral(R"(,0,"",128,#TRUE#,16711680,"12**wa**Arial")");
// The "text" record, with its own line end.
inline const QString Text19 =
    QStringLiteral("\"text\",615,615,3125,590,3525,2730,2295,15782047,4980,3105,615,16744448,8.25\r\n");

} // namespace plendra::wizardtemplate
