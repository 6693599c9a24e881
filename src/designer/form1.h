// Form1: the page canvas. It is the page being edited, the page objects' control arrays, and the
// designer's shared state in hidden boxes that other windows write (the command mailbox `t` above all).
#pragma once

#include "controls/gradientlabel.h"
#include "controls/linklabel.h"
#include "controls/scroll.h"
#include "controls/shapedbutton.h"
#include "controls/shaper.h"
#include "controls/stylebutton.h"
#include "designer/crect.h"
#include "designer/pagestate.h"
#include "system/folderboundary.h"
#include "toolkit/control.h"
#include "toolkit/controlarray.h"
#include "toolkit/filelistbox.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/richtextbox.h"
#include "toolkit/shape.h"
#include "toolkit/textbox.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QMenu;

namespace plendra {

class App;
class DragOverlay;
class ObjectStack;
class OpenProject;
class PageFile;
class SelectionSteps;
class UserControl1;

class Form1 : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit Form1(App &app, QWidget *parent = nullptr);
    ~Form1() override;

    // The designer's state boxes.
    HiddenBox t{QStringLiteral("t"), QStringLiteral("0")};
    HiddenBox Pat{QStringLiteral("Pat")};
    HiddenBox page{QStringLiteral("page"), QStringLiteral("1")};
    HiddenBox maxp{QStringLiteral("maxp"), QStringLiteral("0")};
    HiddenBox copy_id{QStringLiteral("copy_id")};
    HiddenBox tagg{QStringLiteral("tagg")}, lb{QStringLiteral("lb")}, txtt{QStringLiteral("txtt")},
        picc{QStringLiteral("picc")}, gaf{QStringLiteral("gaf")}, tnk{QStringLiteral("tnk")},
        fle{QStringLiteral("fle")}, opt{QStringLiteral("opt")}, rtf{QStringLiteral("rtf")},
        fas{QStringLiteral("fas")}, webt{QStringLiteral("webt")}, tme{QStringLiteral("tme")},
        sc_rol{QStringLiteral("sc_rol")}, shpe{QStringLiteral("shpe")}, Text7{QStringLiteral("Text7")},
        gin{QStringLiteral("gin")};
    HiddenBox img{QStringLiteral("img"), QStringLiteral("2")};
    HiddenBox Text1{QStringLiteral("Text1"), QStringLiteral("0")};
    HiddenBox Text2{QStringLiteral("Text2"), QStringLiteral("1")};
    HiddenBox Text6{QStringLiteral("Text6"), QStringLiteral("&H00E18C2F&")};
    HiddenBox Text8{QStringLiteral("Text8"), QStringLiteral("0")};
    HiddenBox v{QStringLiteral("v"), QStringLiteral("0")};
    HiddenBox pas{QStringLiteral("pas")};
    HiddenBox chb{QStringLiteral("chb"), QStringLiteral("0")};
    HiddenBox Text4{QStringLiteral("Text4")};
    HiddenBox Text5{QStringLiteral("Text5")};
    HiddenBox n{QStringLiteral("n")}; // the number of objects the objects list shows

    // Page objects; element 0 of each array is the hidden template.
    ControlArray<StyleButton> Command1;
    ControlArray<Label> Label1;
    ControlArray<TextBox> txt;
    ControlArray<Image> pic;
    ControlArray<PictureBox> gif;
    ControlArray<PictureBox> Picture2;
    ControlArray<PictureBox> web;
    ControlArray<PictureBox> Picture3;
    ControlArray<RichTextBox> rt;
    ControlArray<FileListBox> File;
    ControlArray<OptionButton> o;
    ControlArray<LinkLabel> lnk;
    ControlArray<Scroll> Scroll1;
    ControlArray<Shaper> Shaper1;
    ControlArray<ShapedButton> imageover;
    ControlArray<GradientLabel> GradientLabel1;

