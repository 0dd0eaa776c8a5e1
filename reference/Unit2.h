/*
 * Declares a dialog that shows a headline over the page of span measures.
 */
#pragma once

#include "toolkit/Form.h"

class QLabel;
class QTextEdit;

namespace starodavki {

class TTabMeraForm : public toolkit::Form {
    Q_OBJECT
public:
    TTabMeraForm();

    QLabel* Label1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

extern TTabMeraForm* TabMeraForm;

} // namespace starodavki
