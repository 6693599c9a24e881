#include "panel/sources/webviewsettings.h"

#include "app/app.h"
#include "designer/form1.h"
#include "objects/defaultwebaddress.h"
#include "panel/form2.h"
#include "panel/selectionguard.h"
#include "shell/form15.h"
#include "system/numbers.h"
#include "toolkit/controlevents.h"
#include "toolkit/quotedoubling.h"

namespace plendra {

namespace {
const QString kHtmlFile = QStringLiteral("0");
const QString kInternetSite = QStringLiteral("1");
const QString kFolderFiles = QStringLiteral("2");
const QString kBarShown = QStringLiteral("0");
const QString kBarHidden = QStringLiteral("1");
} // namespace

WebViewSettings::WebViewSettings(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    setObjectName(QStringLiteral("WebViewSettings"));
    connect(panel.Option2->events(), &ControlEvents::Click, this, &WebViewSettings::Option2_Click);
    connect(panel.Option3->events(), &ControlEvents::Click, this, &WebViewSettings::Option3_Click);
    connect(panel.Option4->events(), &ControlEvents::Click, this, &WebViewSettings::Option4_Click);
    connect(panel.Text32, &TextBox::Change, this, &WebViewSettings::Text32_Change);
    connect(panel.Check5->events(), &ControlEvents::Click, this, &WebViewSettings::Check5_Click);
}

PictureBox *WebViewSettings::selectedView() const
{
    Form1 &page = m_app.form1();
    if (!objectSelected(page))
        return nullptr;
    const Result<qint16> index = parseInteger16(page.webt.text());
    return index ? page.web.find(index.value()) : nullptr;
}

bool WebViewSettings::filling() const
{
    return m_app.form1().fillingWebView();
}

// The mode becomes "html file" only once a page file is chosen in Combo13.
void WebViewSettings::Option2_Click()
{
    if (filling() || !selectedView())
        return;
    if (m_panel.Option2->Value()) {
        m_panel.Combo13->setVisible(true);
        m_panel.Text32->setVisible(false);
    }
    m_panel.webres();
}

// The view takes the default address in internet-site mode, also when the box shows that address
// already and so raises no change of its own.
void WebViewSettings::Option3_Click()
{
    if (filling() || !selectedView())
        return;
    m_panel.webres();
    m_panel.Text32->setText(defaultWebViewAddress());
    storeAddress();
    if (m_panel.Option3->Value()) {
        m_panel.Combo13->setVisible(false);
        m_panel.Text32->setVisible(true);
    }
}

// The mode is "folder" at once; the chooser's OK later writes the folder into the view's Tag.
void WebViewSettings::Option4_Click()
{
    if (filling())
        return;
    PictureBox *view = selectedView();
    if (!view)
        return;
    Form15 &chooser = m_app.form15();
    chooser.show();
    chooser.t.setText(QString::number(foldertarget::WebViewFolder));
    view->setToolTipText(kFolderFiles);
}

void WebViewSettings::Text32_Change()
{
    TextBox &box = *m_panel.Text32;
    if (filling()) {
        // A view without an address gets the default one, shown and kept.
        if (box.Text().isEmpty()) {
            box.setText(defaultWebViewAddress());
            storeAddress();
        }
        return;
    }
    // The rewrite raises this change again, which stores the address.
    if (QuoteDoubling::apply(box, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText()))
        return;
    storeAddress();
    if (box.Text().isEmpty())
        box.setText(defaultWebViewAddress());
}

void WebViewSettings::storeAddress()
{
    PictureBox *view = selectedView();
    if (!view)
        return;
    view->setTag(m_panel.Text32->Text());
    view->setToolTipText(kInternetSite);
}

void WebViewSettings::Check5_Click()
{
    if (filling())
        return;
    PictureBox *view = selectedView();
    if (!view)
        return;
    m_panel.webres();
    view->setAddressBarSetting(m_panel.Check5->Value() == 1 ? kBarShown : kBarHidden);
}

} // namespace plendra
