/*
 * Builds the contact window and answers its one button. The constructor lays out two texts, the
 * portrait and the button; pressing the button turns the mail address into a mailto: URL and hands
 * it to toolkit::openUrl together with a fallback that shows the address for copying. The
 * displayed address and the one used for mail are separate build-time values, so changing one
 * leaves the other as it was.
 */
#include "about/Unit1.h"

#include "toolkit/Fonts.h"
#include "toolkit/Label.h"
#include "toolkit/MessageReport.h"
#include "toolkit/UrlOpener.h"

#include <QLabel>
#include <QPushButton>

namespace starodavki {

// The extern declarations in the header give these constants external linkage; a plain const at
// namespace scope would be private to its source.
const QString ContactAddressShown = QString::fromUtf8(STARODAVKI_CONTACT_ADDRESS_SHOWN);
const QString ContactAddressMailto = QString::fromUtf8(STARODAVKI_CONTACT_ADDRESS_MAILTO);

// Null until CreateForms or RunWindows builds the window, and null again after DestroyForms.
TEmailForm* EmailForm = nullptr;

QString contactInvitation(const QString& shownAddress)
{
    return QStringLiteral("Письмо разработчику Вы можете отправити по почте ") + shownAddress;
}

QString mailtoUrl(const QString& mailtoAddress)
{
    // Joined with + because QString::arg() would take %20 for a place marker. The address goes in
    // unescaped, so it must already be fit for a URL.
    return QStringLiteral("mailto:") + mailtoAddress + QStringLiteral("?subject=Добрый%20день!");
}

TEmailForm::TEmailForm()
    : toolkit::Form(QStringLiteral("EmailForm"), QStringLiteral("Письмо разработчику"), QSize(433, 207),
                    toolkit::Frame::Dialog)
{
    toolkit::fillBackground(*this, QPalette::Base);
    setFont(toolkit::fontFor(QStringLiteral("Lucida Sans Unicode"), 11));

    const QFont textFont = toolkit::fontFor(QStringLiteral("Lucida Sans Unicode"), 13);
    // The wrap width of 284 from x 16 ends at 300, twenty pixels before the portrait.
    Label1 = toolkit::wrappedLabel(QStringLiteral("Label1"), contactInvitation(ContactAddressShown), {16, 34}, 284,
                                   textFont, this);
    Label3 = toolkit::wrappedLabel(QStringLiteral("Label3"),
                                   QStringLiteral("Буду вельми радъ получити любыя замечанiя да пожеланiя по работе "
                                                  "даннаго переводчика."),
                                   {16, 71}, 227, textFont, this);

    // The box is a pixel shorter than the portrait: its bottom row stays hidden.
    Image1 = new toolkit::ImageBox(QStringLiteral("Image1"), QStringLiteral(":/pictures/contact.gif"), this);
    Image1->setGeometry(320, 34, 65, 63);
    Image1->setAccessibleName(QStringLiteral("Портретъ разработчика"));
    Image1->setAccessibleDescription(QStringLiteral(
        "Писаный красками портретъ молодого человека съ короткими темными волосами, въ коричневомъ платье, на желтомъ "
        "фоне"));

    Button1 = new QPushButton(QStringLiteral("Написать"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(176, 168, 75, 25);
    Button1->setFont(toolkit::fontFor(QStringLiteral("Georgia"), 11));
    connect(Button1, &QPushButton::clicked, this, &TEmailForm::Button1Click);
    // The window is not visible yet; Qt keeps the request and gives the button the focus once the
    // window is shown and active.
    Button1->setFocus();
}

void TEmailForm::Button1Click()
{
    // Without a mail program the request would vanish without a trace: give
    // the address to copy instead, while the window is still open. It goes on
    // answering while the desktop is asked.
    toolkit::openUrl(this, mailtoUrl(ContactAddressMailto), [this] {
        // The user may have closed the window between the press and this answer; then no message
        // appears.
        if (!isVisible())
            return;
        toolkit::showCopyable(this,
                              QStringLiteral("Не найдено почтовой программы. Письмо разработчику Вы можете "
                                             "отправити по адресу:"),
                              ContactAddressMailto);
    });
}

} // namespace starodavki
