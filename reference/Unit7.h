/*
 * Declares a fixed dialog that shows a headline over the page of time measures.
 */
#pragma once

#include "toolkit/Form.h"

class QLabel;
class QTextEdit;

namespace starodavki {

class TTabVremyaForm : public toolkit::Form {
    Q_OBJECT
public:
    TTabVremyaForm();

    QLabel* Label1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

extern TTabVremyaForm* TabVremyaForm;

} // namespace starodavki
