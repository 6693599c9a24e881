// Form30 "GradientLabel": the gradient-label dialog: caption, five colours, label type, gradient
// direction, border style and caption alignment of the selected gradient label, each written into its
// preview and then into the label at once.
#pragma once

#include "controls/gradientlabel.h"
#include "controls/stylebutton.h"
#include "toolkit/combobox.h"
#include "toolkit/commondialog.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

#include <QDialog>

namespace plendra {

class App;

class Form30 : public QDialog
{
    Q_OBJECT
public:
    explicit Form30(App &app, QWidget *parent = nullptr);

    Frame *Frame1;                                      // "Color"
    Label *Label3, *Label4, *Label5, *Label7, *Label13; // the swatches' captions
    Label *Label1;                                      // "Star": Colour1
    Label *Label2;                                      // "End": Colour2
    Label *Label6;                                      // "Caption": CaptionColour
    Label *Label14;                                     // "Caption Shadow ": TextShadowColour
    Label *Label8;                                      // "Border": ShadowColour
    Label *Label9;                                      // "Caption"
    TextBox *Text1;                                     // the caption
    StyleButton *Command1;                              // "Font Size && Name"
    Label *Label10, *Label11, *Label12, *Label15;
    ComboBox *Combo1;              // label type
    ComboBox *Combo2;              // gradient direction
    ComboBox *Combo3;              // border style
    ComboBox *Combo4;              // caption alignment
    GradientLabel *GradientLabel1; // the preview
    CommonDialog com;              // this window's colour dialog

    // Shows the label's type, gradient, border style and alignment in the lists and all its settings
    // in the preview, without writing anything back into the label.
    void showObject(const GradientLabel &label);

    void Form_Load();
    void Swatch_Click(Label &swatch, void (GradientLabel::*property)(OleColor));
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Text1_Change();
    void Command1_Click();

    // Ends the window: App drops it, so the next use makes it afresh with its design values, lists and
    // colour dialog.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes it like the close box, so it is unloaded too.
    void reject() override;

private:
    void build();

    GradientLabel *object() const;
    // The preview first, then the label.
    template <typename F> void write(F &&step);

    App &m_app;
    bool m_showing = false;
};

} // namespace plendra
