#pragma once

#include "toolkit/Form.h"

class QLabel;

namespace toolkit {
class PictureButton;
}

namespace starodavki {

// What the program is, on what terms it comes, and that more is to come.
class TAboutForm : public toolkit::Form {
    Q_OBJECT
public:
    TAboutForm();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    toolkit::PictureButton* BitBtn1;
};

extern TAboutForm* AboutForm;

} // namespace starodavki
