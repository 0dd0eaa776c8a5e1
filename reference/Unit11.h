/*
 * Declares a dialog that shows a headline over the page of weight notes.
 */
#pragma once

#include "toolkit/Form.h"

class QLabel;
class QTextEdit;

namespace starodavki {

class TTabVesForm : public toolkit::Form {
    Q_OBJECT
public:
    TTabVesForm();

    QLabel* Label1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

extern TTabVesForm* TabVesForm;

} // namespace starodavki
