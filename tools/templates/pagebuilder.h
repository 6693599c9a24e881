// Builds the pages of one sample project on the designer's own page: objects are added through the
// designer's command box as the user adds them, given their settings, and the page is saved with
// the designer's own save, so every page file is one the designer wrote.
#pragma once

#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/shaper.h"
#include "controls/stylebutton.h"
#include "toolkit/colors.h"
#include "toolkit/controlarray.h"
#include "toolkit/filelistbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/richtextbox.h"
#include "toolkit/textbox.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <vector>

namespace plendra {
class App;
class Form1;
} // namespace plendra

namespace templates {

using plendra::OleColor;

// The page's own settings.
struct Page
{
    QString caption;
    int width = 6225; // twips
    int height = 4560;
    OleColor back = 0x00FFFFFFu;
    QString windowMode = QStringLiteral("0");
    QString titleBar = QStringLiteral("1");
    QString actions;   // run when the page is shown
    QImage background; // saved as the page's bg<n>.bmp; none when null
};

// One action entry, and entries joined into a list.
QString action(const QString &code, const QString &parameter = QString());
QString actions(const QStringList &entries);

class PageBuilder
{
public:
    PageBuilder(plendra::App &app, const QString &projectFolder);

    QString projectFolder() const { return m_project; }
    // A path under the Data folder.
    QString data(const QString &name) const;
    // False once anything failed to be made or written.
    bool ok() const { return m_ok; }
    void fail(const QString &what);

    // Starts page n with its settings on an empty page; end() saves it.
    void begin(int number, const Page &page);
    void end();
    int page() const { return m_page; }

    // Objects; places and sizes in twips.
    plendra::StyleButton &button(QRect place, const QString &caption, const QString &actions, int type = 3);
    plendra::Label &label(QRect place, const QString &caption, OleColor colour, double size = 9.75,
                          bool bold = false, int alignment = 0);
    plendra::Label &hotSpot(QRect place, const QString &actions);
    plendra::TextBox &textBox(QRect place, const QString &text, const QString &actions);
    plendra::Image &picture(QPoint at, const QImage &image, const QString &actions);
    plendra::PictureBox &animation(QPoint at, const QList<QImage> &frames, const QString &actions);
    plendra::PictureBox &flashMovie(QRect place, const QString &file);
    plendra::PictureBox &webView(QRect place, const QString &mode, const QString &target);
    plendra::RichTextBox &richText(QRect place, const QString &file);
    plendra::FileListBox &fileList(QRect place, const QString &folder, const QString &pattern);
    plendra::OptionButton &option(QRect place, const QString &caption, const QString &actions);
    plendra::PictureBox &timer(QPoint at, int milliseconds, const QString &actions);
    plendra::LinkLabel &link(QRect place, const QString &caption, const QString &actions);
    plendra::Scroll &scrollText(QRect place, const QString &caption, OleColor back, OleColor fore);
    plendra::Shaper &shape(QRect place, int kind, OleColor fill, OleColor border, const QString &actions);
    plendra::ShapedButton &pictureButton(QPoint at, const QImage &normal, const QImage &over,
                                         const QImage &down, const QString &actions);
    plendra::GradientLabel &gradientLabel(QRect place, const QString &caption, OleColor from, OleColor to,
                                          const QString &actions);
    // The comment label and the media player every page has: placed, or moved off the page.
    void comment(QRect place);
    void player(QRect place, const QString &endActions = QString());

    // Writes a file of the project, relative to it ("Data/x.txt").
    void file(const QString &relative, const QByteArray &bytes);
    void bitmap(const QString &relative, const QImage &image);
    void tune(const QString &relative, const std::vector<std::pair<double, double>> &notes);

private:
    template <class T> T &add(const char *code, plendra::ControlArray<T> &array, QRect place);
    QString objectFile(int index, const QString &suffix, const QString &extension = QStringLiteral(".pic"));

    plendra::App &m_app;
    plendra::Form1 &m_form;
    QString m_project;
    int m_page = 1;
    QImage m_background;
    bool m_ok = true;
};

} // namespace templates
