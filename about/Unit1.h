#pragma once

#include "toolkit/Form.h"
#include "toolkit/ImageBox.h"

class QLabel;
class QPushButton;

namespace starodavki {

// The developer's addresses, fixed when the program is built: the one the
// window shows and the one the new e-mail goes to.
extern const QString ContactAddressShown;
extern const QString ContactAddressMailto;

// The contact window's invitation, ending in the shown address.
QString contactInvitation(const QString& shownAddress);

// The mailto: URL for a new e-mail to the address with the fixed subject, its
// Cyrillic letters as they are: only the space is written as %20.
QString mailtoUrl(const QString& mailtoAddress);

// Names the developer's address and asks the desktop for a new e-mail to it;
// where nothing can send mail, shows the address to copy.
class TEmailForm : public toolkit::Form {
    Q_OBJECT
public:
    TEmailForm();

    QLabel* Label1;
    QLabel* Label3;
    QPushButton* Button1;
    toolkit::ImageBox* Image1;

    void Button1Click();
};

extern TEmailForm* EmailForm;

} // namespace starodavki