    // Single controls of the page.
    Label *Label3;
    MediaPlayer *mb;
    Label *Label2;
    Image *gr;
    Label *f;
    Shape *Shape1;
    QCheckBox *Check1;
    UserControl1 *Resizer;
    ControlArray<PictureBox> picHandle;
    FileListBox *File1;

    // The command mailbox's dispatcher and the small handlers of the other state boxes.
    void t_Change();
    void copy_id_Change();
    void img_Change();
    void Text2_Change();
    void Text8_Change();
    void Text4_Change();
    void Pat_Change();

    // Adds a flat button to the page (the main window's flat-button items).
    void addFlatButton();

    // Opens the project at `folder` (a path the user gave), as the next one does.
    void openProject(const QString &folder);
    // The one open of another project, `folder` held open already (a project made is handed on open):
    // first its folder and its pages are read; only once they are does anything change, and then all of
    // it, on a clean start: no unlock carried over from the last project, page 1, the start values of
    // what a page file may leave unset, nothing selected, the resizer parked, the lists, the lock and the
    // project held, and `Pat` shows `shown`. The previous project's page is neither saved nor loaded.
    // Its data folder is decided here, once (datafolder.h): the one reached `through`, when the project
    // was reached through one. Refused, nothing changes: the page shown stays the one edited, and is
    // saved into its own project. What the open came to is also lastOpenStatus().
    Status openProject(std::shared_ptr<const FolderBoundary> folder, QString shown,
                       const std::optional<FolderBoundary::Identity> &through = std::nullopt);
    // Shows the page and the main window around it.
    void showDesigner();
    // The open project: the folder held open since the open that made it the project, wherever it has
    // moved (see FolderBoundary); `Pat` only shows where it was opened. With none open there is none,
    // and everything in it fails.
    const FolderBoundary &project() const;
    // The same, shared: a holder across a dialog keeps the folder it took, though another project
    // opens meanwhile.
    std::shared_ptr<const FolderBoundary> sharedProject() const;
    // Whether a project is open.
    bool hasProject() const;
    // Points the hidden page list `File1` at the project's data folder, read through the project: the
    // number of page files it lists is the page count. Errors: the project's (no data folder, a link
    // that leads out, the project folder deleted, with its reason); the list stays as it was.
    Status listPages();

    // The one end of a selection, for whatever takes the selected object's page away (a page switch,
    // an open) and for menu-bar mode: no handles, no outline, no resizer, `copy_id` and the index boxes
    // empty, and the panel on the page's properties, or on the menu bar's actions.
    enum class SelectionEnd { Page, MenuBar };
    void endSelection(SelectionEnd to = SelectionEnd::Page);
    // No sizing handle left shown or bound to an object: a drag under way is dropped, the resizer parked.
    void dropHandles();
    // Selects an object of the page as a press on it does, with its handles, but starts no drag (the
    // objects list). An object that is not on the page selects nothing.
    void selectObject(const QString &kindCode, int index);

    // Told the name of each command the dispatcher runs, before it runs (for tests and tracing).
    std::function<void(const QString &)> commandObserver;

