/*
 * Declares a dialog whose constructor builds a headline over a page of volume measures.
 */
#pragma once

#include "toolkit/Form.h"

class QLabel;
class QTextEdit;

namespace starodavki {

class TTabObjemForm : public toolkit::Form {
    Q_OBJECT
public:
    TTabObjemForm();

    QLabel* Label1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

extern TTabObjemForm* TabObjemForm;

} // namespace starodavki