    // The page's own settings that the page file keeps: project name, page colour, background
    // picture, and a whole number carried with the title-bar mode.
    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    const plendra::Picture &Picture() const { return m_picture; }
    void setPicture(const plendra::Picture &picture);
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width) { m_drawWidth = width; }
    // All of the page's own settings at once (pagestate.h): taken for the page writer, and given whole
    // where the page starts anew, the properties panel's title and window mode following.
    PageState pageState() const;
    void setPageState(const PageState &state);

    // The page file (src/pagefile): Save writes the page shown to the file of the number in `page`
    // and says whether it did; LoadOpen rebuilds the page from that file; Picpath loads a picture
    // element's own picture file (`Path` is not used).
    Status Save();
    void LoadOpen();
    void Picpath(Image &pic, const QString &Path);
    // What the last save through the command box (code 3) came to.
    const Status &lastSaveStatus() const { return m_lastSave; }
    // Counts the pages loaded and the projects opened: a window that holds on to an object of the page
    // can tell that the page it was on has gone.
    quint64 pageLoads() const { return m_pageLoads; }

    // Commands run by the dispatcher; each belongs to its own part of the program.
    void DuplicateObject();
    void Command8_Click();
    void Command2_Click();
    void Command7_Click();
    void Command10_Click();
    void Command5_Click();
    void Command20_Click();
    void ActiveButton1_Click();
    void ActiveButton15_Click();
    void ActiveButton13_Click();
    void ActiveButton14_Click();
    void Command6_Click();
    void Command9_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command21_Click();
    void Command15_Click();
    void Command18_Click();
    void Command16_Click();
    void Command17_Click();
    void Command19_Click();
    void Command22_Click();
    void Command23_Click();
    // Adds a button as Command2_Click does, in the flat style and with the template's text colours.
    void AddFlatButton();

    // Drag and size. BeginDrag starts a move drag of a control on this window from a press of `button`
    // at the screen position `screenPos`.
    void BeginDrag(Control *ctl, int button, QPoint screenPos);
    void ShowHandles(bool bShowHandles);
    void picHandle_MouseDown(int index, int button);
    void Form_MouseMove(int button, int shift, float x, float y, QPoint screenPos);
    void Form_MouseUp(int button, int shift, float x, float y, QPoint screenPos);
    void Form_KeyDown(int keyCode, int shift);
    void Resizer_MouseDown(int button, int shift, float x, float y);

    int dragState() const { return m_dragState; }
    Control *dragControl() const;
    const CRect &dragRect() const { return m_dragRect; }
    // The outlines now shown on the page, in screen pixels (for the overlay and tests).
    const QList<QRect> &outlines() const;

    // Selection of page objects (form1select*.cpp). `cominx` is never assigned: its DragMode writes
    // land on each array's template.
    qint16 cominx = 0;
    void FRAMES();
    void actioc(const QString &StringToExe);
    SelectionSteps &selectionSteps() { return *m_selectionSteps; }
    // The page's objects as one stack: their stacking, Tab order, the object at a point.
    ObjectStack &objectStack() const;
    // True while a web view's selection shows its settings in the panel: the panel's option and
    // address-bar commands then leave the view as it is.
    bool fillingWebView() const { return m_fillingWebView; }

    void Command1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Command1_Click(int Index);
    void Command1_MouseOver(int Index);
    void Label1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Label1_Click(int Index);
    void Label1_DblClick(int Index);
    void txt_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void txt_Click(int Index);
    void txt_DblClick(int Index);
    void txt_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void o_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void lnk_Click(int Index);
    void pic_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void pic_Click(int Index);
    void pic_DblClick(int Index);
    void pic_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void gif_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void gif_DblClick(int Index);
    void gif_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void imageover_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void imageover_DblClick(int Index);
    void Picture2_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Picture2_Click(int Index);
    void Picture2_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void web_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void web_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void rt_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void File_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void File_Click(int Index);
    void Picture3_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Picture3_Resize(int Index);
    void Scroll1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Scroll1_DblClick(int Index);
    void Shaper1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Shaper1_DblClick(int Index);
    void GradientLabel1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void GradientLabel1_DblClick(int Index);
    void Label3_MouseDown(int Button, int Shift, float X, float Y);
    void mb_MouseDown(int Button, int Shift, float X, float Y);

    // Page lifecycle (form1pages.cpp). Form_Load runs once App holds the window: it fills the panel's
    // page list, and the panel's own load reads this window back.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void page_Change();
    // A request to close the page: asks whether to save, then ends the program or stays.
    void Form_QueryUnload();
    // What the last open through `Pat` came to (a box write returns nothing): the start screen reports it.
    const Status &lastOpenStatus() const { return m_lastOpen; }
    // Whether the page may be left after its save came to `saved`: a failed save tells why and asks.
    // A page held back as unreadable and not changed since its load has nothing to lose: nothing is asked.
    bool mayLeavePage(const Status &saved);
    // The mover/resizer bound to the page itself and hidden.
    void parkResizer();

    // Input on the bare page, the dot grid and the graphic comment (form1pageinput.cpp).
    void Form_MouseDown(int Button, int Shift, float X, float Y);
    void Form_Click();
    void f_MouseDown(int Button, int Shift, float X, float Y);
    void f_Click();
    void f_MouseMove(int Button, int Shift, float X, float Y);
    void gr_MouseDown(int Button, int Shift, float X, float Y);
    // Shows the main window's "Object" menu as a pop-up at a screen point and returns once it closes
    // (a chosen item's command has run by then). Tests replace it to pick an item.
    std::function<void(QMenu &menu, QPoint screenPos)> popupMenu;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void twipsGeometryChanged() override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPage();
    void stackObjects();
    QString readerNameOf(const QWidget &widget) const;
    void runCommand(const QString &name, void (Form1::*command)());
    void wireBoxes();
    void DrawDragRect();
    void endDrag();
    // Ends a drag under way with nothing moved or sized: the page's window was blocked by a modal window,
    // which takes the release that would have ended it.
    void cancelDrag();
    // Hides the handles and paints at once where they stood (see form1drag.cpp).
    void hideHandlesAndRepaint();
    QRect pointerBounds() const;
    void setStatusPanel(int panel, const QString &text);
    void saveFromMailbox();
    // Selection helpers (form1select.cpp).
    void wireSelection();
    bool editMode() const;
    // The one way a selection shows: the object's own handles and no other object's, its drag started
    // from the press (or, selecting without a press, the handles placed round it).
    void beginDragAt(Control &object, int button, float x, float y);
    void bindResizer(Control &object);
    void releaseHandles();
    // Empties the selection and takes its marks off the page; the panel is the caller's.
    void clearSelection();
    void showPageInPanel();
    // A click on the page or its frame: no object is dragged on, and the panel shows the page's settings.
    void releaseDragModes();
    void showPageSettings();
    QPoint pressPoint(Control &object, float x, float y) const;
    void setPanelCaption(const QString &caption);
    PageFile &pageFile();
    // A digest of the writer's bytes for the page shown.
    QByteArray pageDigest();

    App &m_app;
    DragOverlay *m_overlay;
    QPointer<QWidget> m_dragWidget;
    Control *m_dragControl = nullptr;
    int m_dragState = 0;
    int m_dragHandle = 0;
    int m_dragButton = 0;
    CRect m_dragRect;
    QPoint m_dragGrabOffset;
    std::unique_ptr<PageFile> m_pageFile;
    Status m_lastSave;
    // The save failure last written to the status bar: a save that goes well takes it back.
    QString m_saveFailureText;
    // For a page held back as unreadable, a digest of what the writer would have written right after
    // its load.
    QByteArray m_heldBackDigest;
    quint64 m_pageLoads = 0;
    QString m_caption;
    OleColor m_backColor = systemColor(SysButtonFace);
    plendra::Picture m_picture;
    int m_drawWidth = 1;
    std::unique_ptr<SelectionSteps> m_selectionSteps;
    ObjectStack *m_stack = nullptr; // a child of the page
    bool m_fillingWebView = false;
    Status m_lastOpen;
    bool m_pagePress = false;   // a left press on the bare page, awaiting its release (Form_Click)
    bool m_syncingSize = false; // the page's twips follow a size the user gave its frame
    bool m_selectingWithoutPress = false;
    // The press being delivered inside the page: where it was on the screen, and the widget it went to.
    QPointer<QWidget> m_pressTarget;
    QPoint m_pressGlobal;
    void wirePageInput();
    void showObjectMenu();
    bool previewPageKey(QObject *watched, QKeyEvent *event);
    void showProjectIcon();
    // The pages of `folder` listed in `File1`; the list stays as it was when they cannot be.
    Status listPagesOf(const std::shared_ptr<const FolderBoundary> &folder);
    std::unique_ptr<OpenProject> m_project;
    QString m_projectShown;        // what `Pat` shows for the project open
    bool m_showingProject = false; // `Pat` written by an open to show its project: no open of its own
};

} // namespace plendra
